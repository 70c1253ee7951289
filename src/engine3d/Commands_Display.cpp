/*
 * Forwards world, 2D text, entity hierarchy, appearance and transform commands to TGlobal,
 * TZarn2D, TPivot, TEntity and TMesh. Entity arguments pass through LiveEntity, which keeps only
 * non-null handles whose freed flag is clear. Mesh-only commands narrow with Live<TMesh> instead,
 * and optional parents and transform spaces go through OptionalOk. A rejected argument makes a
 * setter return 0 without acting and a getter return 0.0f, an empty string or null. World and 2D
 * commands have no handle and always forward.
 */
#include "engine3d/Commands_Display.h"

#include "engine3d/TBrush.h"
#include "engine3d/TCamera.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TMesh.h"
#include "engine3d/TVector.h"
#include "engine3d/TZarn2D.h"

namespace {

// The raw pointer is used only within the calling command, while the caller's handle keeps the
// entity alive for that time.
TEntity* LiveEntity(const TEntityPtr& e) {
    return (e && !e->freed) ? e.get() : nullptr;
}

}  // namespace

// Returns 0 whatever TGlobal does, so a caller cannot learn from this layer whether the mode was
// set.
int Graphics3D(int width, int height, int depth, int mode, int rate) {
    TGlobal::Graphics3D(width, height, depth, mode, rate);
    return 0;
}
int RenderWorld() { TGlobal::RenderWorld(); return 0; }
int UpdateWorld(float speed) { TGlobal::UpdateWorld(speed); return 0; }
int AmbientLight(float r, float g, float b) { TGlobal::AmbientLight(r, g, b); return 0; }
int AntiAlias(int samples) { TGlobal::AntiAlias(samples); return 0; }
int Wireframe(int enable) { TGlobal::Wireframe(enable); return 0; }
int ClearWorld(int entities, int brushes, int textures) { TGlobal::ClearWorld(entities, brushes, textures); return 0; }
int Text(int x, int y, const std::string& text) { TZarn2D::Text(x, y, text); return 0; }
// Neither command tracks nesting here; any pairing of begin and end that TZarn2D needs is left to
// the caller.
int BeginVelt2D() { TZarn2D::BeginVelt2D(); return 0; }
int EndVelt2D() { TZarn2D::EndVelt2D(); return 0; }

TPivotPtr CreatePivot(const TEntityPtr& parent) {
    // A parent that OptionalOk rejects gives null, and no pivot is made.
    if (!OptionalOk(parent)) return nullptr;
    return TPivot::CreatePivot(parent);
}

TEntityPtr CopyEntity(const TEntityPtr& ent, const TEntityPtr& parent) {
    // The source must be live and the new parent acceptable to OptionalOk; if either fails, the
    // result is null instead of a copy.
    if (!LiveEntity(ent) || !OptionalOk(parent)) return nullptr;
    return ent->CopyEntity(parent);
}

int FreeEntity(const TEntityPtr& ent) {
    // An entity whose freed flag is already set is skipped rather than freed again.
    if (auto* e = LiveEntity(ent)) e->FreeEntity();
    return 0;
}

int EntityParent(const TEntityPtr& ent, const TEntityPtr& parent, int global) {
    // The child must be live and the new parent acceptable to OptionalOk, or nothing changes;
    // global is passed on as given.
    if (auto* e = LiveEntity(ent); e && OptionalOk(parent)) e->EntityParent(parent, global);
    return 0;
}

TEntityPtr GetParent(const TEntityPtr& ent) {
    auto* e = LiveEntity(ent);
    return e ? e->GetParent() : nullptr;
}

int CountChildren(const TEntityPtr& ent) {
    auto* e = LiveEntity(ent);
    return e ? e->CountChildren() : 0;
}

// The index is not range-checked here; the entity decides what an index beyond CountChildren
// gives.
TEntityPtr GetChild(const TEntityPtr& ent, int index) {
    auto* e = LiveEntity(ent);
    return e ? e->GetChild(index) : nullptr;
}

TEntityPtr FindChild(const TEntityPtr& ent, const std::string& name) {
    auto* e = LiveEntity(ent);
    return e ? e->FindChild(name) : nullptr;
}

int NameEntity(const TEntityPtr& ent, const std::string& name) {
    if (auto* e = LiveEntity(ent)) e->NameEntity(name);
    return 0;
}

std::string EntityName(const TEntityPtr& ent) {
    auto* e = LiveEntity(ent);
    return e ? e->EntityName() : std::string();
}

std::string EntityClass(const TEntityPtr& ent) {
    auto* e = LiveEntity(ent);
    return e ? e->EntityClass() : std::string();
}

int HideEntity(const TEntityPtr& ent) { if (auto* e = LiveEntity(ent)) e->HideEntity(); return 0; }
int ShowEntity(const TEntityPtr& ent) { if (auto* e = LiveEntity(ent)) e->ShowEntity(); return 0; }
int EntityAlpha(const TEntityPtr& ent, float a) { if (auto* e = LiveEntity(ent)) e->EntityAlpha(a); return 0; }
int EntityColor(const TEntityPtr& ent, float r, float g, float b) {
    if (auto* e = LiveEntity(ent)) e->EntityColor(r, g, b);
    return 0;
}
int EntityShininess(const TEntityPtr& ent, float s) { if (auto* e = LiveEntity(ent)) e->EntityShininess(s); return 0; }

int EntityTexture(const TEntityPtr& ent, const TTexturePtr& tex, int frame, int index) {
    // Textures apply only to entities that Live<TMesh> accepts, and only with a non-null texture;
    // any other entity is left as it was.
    if (auto mesh = Live<TMesh>(ent); mesh && tex) mesh->EntityTexture(tex, frame, index);
    return 0;
}

int EntityBlend(const TEntityPtr& ent, int blend) { if (auto* e = LiveEntity(ent)) e->EntityBlend(blend); return 0; }
int EntityFX(const TEntityPtr& ent, int fx) { if (auto* e = LiveEntity(ent)) e->EntityFX(fx); return 0; }
int EntityAutoFade(const TEntityPtr& ent, float n, float f) { if (auto* e = LiveEntity(ent)) e->EntityAutoFade(n, f); return 0; }

int PaintEntity(const TEntityPtr& ent, const TBrushPtr& brush) {
    // The brush is dereferenced to pass it by reference, which is why it must be non-null; the
    // mesh gets the brush itself, not the handle.
    if (auto mesh = Live<TMesh>(ent); mesh && brush) mesh->PaintEntity(*brush);
    return 0;
}

int EntityOrder(const TEntityPtr& ent, int order) { if (auto* e = LiveEntity(ent)) e->EntityOrder(order); return 0; }

int PositionEntity(const TEntityPtr& ent, float x, float y, float z, int global) {
    if (auto* e = LiveEntity(ent)) e->PositionEntity(x, y, z, global);
    return 0;
}
int MoveEntity(const TEntityPtr& ent, float x, float y, float z) {
    if (auto* e = LiveEntity(ent)) e->MoveEntity(x, y, z);
    return 0;
}
int TranslateEntity(const TEntityPtr& ent, float x, float y, float z, int global) {
    if (auto* e = LiveEntity(ent)) e->TranslateEntity(x, y, z, global);
    return 0;
}
int ScaleEntity(const TEntityPtr& ent, float x, float y, float z, int global) {
    if (auto* e = LiveEntity(ent)) e->ScaleEntity(x, y, z, global);
    return 0;
}
int RotateEntity(const TEntityPtr& ent, float p, float y, float r, int global) {
    if (auto* e = LiveEntity(ent)) e->RotateEntity(p, y, r, global);
    return 0;
}
int TurnEntity(const TEntityPtr& ent, float p, float y, float r, int global) {
    if (auto* e = LiveEntity(ent)) e->TurnEntity(p, y, r, global);
    return 0;
}
int PointEntity(const TEntityPtr& ent, const TEntityPtr& target, float roll) {
    // The target is dereferenced, so it gets the same liveness check as the entity; the roll is
    // passed on as given.
    if (auto* e = LiveEntity(ent); e && LiveEntity(target)) e->PointEntity(*target, roll);
    return 0;
}
// Takes no arguments and returns 0 without moving anything.
int AlignToVector() { return 0; }

// A rejected entity reads as 0.0f, which is also a valid coordinate, so a dead handle cannot be
// told apart from an entity at the origin.
float EntityX(const TEntityPtr& ent, int g) { auto* e = LiveEntity(ent); return e ? e->EntityX(g) : 0.0f; }
float EntityY(const TEntityPtr& ent, int g) { auto* e = LiveEntity(ent); return e ? e->EntityY(g) : 0.0f; }
float EntityZ(const TEntityPtr& ent, int g) { auto* e = LiveEntity(ent); return e ? e->EntityZ(g) : 0.0f; }
float EntityPitch(const TEntityPtr& ent, int g) { auto* e = LiveEntity(ent); return e ? e->EntityPitch(g) : 0.0f; }
float EntityYaw(const TEntityPtr& ent, int g) { auto* e = LiveEntity(ent); return e ? e->EntityYaw(g) : 0.0f; }
float EntityRoll(const TEntityPtr& ent, int g) { auto* e = LiveEntity(ent); return e ? e->EntityRoll(g) : 0.0f; }
// Scale getters also give 0.0f for a rejected entity, not a unit scale.
float EntityScaleX(const TEntityPtr& ent, int g) { auto* e = LiveEntity(ent); return e ? e->EntityScaleX(g) : 0.0f; }
float EntityScaleY(const TEntityPtr& ent, int g) { auto* e = LiveEntity(ent); return e ? e->EntityScaleY(g) : 0.0f; }
float EntityScaleZ(const TEntityPtr& ent, int g) { auto* e = LiveEntity(ent); return e ? e->EntityScaleZ(g) : 0.0f; }

float EntityDistance(const TEntityPtr& ent, const TEntityPtr& other) {
    auto* e = LiveEntity(ent);
    // Both entities must be live; otherwise the distance reads 0.0f, as if the two coincided.
    return (e && LiveEntity(other)) ? e->EntityDistance(*other) : 0.0f;
}
float DeltaYaw(const TEntityPtr& ent, const TEntityPtr& target) {
    auto* e = LiveEntity(ent);
    return (e && LiveEntity(target)) ? e->DeltaYaw(*target) : 0.0f;
}
float DeltaPitch(const TEntityPtr& ent, const TEntityPtr& target) {
    auto* e = LiveEntity(ent);
    return (e && LiveEntity(target)) ? e->DeltaPitch(*target) : 0.0f;
}
float GetMatElement(const TEntityPtr& ent, int row, int col) {
    auto* e = LiveEntity(ent);
    return e ? e->GetMatElement(row, col) : 0.0f;
}
int EntityInView(const TEntityPtr& ent, const TCameraPtr& cam) {
    auto* e = LiveEntity(ent);
    // The camera arrives as a TCameraPtr, so it is checked inline; the camera's answer is cast to
    // int for the command layer.
    if (!e || !cam || cam->freed) return 0;
    return int(cam->EntityInView(*e));
}

int TFormPoint(float x, float y, float z, const TEntityPtr& src, const TEntityPtr& dest) {
    // Both spaces go through OptionalOk and then to TEntity as raw pointers, null included. The
    // command returns 0, and TFormedX/Y/Z below read the transformed values back from TEntity.
    if (OptionalOk(src) && OptionalOk(dest)) TEntity::TFormPoint(x, y, z, src.get(), dest.get());
    return 0;
}
int TFormVector(float x, float y, float z, const TEntityPtr& src, const TEntityPtr& dest) {
    if (OptionalOk(src) && OptionalOk(dest)) TEntity::TFormVector(x, y, z, src.get(), dest.get());
    return 0;
}
int TFormNormal(float x, float y, float z, const TEntityPtr& src, const TEntityPtr& dest) {
    if (OptionalOk(src) && OptionalOk(dest)) TEntity::TFormNormal(x, y, z, src.get(), dest.get());
    return 0;
}
float TFormedX() { return TEntity::TFormedX(); }
float TFormedY() { return TEntity::TFormedY(); }
float TFormedZ() { return TEntity::TFormedZ(); }
// The vector angles need no entity and go straight to TVector.
float VectorYaw(float x, float y, float z) { return TVector::VectorYaw(x, y, z); }
float VectorPitch(float x, float y, float z) { return TVector::VectorPitch(x, y, z); }
