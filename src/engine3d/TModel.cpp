/*
 * Builds live entities from a model already read into a QmdModel, or reads a file first and then
 * builds. Build works in three stages: textures from the model's texture list, then brushes that
 * refer to those textures by index, then one entity per node in file order. A node becomes either
 * a mesh, with surfaces and optional skin data, or a bone, with key frames and a bind pose. Each
 * node hangs under an entity made before it, so its matrix chains through parents as it is placed.
 * A last pass fills each mesh's bone table, since bones may come after the mesh that uses them.
 */
#include "engine3d/TModel.h"

#include <vector>

#include "engine3d/CollisionEntry.h"
#include "engine3d/ModelReader.h"
#include "engine3d/TBone.h"
#include "engine3d/TBrush.h"
#include "engine3d/TMesh.h"
#include "engine3d/TQuaternion.h"
#include "engine3d/TSurface.h"
#include "engine3d/TTexture.h"
#include "engine3d/collision/SmoothNormals.h"

namespace {

using e3d::QmdModel;
using e3d::QmdNode;

// The node's own matrix: scaled, then rotated by its quaternion (stored as read, mirrored in z here), then
// moved; through the parent's matrix when it has one.
void Place(TEntity& e, const QmdNode& n) {
    TMatrix local;
    TQuaternion::QuatToMat(-n.qw, n.qx, n.qy, -n.qz, local);
    // QuatToMat sets only the 3x3 block and grid[3][3], so the rest of column 3 is zeroed here and
    // the position is written into row 3.
    local.grid[0][3] = local.grid[1][3] = local.grid[2][3] = 0;
    local.grid[3][0] = n.px, local.grid[3][1] = n.py, local.grid[3][2] = n.pz;
    local.Scale(n.sx, n.sy, n.sz);
    // The parent's mat is taken as it stands, so the parent must already be placed; Build only
    // parents to nodes it made earlier.
    if (e.parent) {
        TMatrix world = e.parent->mat;
        world.Multiply(local);
        e.mat = world;
    } else {
        e.mat = local;
    }
}

void CopyNodeValues(TEntity& e, const QmdNode& n) {
    e.name = n.name;
    e.px = n.px, e.py = n.py, e.pz = n.pz;
    e.sx = n.sx, e.sy = n.sy, e.sz = n.sz;
    // The angles of the same rotation the matrix gets (as the animation does for bones), so that moving the
    // tree later, which rebuilds matrices from the angles, leaves the node where it was loaded.
    float pitch = 0, yaw = 0, roll = 0;
    TQuaternion::QuatToEuler(-n.qw, n.qx, n.qy, -n.qz, pitch, yaw, roll);
    // QuatToEuler returns pitch negated relative to Rotate's pitch, so it is flipped back here;
    // the quaternion itself is stored unmirrored, as read.
    e.rx = -pitch, e.ry = yaw, e.rz = roll;
    e.qw = n.qw, e.qx = n.qx, e.qy = n.qy, e.qz = n.qz;
}

std::shared_ptr<TTexture> MakeTexture(const e3d::QmdTexture& t) {
    // A texture with no path becomes a null entry rather than being dropped, so brush texture
    // indexes still line up with the model's list.
    if (t.path.empty()) return nullptr;
    // The template carries the file's blend, coordinate set, offset, scale and angle into
    // LoadTexture.
    auto templ = std::make_shared<TTexture>();
    templ->blend = t.blend;
    templ->coords = t.coords;
    templ->u_pos = t.u_pos, templ->v_pos = t.v_pos;
    templ->u_scale = t.u_scale, templ->v_scale = t.v_scale;
    templ->angle = t.angle;
    return TTexture::LoadTexture(t.path, t.flags, templ);
}

std::shared_ptr<TBrush> MakeBrush(const e3d::QmdBrush& b, const std::vector<std::shared_ptr<TTexture>>& textures) {
    auto brush = TBrush::CreateBrush(255, 255, 255);
    brush->no_texs = b.no_texs;
    brush->name = b.name;
    brush->red = b.red, brush->green = b.green, brush->blue = b.blue;
    brush->alpha = b.alpha, brush->shine = b.shine;
    brush->blend = b.blend, brush->fx = b.fx;
    // Layers past kLayers are ignored. A texture index that is negative or past the list leaves
    // that layer unset.
    for (int i = 0; i < b.no_texs && i < TBrush::kLayers; ++i)
        if (b.tex[i] >= 0 && size_t(b.tex[i]) < textures.size()) brush->tex[size_t(i)] = textures[size_t(b.tex[i])];
    return brush;
}

void AddSurfaces(TMesh& mesh, const QmdNode& n, const std::vector<std::shared_ptr<TBrush>>& brushes) {
    for (const e3d::QmdSurface& qs : n.surfaces) {
        auto s = mesh.CreateSurface();
        // Vertices go through the same setters as the public calls, so z of positions and normals
        // is negated on the way in and colours are scaled: a red of 255 becomes 1.0, while alpha
        // is stored as given.
        for (int v = 0; v < qs.no_verts; ++v) {
            const size_t i = size_t(v);
            s->AddVertex(qs.coords[i * 3], qs.coords[i * 3 + 1], qs.coords[i * 3 + 2]);
            s->VertexColor(v, qs.col[i * 4], qs.col[i * 4 + 1], qs.col[i * 4 + 2], qs.col[i * 4 + 3]);
            s->VertexNormal(v, qs.norm[i * 3], qs.norm[i * 3 + 1], qs.norm[i * 3 + 2]);
            s->VertexTexCoords(v, qs.tex0[i * 2], qs.tex0[i * 2 + 1], 0, 0);
            s->VertexTexCoords(v, qs.tex1[i * 2], qs.tex1[i * 2 + 1], 0, 1);
        }
        // AddTriangle stores the corners in reverse order, so the file's winding is flipped along
        // with z.
        for (int t = 0; t < qs.no_tris(); ++t) {
            const size_t i = size_t(t) * 3;
            s->AddTriangle(qs.tris[i], qs.tris[i + 1], qs.tris[i + 2]);
        }
        // The bounds come from the file and are not recomputed from the vertices just added.
        s->vmin = qs.vmin, s->vmax = qs.vmax;
        // For each surface, the node's brush is painted onto the whole mesh, and then the
        // surface's own brush, if it has one, is painted onto that surface.
        if (n.mesh_brush >= 0) mesh.PaintEntity(*brushes[size_t(n.mesh_brush)]);
        if (qs.brush >= 0) s->PaintSurface(*brushes[size_t(qs.brush)]);
        // Only surfaces fed by a vertex list without normals get computed ones; stored normals stay.
        if (qs.needs_normals && s->no_verts > 0)
            C_UpdateNormals(s->no_tris, s->no_verts, s->tris.data(), s->vert_coords.data(), s->vert_norm.data());
    }
}

// One animation surface per surface: the bind-pose positions and four (bone, weight) slots per vertex.
void AddAnimation(TMesh& mesh, const QmdNode& n) {
    // A negative frame count means the node has no animation, and no animation surfaces are built.
    if (n.anim_frames < 0) return;
    mesh.anim = 1;
    // There is a single sequence, number 0, running from frame 0 to anim_frames.
    mesh.anim_seqs_first.assign(1, 0);
    mesh.anim_seqs_last.assign(1, n.anim_frames);
    // Animation surfaces pair with mesh surfaces by index; extra entries on either side are
    // skipped.
    for (size_t i = 0; i < n.anim_surfaces.size() && i < mesh.surf_list->size(); ++i) {
        const e3d::QmdAnimSurface& qa = n.anim_surfaces[i];
        const TSurface& base = *(*mesh.surf_list)[i];
        auto a = std::make_shared<TSurface>();
        a->positions_only = true;
        a->no_verts = base.no_verts;
        // Only no_verts * 3 floats are copied, because the vertex arrays grow by doubling and can
        // be longer than the vertices in use: a surface of 5 vertices may hold room for 8, which
        // is 24 floats, of which 15 are copied.
        a->vert_coords.assign(base.vert_coords.begin(), base.vert_coords.begin() + std::ptrdiff_t(base.no_verts) * 3);
        a->vmin = qa.vmin, a->vmax = qa.vmax;
        for (size_t k = 0; k < 4; ++k) {
            a->vert_bone_no[k].assign(qa.bone[k].begin(), qa.bone[k].end());
            a->vert_weight[k].assign(qa.weight[k].begin(), qa.weight[k].end());
            // Each slot list is cut or padded to no_verts + 1 entries, and the padding is bone 0
            // with weight 0.
            a->vert_bone_no[k].resize(size_t(base.no_verts) + 1, 0);
            a->vert_weight[k].resize(size_t(base.no_verts) + 1, 0.0f);
        }
        mesh.anim_surf_list.push_back(std::move(a));
    }
}

void SetUpBone(TBone& b, const QmdNode& n) {
    // SetUpBone relies on CopyNodeValues and AddParent having run first, as Build does: the rest
    // pose is copied from the fields just loaded, and the bind matrix chains through the parent.
    b.n_px = b.px, b.n_py = b.py, b.n_pz = b.pz;
    b.n_sx = b.sx, b.n_sy = b.sy, b.n_sz = b.sz;
    b.n_rx = b.rx, b.n_ry = b.ry, b.n_rz = b.rz;
    b.n_qw = b.qw, b.n_qx = b.qx, b.n_qy = b.qy, b.n_qz = b.qz;
    auto keys = std::make_shared<TAnimationKeys>();
    keys->frames = n.keys.frames;
    keys->flags = n.keys.flags;
    keys->px = n.keys.px, keys->py = n.keys.py, keys->pz = n.keys.pz;
    keys->sx = n.keys.sx, keys->sy = n.keys.sy, keys->sz = n.keys.sz;
    keys->qw = n.keys.qw, keys->qx = n.keys.qx, keys->qy = n.keys.qy, keys->qz = n.keys.qz;
    b.keys = std::move(keys);
    // The bind pose in the skeleton's space (relative to the mesh), which skinning undoes.
    TMatrix local;
    // This uses the same mirrored quaternion as Place, but without scale.
    TQuaternion::QuatToMat(-b.n_qw, b.n_qx, b.n_qy, -b.n_qz, local);
    local.grid[3][0] = b.n_px, local.grid[3][1] = b.n_py, local.grid[3][2] = b.n_pz;
    b.mat2 = local;
    // Only bone parents are chained, so mat2 stays relative to the nearest ancestor that is not a
    // bone.
    if (const auto* pb = dynamic_cast<const TBone*>(b.parent)) {
        TMatrix m = pb->mat2;
        m.Multiply(local);
        b.mat2 = m;
    }
    b.inv_mat = b.mat2.Inverse();
    b.tform_mat.LoadIdentity();
    // Until the bone is first posed or moved its own matrix is the bind pose, not a world matrix.
    b.mat = b.mat2;
}

}  // namespace

std::shared_ptr<TMesh> TModel::Build(const QmdModel& model, const std::shared_ptr<TEntity>& parent) {
    // A negative Root() stops the build before any texture is loaded or any entity is made.
    if (model.Root() < 0) return nullptr;
    std::vector<std::shared_ptr<TTexture>> textures;
    textures.reserve(model.textures.size());
    for (const auto& t : model.textures) textures.push_back(MakeTexture(t));
    std::vector<std::shared_ptr<TBrush>> brushes;
    brushes.reserve(model.brushes.size());
    for (const auto& b : model.brushes) brushes.push_back(MakeBrush(b, textures));

    std::vector<std::shared_ptr<TEntity>> made(model.nodes.size());
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const QmdNode& n = model.nodes[i];
        // Node 0 hangs under the caller's parent. Any other node hangs under the entity made for
        // its parent index, or under nothing when that index is negative. Only earlier nodes can
        // serve as parents, because later slots of made are still empty at this point.
        TEntity* up = i == 0 ? parent.get() : (n.parent >= 0 ? made[size_t(n.parent)].get() : nullptr);
        // A later node with no parent in the file is a companion: it is recorded in the root
        // mesh's loaded_with list instead of being placed in the tree.
        const bool companion = i > 0 && !up;
        if (n.kind == QmdNode::MESH) {
            auto mesh = std::make_shared<TMesh>();
            mesh->class_name = "Mesh";
            CopyNodeValues(*mesh, n);
            mesh->EntityListAdd(TEntity::entity_list);
            mesh->AddParent(up);
            Place(*mesh, n);
            AddSurfaces(*mesh, n, brushes);
            AddAnimation(*mesh, n);
            made[i] = mesh;
            if (companion) static_cast<TMesh&>(*made[0]).loaded_with.push_back(mesh);
        } else {
            auto bone = std::make_shared<TBone>();
            CopyNodeValues(*bone, n);
            bone->AddParent(up);
            SetUpBone(*bone, n);
            bone->EntityListAdd(TEntity::entity_list);
            made[i] = bone;
            if (companion) static_cast<TMesh&>(*made[0]).loaded_with.push_back(bone);
        }
    }
    // Each mesh's bones by number; a number no bone took stays empty. no_bones stays 0: the skeleton's users
    // go by the table's length.
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const QmdNode& n = model.nodes[i];
        if (n.kind != QmdNode::MESH || n.bones.empty()) continue;
        // This runs as a second pass because a mesh's bones can be nodes that come after it.
        auto& mesh = static_cast<TMesh&>(*made[i]);
        mesh.bones.assign(n.bones.size(), nullptr);
        // A negative number leaves the entry empty, and dynamic_pointer_cast also gives null for a
        // node that is not a bone.
        for (size_t b = 0; b < n.bones.size(); ++b)
            if (n.bones[b] >= 0) mesh.bones[b] = std::dynamic_pointer_cast<TBone>(made[size_t(n.bones[b])]);
    }
    // The root is node 0, which Build treats as a mesh both here and when filling loaded_with.
    return std::static_pointer_cast<TMesh>(made[0]);
}

std::shared_ptr<TMesh> TModel::LoadAnimQMD(const std::string& file, const std::shared_ptr<TEntity>& parent) {
    QmdModel model;
    // A failed read returns null without building anything.
    if (!e3d::ModelReader::ReadFile(file, model)) return nullptr;
    return Build(model, parent);
}

std::shared_ptr<TMesh> ReadModelFile(const std::string& file, const std::shared_ptr<TEntity>& parent) {
    return TModel::LoadAnimQMD(file, parent);
}
