/*
 * Builds, loads, copies and edits mesh entities. Loading resolves the model file name, reads the
 * file or falls back to a cube. LoadMesh then flattens the loaded hierarchy into one static mesh
 * through CollapseAnimMesh, which bakes each mesh's matrix into its vertices and merges it with
 * AddMesh. The vertex edits rewrite surface arrays in place and flag the touched vertex buffers in
 * reset_vbo. Through MarkShapeChanged they also request fresh bounds and a fresh collision tree.
 * GetBounds recomputes the box and cull radius lazily, only while reset_bounds is 1.
 */
#include "engine3d/TMesh.h"

#include "engine3d/CollisionEntry.h"
#include "engine3d/EngineMath.h"
#include "engine3d/TBone.h"
#include "engine3d/TBrush.h"
#include "engine3d/TColTree.h"
#include "engine3d/TSurface.h"
#include "engine3d/collision/SmoothNormals.h"
#include "platform/FileSystem.h"
#include "services/AppLog.h"

#include <cmath>


// Each mesh starts with its own empty collision tree; CopyShapeInto replaces it with the source's
// shared tree in copies.
TMesh::TMesh() : col_tree(std::make_shared<TColTree>()) {}

TMesh::~TMesh() = default;

// class_name is set before FinishCreation runs, the same order LoadMesh uses for its collapsed
// result.
std::shared_ptr<TMesh> TMesh::CreateMesh(const EntityPtr& parent) {
    auto mesh = std::make_shared<TMesh>();
    mesh->class_name = "Mesh";
    mesh->FinishCreation(parent);
    return mesh;
}

// The comparison is case-sensitive and anchored at the end: "rock.3ds" becomes "rock.qmd", while
// "rock.3DS" and "rock.3ds.bak" come back unchanged. Names shorter than four characters skip the
// compare.
std::string TMesh::ModelFileName(const std::string& file) {
    const std::string old_ext = ".3ds";
    if (file.size() >= old_ext.size() && file.compare(file.size() - old_ext.size(), old_ext.size(), old_ext) == 0)
        return file.substr(0, file.size() - old_ext.size()) + ".qmd";
    return file;
}

// A missing file and an unreadable one both fall back to CreateCube, each with a log line, so
// callers such as LoadMesh get a mesh to work on in either case.
std::shared_ptr<TMesh> TMesh::LoadAnimMesh(const std::string& file_in, const EntityPtr& parent) {
    const std::string file = ModelFileName(file_in);
    if (plat::FileType(file) == plat::FILETYPE_NONE) {
        AppLog("Model not found, using a cube: " + file);
        return CreateCube(parent);
    }
    if (auto mesh = ReadModelFile(file, parent)) return mesh;
    AppLog("Model could not be read, using a cube: " + file);
    return CreateCube(parent);
}

// Loads with no parent, so the temporary hierarchy hangs under nothing, collapses it into one new
// mesh, then frees the temporary together with its loaded_with companions. Only the collapsed
// result receives the parent.
std::shared_ptr<TMesh> TMesh::LoadMesh(const std::string& file, const EntityPtr& parent) {
    auto loaded = LoadAnimMesh(file, nullptr);
    auto mesh = loaded->CollapseAnimMesh();
    loaded->FreeEntity();
    mesh->class_name = "Mesh";
    mesh->FinishCreation(parent);
    return mesh;
}

// Surfaces and the collision tree are shared pointers here, so a vertex edit made through one
// instance shows in every instance; only the brush goes through Copy().
void TMesh::CopyShapeInto(TMesh& copy, const EntityPtr& new_parent) {
    CopyBaseInto(copy, new_parent);
    copy.auto_fade = auto_fade;
    copy.fade_near = fade_near;
    copy.fade_far = fade_far;
    copy.collision_type = collision_type;
    copy.brush = brush->Copy();
    copy.surf_list = surf_list;
    copy.no_surfs = no_surfs;
    copy.col_tree = col_tree;
}

// Animation surfaces are rebuilt as fresh positions_only TSurface objects that carry positions,
// bone numbers and weights, but no triangles, colours or UVs.
void TMesh::CopyMeshFieldsInto(TMesh& copy) const {
    copy.min_x = min_x; copy.min_y = min_y; copy.min_z = min_z;
    copy.max_x = max_x; copy.max_y = max_y; copy.max_z = max_z;
    copy.anim_surf_list.clear();
    for (const auto& src : anim_surf_list) {
        auto s = std::make_shared<TSurface>();
        s->positions_only = true;
        s->no_verts = src->no_verts;
        s->vert_coords = src->vert_coords;
        s->vert_bone_no = src->vert_bone_no;
        s->vert_weight = src->vert_weight;
        s->vert_array_size = src->vert_array_size;
        s->tri_array_size = src->tri_array_size;
        s->vmin = src->vmin;
        s->vmax = src->vmax;
        copy.anim_surf_list.push_back(s);
    }
    copy.reset_bounds = reset_bounds;
}

// Joins the shared-geometry copy with the animation state and fresh anim surfaces. The bones list
// is then filled from the TBone entities found under the copy, not from this mesh's own bones
// list.
TEntity::EntityPtr TMesh::CopyEntity(const EntityPtr& parent) {
    auto copy = std::make_shared<TMesh>();
    CopyShapeInto(*copy, parent);
    copy->anim = anim;
    copy->anim_render = anim_render;
    copy->anim_mode = anim_mode;
    copy->anim_time = anim_time;
    copy->anim_speed = anim_speed;
    copy->anim_seq = anim_seq;
    copy->anim_trans = anim_trans;
    copy->anim_dir = anim_dir;
    copy->anim_seqs_first = anim_seqs_first;
    copy->anim_seqs_last = anim_seqs_last;
    copy->no_seqs = no_seqs;
    copy->anim_update = anim_update;
    CopyMeshFieldsInto(*copy);
    CopyBonesList(*copy, copy->bones);
    return copy;
}

// Returns at once when freed is already set. loaded_with is moved into a local and cleared before
// any companion is freed, so the member list is already empty while those calls run.
void TMesh::FreeEntity() {
    if (freed) return;
    TEntity::FreeEntity();
    anim_surf_list.clear();
    bones.clear();
    const std::vector<EntityPtr> companions = std::move(loaded_with);
    loaded_with.clear();
    for (const auto& e : companions) e->FreeEntity();
}

// Surfaces without a brush of their own are skipped; Update draws them with the entity brush,
// whose blend was just set.
int TMesh::EntityBlend(int blend) {
    TEntity::EntityBlend(blend);
    for (const auto& s : *surf_list)
        if (s->brush) s->brush->blend = blend;
    return 0;
}

// Unlike CopyEntity, which shares surfaces, this builds new surfaces in the new mesh by merging
// vertices and triangles through AddMesh.
std::shared_ptr<TMesh> TMesh::CopyMesh(const EntityPtr& parent) {
    auto mesh = CreateMesh(parent);
    AddMesh(*mesh);
    return mesh;
}

// Appends every surface of this mesh to dest. Each source surface goes into the first dest surface
// with an equal brush and room for its vertices, otherwise into a new surface. candidates is
// counted before merging, so surfaces created during this call are never reused for later sources.
int TMesh::AddMesh(TMesh& dest) {
    if (&dest == this) return 0;   // merging a mesh into itself would read what it writes
    const int candidates = dest.CountSurfaces();
    // Iterates a copy of the list, because instances share surf_list and dest.CreateSurface may
    // push onto the very vector being walked.
    const SurfaceList sources = *surf_list;
    for (const auto& src : sources) {
        std::shared_ptr<TSurface> target;
        for (int i = 1; i <= candidates; ++i) {
            auto s = dest.GetSurface(i);
            if (!TBrush::CompareBrushes(src->brush.get(), s->brush.get())) continue;
            // Past 65,536 vertices the 16-bit corners would wrap: look further, or open a new surface.
            if (s->no_verts + src->no_verts > kMaxSurfaceVertices) continue;
            target = s;
            break;
        }
        const bool fresh = !target;
        if (fresh) target = dest.CreateSurface();
        // New vertices land after the target's existing ones, so triangle corners shift by that
        // count: with 10 vertices already in target, source triangle (0,1,2) becomes (10,11,12).
        const int base = fresh ? 0 : target->no_verts;
        for (int v = 0; v < src->no_verts; ++v) {
            // Position goes in through AddVertex; colour, normal and both UV sets are then copied
            // one by one onto the returned index.
            const int k = target->AddVertex(src->VertexX(v), src->VertexY(v), src->VertexZ(v), 0, 0, 0);
            target->VertexColor(k, src->VertexRed(v), src->VertexGreen(v), src->VertexBlue(v), src->VertexAlpha(v));
            target->VertexNormal(k, src->VertexNX(v), src->VertexNY(v), src->VertexNZ(v));
            target->VertexTexCoords(k, src->VertexU(v, 0), src->VertexV(v, 0), 0, 0);
            target->VertexTexCoords(k, src->VertexU(v, 1), src->VertexV(v, 1), 0, 1);
        }
        for (int t = 0; t < src->no_tris; ++t)
            target->AddTriangle(src->TriangleVertex(t, 0) + base, src->TriangleVertex(t, 1) + base,
                                src->TriangleVertex(t, 2) + base);
        // A reused surface keeps its own brush, which already compares equal; only a new surface
        // gets a copy of the source brush.
        if (fresh && src->brush) target->brush = src->brush->Copy();
        // -1 sets every bit of reset_vbo, flagging all of the target's buffers.
        target->reset_vbo = -1;
    }
    dest.reset_bounds = 1;
    dest.col_tree->reset_col_tree = 1;
    return 0;
}

// Swapping the first and third corner of each triangle reverses its winding, and the normals are
// negated to match. Positions are untouched, so only the collision tree is marked and the bounds
// stay valid.
int TMesh::FlipMesh() {
    for (const auto& s : *surf_list) {
        for (int t = 0; t < s->no_tris; ++t) std::swap(s->tris[size_t(t) * 3], s->tris[size_t(t) * 3 + 2]);
        for (int i = 0; i < s->no_verts * 3; ++i) s->vert_norm[size_t(i)] *= -1.0f;
        s->reset_vbo |= TSurface::kNormals | TSurface::kTriangles;
    }
    col_tree->reset_col_tree = 1;
    return 0;
}

int TMesh::PaintMesh(const TBrush& b) {
    for (const auto& s : *surf_list) s->PaintSurface(b);
    return 0;
}

void TMesh::MarkShapeChanged() {
    reset_bounds = 1;
    col_tree->reset_col_tree = 1;
}

// Scales about the mesh's local origin, per axis; a negative factor mirrors that axis.
int TMesh::ScaleMesh(float a, float b, float c) {
    for (const auto& s : *surf_list) {
        for (int v = 0; v < s->no_verts; ++v) {
            float* p = &s->vert_coords[size_t(v) * 3];
            p[0] *= a;
            p[1] *= b;
            p[2] *= c;
        }
        s->reset_vbo |= TSurface::kPositions;
    }
    MarkShapeChanged();
    return 0;
}

// Positions and normals both go through TransformDirection, so the mesh turns about its local
// origin with no translation.
int TMesh::RotateMesh(float pitch, float yaw, float roll) {
    TMatrix m;
    m.LoadIdentity();
    m.Rotate(-pitch, yaw, roll);
    for (const auto& s : *surf_list) {
        for (int v = 0; v < s->no_verts; ++v) {
            float* p = &s->vert_coords[size_t(v) * 3];
            m.TransformDirection(p[0], p[1], p[2]);
            float* n = &s->vert_norm[size_t(v) * 3];
            m.TransformDirection(n[0], n[1], n[2]);
        }
        s->reset_vbo |= TSurface::kPositions | TSurface::kNormals;
    }
    MarkShapeChanged();
    return 0;
}

// Z is subtracted, matching GetBounds, which reads stored z with its sign flipped:
// PositionMesh(0,0,1) raises the box's z by 1.
int TMesh::PositionMesh(float a, float b, float c) {
    for (const auto& s : *surf_list) {
        for (int v = 0; v < s->no_verts; ++v) {
            float* p = &s->vert_coords[size_t(v) * 3];
            p[0] += a;
            p[1] += b;
            p[2] -= c;
        }
        s->reset_vbo |= TSurface::kPositions;
    }
    MarkShapeChanged();
    return 0;
}

// Surfaces without vertices skip the normal computation but are still flagged.
int TMesh::UpdateNormals() {
    for (const auto& s : *surf_list) {
        if (s->no_verts > 0)
            C_UpdateNormals(s->no_tris, s->no_verts, s->tris.data(), s->vert_coords.data(), s->vert_norm.data());
        s->reset_vbo |= TSurface::kNormals;
    }
    return 0;
}

// Unlike the other edits, this sets no reset_vbo flags and does not call MarkShapeChanged. In
// CollapseAnimMesh its result is merged through AddMesh, which flags the destination.
int TMesh::TransformMesh(const TMatrix& m) {
    for (const auto& s : *surf_list)
        for (int v = 0; v < s->no_verts; ++v) {
            float* p = &s->vert_coords[size_t(v) * 3];
            m.TransformPoint(p[0], p[1], p[2]);
            float* n = &s->vert_norm[size_t(v) * 3];
            m.TransformDirection(n[0], n[1], n[2]);
        }
    return 0;
}

// no_surfs is kept equal to the list size. The surface gets its own brush through Copy(); without
// b it has none and draws with the entity brush.
std::shared_ptr<TSurface> TMesh::CreateSurface(const std::shared_ptr<TBrush>& b) {
    auto s = std::make_shared<TSurface>();
    surf_list->push_back(s);
    no_surfs = int(surf_list->size());
    if (b) s->brush = b->Copy();
    MarkShapeChanged();
    return s;
}

// reset_bounds is cleared before the scan, so later calls return at once until an edit sets it
// again.
int TMesh::GetBounds() {
    if (reset_bounds != 1) return 0;
    reset_bounds = 0;
    // The starting extremes are replaced by the first vertex seen.
    min_x = min_y = min_z = 1.0e9f;
    max_x = max_y = max_z = -1.0e9f;
    bool any = false;
    for (const auto& s : *surf_list)
        for (int v = 0; v < s->no_verts; ++v) {
            const float x = s->vert_coords[size_t(v) * 3], y = s->vert_coords[size_t(v) * 3 + 1],
                        z = -s->vert_coords[size_t(v) * 3 + 2];
            min_x = std::min(min_x, x); max_x = std::max(max_x, x);
            min_y = std::min(min_y, y); max_y = std::max(max_y, y);
            min_z = std::min(min_z, z); max_z = std::max(max_z, z);
            any = true;
        }
    if (!any) {
        // A mesh without vertices has no extent (not -2e9), and nothing to cull it by.
        min_x = min_y = min_z = max_x = max_y = max_z = 0.0f;
    }
    // A negative cull_radius is left untouched. Otherwise it becomes the half-diagonal of a cube
    // whose side is the largest extent: w=2, h=4, d=1 gives m=4, r=2 and a radius of sqrt(12),
    // about 3.46.
    if (cull_radius < 0.0f) return 0;
    const float w = max_x - min_x, h = max_y - min_y, d = max_z - min_z;
    const float m = (w >= h && w >= d) ? w : ((h >= w && h >= d) ? h : d);
    const float r = m / 2.0f;
    cull_radius = float(std::sqrt(3.0 * double(r) * double(r)));
    return 0;
}

// Each calls GetBounds first, so any edit that set reset_bounds is reflected.
float TMesh::MeshWidth() { GetBounds(); return max_x - min_x; }
float TMesh::MeshHeight() { GetBounds(); return max_y - min_y; }
float TMesh::MeshDepth() { GetBounds(); return max_z - min_z; }

// One-based: GetSurface(1) is the first surface; 0, negative indices and indices past the count
// give null.
std::shared_ptr<TSurface> TMesh::GetSurface(int index) const {
    if (index < 1 || index > int(surf_list->size())) return nullptr;
    return (*surf_list)[size_t(index - 1)];
}

// Returns the first surface whose brush compares equal to b, or null.
std::shared_ptr<TSurface> TMesh::FindSurface(const TBrush* b) const {
    for (const auto& s : *surf_list)
        if (TBrush::CompareBrushes(b, s->brush.get())) return s;
    return nullptr;
}

int TMesh::CountVertices() const {
    int n = 0;
    for (const auto& s : *surf_list) n += s->no_verts;
    return n;
}

int TMesh::CountTriangles() const {
    int n = 0;
    for (const auto& s : *surf_list) n += s->no_tris;
    return n;
}

// Works from the cached box and cull_radius as they stand, without calling GetBounds. The box
// centre goes through TFormPoint from this entity to world space. The radius is the cull radius
// times the largest absolute scale on any axis.
int TMesh::BoundingSphereNew(float& x, float& y, float& z, float& radius) {
    TFormPoint(min_x + (max_x - min_x) / 2.0f, min_y + (max_y - min_y) / 2.0f, min_z + (max_z - min_z) / 2.0f, this,
               nullptr);
    x = tformed_x;
    y = tformed_y;
    z = tformed_z;
    // Absolute products: a mirrored axis must not shrink the sphere.
    const float c = std::fabs(cull_radius);
    const float px_ = std::fabs(c * EntityScaleX(1)), py_ = std::fabs(c * EntityScaleY(1)),
                pz_ = std::fabs(c * EntityScaleZ(1));
    radius = std::max(px_, std::max(py_, pz_));
    return 0;
}

// Walks depth-first over every descendant, not only direct children. Non-mesh entities such as
// bones are not merged, but their children are still visited. Each mesh first bakes its own mat
// into its vertices, which changes that child's geometry in place.
void TMesh::CollapseChildren(TEntity& ent, TMesh& target) {
    for (const auto& child : ent.child_list) {
        if (auto mesh = std::dynamic_pointer_cast<TMesh>(child)) {
            mesh->TransformMesh(mesh->mat);
            mesh->AddMesh(target);
        }
        CollapseChildren(*child, target);
    }
}

// Without a target, a fresh unparented mesh is made with no FinishCreation call; LoadMesh finishes
// it afterwards. This mesh's own vertices are baked with mat before merging.
std::shared_ptr<TMesh> TMesh::CollapseAnimMesh(std::shared_ptr<TMesh> target) {
    if (!target) {
        target = std::make_shared<TMesh>();
        target->class_name = "Mesh";
    }
    TransformMesh(mat);
    AddMesh(*target);
    CollapseChildren(*this, *target);
    return target;
}

// Appends bones depth-first to out without clearing it first.
void TMesh::CopyBonesList(TEntity& ent, std::vector<std::shared_ptr<TBone>>& out) {
    for (const auto& child : ent.child_list) {
        if (auto bone = std::dynamic_pointer_cast<TBone>(child)) out.push_back(bone);
        CopyBonesList(*child, out);
    }
}

