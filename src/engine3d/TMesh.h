#pragma once
// The entity that owns geometry: surfaces with their brushes, a bounding box, bones and a collision tree.
// Instance copies share the surfaces and the collision tree.
#include "engine3d/TEntity.h"

#include <memory>
#include <string>
#include <vector>


class TSurface;
class TBrush;
class TBone;
struct TColTree;

// A surface holds at most this many vertices: its triangles name their corners in 16 bits.
inline constexpr int kMaxSurfaceVertices = 65536;

class TMesh : public TEntity {
public:
    using SurfaceList = std::vector<std::shared_ptr<TSurface>>;

    float min_x = 0.0f, min_y = 0.0f, min_z = 0.0f;
    float max_x = 0.0f, max_y = 0.0f, max_z = 0.0f;
    int no_surfs = 0;
    std::shared_ptr<SurfaceList> surf_list = std::make_shared<SurfaceList>();
    SurfaceList anim_surf_list;
    int no_bones = 0;
    std::vector<std::shared_ptr<TBone>> bones;
    // Entities its model file made outside its tree (a second top-level node, a top-level bone): they hang
    // under nothing, yet belong to the model, so freeing the mesh frees them.
    std::vector<EntityPtr> loaded_with;
    TMatrix mat_sp;
    std::shared_ptr<TColTree> col_tree;
    int reset_bounds = 1;

    TMesh();
    ~TMesh() override;

    static std::shared_ptr<TMesh> CreateMesh(const EntityPtr& parent = nullptr);
    static std::shared_ptr<TMesh> LoadAnimMesh(const std::string& file, const EntityPtr& parent = nullptr);
    static std::shared_ptr<TMesh> LoadMesh(const std::string& file, const EntityPtr& parent = nullptr);
    // ".3ds" at the very end of a name becomes ".qmd".
    static std::string ModelFileName(const std::string& file);

    EntityPtr CopyEntity(const EntityPtr& parent) override;
    void Update() override;   // draws the mesh (TMesh_Draw.cpp)
    void FreeEntity() override;
    int EntityBlend(int blend) override;
    int BoundingSphereNew(float& x, float& y, float& z, float& radius) override;

    std::shared_ptr<TMesh> CopyMesh(const EntityPtr& parent = nullptr);
    int AddMesh(TMesh& dest);
    int FlipMesh();
    int PaintMesh(const TBrush& brush);
    int FitMesh(float x, float y, float z, float width, float height, float depth, int uniform = 0);
    int ScaleMesh(float sx_, float sy_, float sz_);
    int RotateMesh(float pitch, float yaw, float roll);
    int PositionMesh(float x, float y, float z);
    int UpdateNormals();
    std::shared_ptr<TSurface> CreateSurface(const std::shared_ptr<TBrush>& brush = nullptr);
    float MeshWidth();
    float MeshHeight();
    float MeshDepth();
    int CountSurfaces() const { return int(surf_list->size()); }
    std::shared_ptr<TSurface> GetSurface(int index) const;
    std::shared_ptr<TSurface> FindSurface(const TBrush* brush) const;
    int CountVertices() const;
    int CountTriangles() const;
    std::shared_ptr<TMesh> CollapseAnimMesh(std::shared_ptr<TMesh> target = nullptr);
    static void CollapseChildren(TEntity& ent, TMesh& target);
    static void CopyBonesList(TEntity& ent, std::vector<std::shared_ptr<TBone>>& out);
    int TransformMesh(const TMatrix& m);
    int GetBounds();
    // True when the mesh draws blended; marks each surface's alpha_enable.
    int Alpha();

    // Primitives (TMesh_Primitives.cpp).
    static std::shared_ptr<TMesh> CreateCube(const EntityPtr& parent = nullptr);
    static std::shared_ptr<TMesh> CreateSphere(int segments = 8, const EntityPtr& parent = nullptr);
    static std::shared_ptr<TMesh> CreateCylinder(int segments = 8, int solid = 1, const EntityPtr& parent = nullptr);
    static std::shared_ptr<TMesh> CreateCone(int segments = 8, int solid = 1, const EntityPtr& parent = nullptr);

    void MarkShapeChanged();

protected:
    // What every copy of a mesh kind takes: the entity's copy, fading, collision type, its own brush, and the
    // source's surfaces and collision tree, shared.
    void CopyShapeInto(TMesh& copy, const EntityPtr& new_parent);
    // What a plain mesh copy adds: bounds and its own animation surfaces.
    void CopyMeshFieldsInto(TMesh& copy) const;
};

