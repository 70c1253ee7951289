#pragma once
// Base of every scene node: local transform and world matrix, parent and ordered children, name and kind,
// hidden mark, draw order, master material, animation, collision and pick settings.
//
// Handles are shared pointers. FreeEntity leaves a dead object (`freed`), never a dangling pointer: every
// list lets go of it and the commands refuse it.
#include "engine3d/TCollisionPair.h"
#include "engine3d/TMatrix.h"

#include <list>
#include <memory>
#include <string>
#include <vector>


class TBrush;
class TTexture;
class TSurface;

class TEntity : public std::enable_shared_from_this<TEntity> {
public:
    using EntityPtr = std::shared_ptr<TEntity>;
    using EntityList = std::list<EntityPtr>;

    std::vector<EntityPtr> child_list;
    TEntity* parent = nullptr;
    TMatrix mat;
    float px = 0.0f, py = 0.0f, pz = 0.0f;
    float sx = 1.0f, sy = 1.0f, sz = 1.0f;
    float rx = 0.0f, ry = 0.0f, rz = 0.0f;
    float qw = 0.0f, qx = 0.0f, qy = 0.0f, qz = 0.0f;
    std::string name;
    std::string class_name;   // "Pivot", "Camera", "Light", "Mesh", "Sprite" or "Bone"
    int hide = 0;
    int order = 0;
    float alpha_order = 0.0f;
    int auto_fade = 0;
    float fade_near = 0.0f, fade_far = 0.0f;
    float fade_alpha = 0.0f;
    std::shared_ptr<TBrush> brush;
    float cull_radius = 0.0f;
    float radius_x = 1.0f, radius_y = 1.0f;
    float box_x = -1.0f, box_y = -1.0f, box_z = -1.0f;
    float box_w = 2.0f, box_h = 2.0f, box_d = 2.0f;
    int collision_type = 0;
    int no_collisions = 0;
    std::vector<TCollisionImpact> collision;
    int pick_mode = 0;
    int obscurer = 0;
    int anim = 0;
    int anim_render = 0;
    int anim_mode = 0;
    float anim_time = 0.0f;
    float anim_speed = 0.0f;
    int anim_seq = 0;
    int anim_trans = 0;
    int anim_dir = 1;
    std::vector<int> anim_seqs_first = std::vector<int>(1, 0);
    std::vector<int> anim_seqs_last = std::vector<int>(1, 0);
    int no_seqs = 0;
    int anim_update = 0;
    float old_x = 0.0f, old_y = 0.0f, old_z = 0.0f;
    bool freed = false;

    static EntityList entity_list;
    static float tformed_x, tformed_y, tformed_z;

    TEntity();
    virtual ~TEntity();
    TEntity(const TEntity&) = delete;
    TEntity& operator=(const TEntity&) = delete;

    // Kind-specific operations.
    virtual EntityPtr CopyEntity(const EntityPtr& parent) = 0;
    virtual void Update() = 0;
    virtual void FreeEntity();

    // Hierarchy, names, order, visibility.
    int EntityOrder(int new_order);
    int ShowEntity() { hide = 0; return 0; }
    int HideEntity() { hide = 1; return 0; }
    int Hidden() const;
    int NameEntity(const std::string& n) { name = n; return 0; }
    const std::string& EntityName() const { return name; }
    const std::string& EntityClass() const { return class_name; }
    EntityPtr GetParent() const;
    int CountChildren() const { return int(child_list.size()); }
    EntityPtr GetChild(int index) const;
    EntityPtr FindChild(const std::string& child_name) const;
    static int CountAllChildren(const TEntity& ent, int count);
    EntityPtr GetChildFromAll(int number, int& counter, const TEntity* ent = nullptr) const;
    void UpdateMat(int load_identity);
    void AddParent(TEntity* new_parent);
    static void UpdateChildren(TEntity& ent);
    void EntityListAdd(EntityList& list);
    // True when `candidate` is this entity or one of its ancestors' descendants chain reaches it.
    bool IsAncestorOf(const TEntity* candidate) const;

    // Transforms (TEntity_Transform.cpp).
    int PositionEntity(float x, float y, float z, int global = 0);
    int MoveEntity(float x, float y, float z);
    int TranslateEntity(float x, float y, float z, int global = 0);
    int ScaleEntity(float x, float y, float z, int global = 0);
    int RotateEntity(float pitch, float yaw, float roll, int global = 0);
    int TurnEntity(float pitch, float yaw, float roll, int global = 0);
    int PointEntity(const TEntity& target, float roll = 0.0f);
    // Refuses (returns -1 and logs) a parent that is the entity itself or one of its descendants.
    int EntityParent(const EntityPtr& new_parent, int global = 1);
    float EntityX(int global = 0) const;
    float EntityY(int global = 0) const;
    float EntityZ(int global = 0) const;
    float EntityPitch(int global = 0) const;
    float EntityYaw(int global = 0) const;
    float EntityRoll(int global = 0) const;
    float EntityScaleX(int global = 0) const;
    float EntityScaleY(int global = 0) const;
    float EntityScaleZ(int global = 0) const;
    float EntityDistance(const TEntity& other) const;
    float EntityDistanceSquared(const TEntity& other) const;
    float EntityDistanceSquared0(const TEntity& other) const;
    float DeltaYaw(const TEntity& other) const;
    float DeltaPitch(const TEntity& other) const;
    static void TFormPoint(float x, float y, float z, const TEntity* src, const TEntity* dest);
    static void TFormVector(float x, float y, float z, const TEntity* src, const TEntity* dest);
    static void TFormNormal(float x, float y, float z, const TEntity* src, const TEntity* dest);
    static float TFormedX() { return tformed_x; }
    static float TFormedY() { return tformed_y; }
    static float TFormedZ() { return tformed_z; }
    float GetMatElement(int row, int col) const;
    int ResetEntity();
    // Local fields changed: rebuild the world matrix from the parent's and bring the subtree up to date.
    void RefreshMatrices();

    // Appearance (TEntity_Appearance.cpp).
    int EntityColor(float r, float g, float b);
    int EntityAlpha(float a);
    int EntityShininess(float s);
    int EntityTexture(const std::shared_ptr<TTexture>& tex, int frame = 0, int index = 0);
    virtual int EntityBlend(int blend);
    int EntityFX(int fx);
    int EntityAutoFade(float near_dist, float far_dist);
    int PaintEntity(const TBrush& b);

    // Collision and pick settings (TEntity_Collision.cpp).
    int EntityRadius(float rx_, float ry_ = 0.0f);
    int EntityBox(float x, float y, float z, float w, float h, float d);
    int EntityType(int type, int recursive = 0);
    int GetEntityType() const { return collision_type; }
    int EntityPickMode(int mode, int obscurer_flag = 1);
    int CountCollisions() const { return no_collisions; }
    float CollisionX(int index) const;
    float CollisionY(int index) const;
    float CollisionZ(int index) const;
    float CollisionNX(int index) const;
    float CollisionNY(int index) const;
    float CollisionNZ(int index) const;
    float CollisionTime(int index) const;
    EntityPtr CollisionEntity(int index) const;
    std::shared_ptr<TSurface> CollisionSurface(int index) const;
    int CollisionTriangle(int index) const;
    EntityPtr EntityCollided(int type) const;
    int MeshCullRadius(float radius);
    virtual int BoundingSphereNew(float& x, float& y, float& z, float& radius);
    EntityPtr EntityPick(float range);
    EntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0.0f);
    int EntityVisible(TEntity& a, TEntity& b);

    // Animation control (TEntity_Animation.cpp).
    int Animate(int mode = 1, float speed = 1.0f, int seq = 0, int trans = 0);
    int SetAnimTime(float time, int seq = 0);
    int ExtractAnimSeq(int first_frame, int last_frame, int seq = 0);
    int LoadAnimSeq(const std::string& file);
    int AnimSeq() const { return anim_seq; }
    int AnimLength() const;
    float AnimTime() const;
    int Animating() const;

protected:
    // The copy pattern shared by every kind: children first, attach, lists, world matrix, common fields.
    void CopyBaseInto(TEntity& copy, const EntityPtr& new_parent);
    // Attach, enter the entity list and build the world matrix (the creation pattern's steps 3 to 5).
    void FinishCreation(const EntityPtr& new_parent);
    const TCollisionImpact* Impact(int index) const;
};

// A live entity of kind T, or null for a null, freed or other-kind entity.
template <class T>
std::shared_ptr<T> Live(const std::shared_ptr<TEntity>& e) {
    if (!e || e->freed) return nullptr;
    return std::dynamic_pointer_cast<T>(e);
}

// An entity argument that may be null (the world), but never freed.
inline bool OptionalOk(const std::shared_ptr<TEntity>& e) { return !e || !e->freed; }

class TPivot : public TEntity {
public:
    static std::shared_ptr<TPivot> CreatePivot(const EntityPtr& parent = nullptr);
    EntityPtr CopyEntity(const EntityPtr& parent) override;
    void Update() override {}
};

