/*
 * Puts a guard in front of each TMesh and TSurface method and forwards the arguments unchanged.
 * Mesh handles pass through Live<TMesh>, whose result must test true before it is used, and every
 * create, load or copy also needs OptionalOk to accept the parent; surface and brush handles are
 * only tested for null. A command that fails its guard calls nothing and returns null, 0 or 0.0f.
 * Commands that change something return 0 whether or not they ran, except AddVertex and
 * AddTriangle, which pass the surface's result through, and the creators, which return the new
 * handle.
 */
#include "engine3d/Commands_Mesh.h"

#include "engine3d/TBrush.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"

// The parent check runs before TMesh is touched, so a rejected parent yields no mesh at all rather
// than an unparented one.
TMeshPtr CreateMesh(const TEntityPtr& parent) { return OptionalOk(parent) ? TMesh::CreateMesh(parent) : nullptr; }
TMeshPtr CreateCube(const TEntityPtr& parent) { return OptionalOk(parent) ? TMesh::CreateCube(parent) : nullptr; }
TMeshPtr CreateSphere(int segs, const TEntityPtr& parent) {
    return OptionalOk(parent) ? TMesh::CreateSphere(segs, parent) : nullptr;
}
TMeshPtr CreateCylinder(int segs, int solid, const TEntityPtr& parent) {
    return OptionalOk(parent) ? TMesh::CreateCylinder(segs, solid, parent) : nullptr;
}
TMeshPtr CreateCone(int segs, int solid, const TEntityPtr& parent) {
    return OptionalOk(parent) ? TMesh::CreateCone(segs, solid, parent) : nullptr;
}
int CreatePlane() { return 0; }
TMeshPtr LoadMesh(const std::string& file, const TEntityPtr& parent) {
    return OptionalOk(parent) ? TMesh::LoadMesh(file, parent) : nullptr;
}
TMeshPtr LoadAnimMesh(const std::string& file, const TEntityPtr& parent) {
    return OptionalOk(parent) ? TMesh::LoadAnimMesh(file, parent) : nullptr;
}
// The copy is made by the source mesh itself, so mesh must be a live TMesh as well as parent
// passing OptionalOk.
TMeshPtr CopyMesh(const TEntityPtr& mesh, const TEntityPtr& parent) {
    auto m = Live<TMesh>(mesh);
    return (m && OptionalOk(parent)) ? m->CopyMesh(parent) : nullptr;
}
// The call goes to the source mesh with the target as its argument; if either handle fails
// Live<TMesh> nothing runs, and the result is 0 in both cases.
int AddMesh(const TEntityPtr& source, const TEntityPtr& target) {
    auto s = Live<TMesh>(source);
    auto t = Live<TMesh>(target);
    if (s && t) s->AddMesh(*t);
    return 0;
}
int CountSurfaces(const TEntityPtr& mesh) { auto m = Live<TMesh>(mesh); return m ? m->CountSurfaces() : 0; }
TSurfacePtr GetSurface(const TEntityPtr& mesh, int index) {
    auto m = Live<TMesh>(mesh);
    return m ? m->GetSurface(index) : nullptr;
}
// brush.get() hands over a raw pointer, so a null brush handle is passed on as nullptr instead of
// being rejected as PaintMesh rejects it.
TSurfacePtr FindSurface(const TEntityPtr& mesh, const TBrushPtr& brush) {
    auto m = Live<TMesh>(mesh);
    return m ? m->FindSurface(brush.get()) : nullptr;
}
int FitMesh(const TEntityPtr& mesh, float x, float y, float z, float w, float h, float d, int uniform) {
    if (auto m = Live<TMesh>(mesh)) m->FitMesh(x, y, z, w, h, d, uniform);
    return 0;
}
int FlipMesh(const TEntityPtr& mesh) { if (auto m = Live<TMesh>(mesh)) m->FlipMesh(); return 0; }
float MeshWidth(const TEntityPtr& mesh) { auto m = Live<TMesh>(mesh); return m ? m->MeshWidth() : 0.0f; }
float MeshHeight(const TEntityPtr& mesh) { auto m = Live<TMesh>(mesh); return m ? m->MeshHeight() : 0.0f; }
float MeshDepth(const TEntityPtr& mesh) { auto m = Live<TMesh>(mesh); return m ? m->MeshDepth() : 0.0f; }
// Checks only for null and the freed flag, not Live<TMesh>, so the call reaches any entity kind
// that has not been freed.
int MeshCullRadius(const TEntityPtr& ent, float radius) {
    if (ent && !ent->freed) ent->MeshCullRadius(radius);
    return 0;
}
int PaintMesh(const TEntityPtr& mesh, const TBrushPtr& brush) {
    if (auto m = Live<TMesh>(mesh); m && brush) m->PaintMesh(*brush);
    return 0;
}
int PositionMesh(const TEntityPtr& mesh, float x, float y, float z) {
    if (auto m = Live<TMesh>(mesh)) m->PositionMesh(x, y, z);
    return 0;
}
int RotateMesh(const TEntityPtr& mesh, float p, float y, float r) {
    if (auto m = Live<TMesh>(mesh)) m->RotateMesh(p, y, r);
    return 0;
}
int ScaleMesh(const TEntityPtr& mesh, float x, float y, float z) {
    if (auto m = Live<TMesh>(mesh)) m->ScaleMesh(x, y, z);
    return 0;
}
int UpdateNormals(const TEntityPtr& mesh) { if (auto m = Live<TMesh>(mesh)) m->UpdateNormals(); return 0; }
int LightMesh() { return 0; }

// The brush goes through even when null, unlike PaintSurface, which needs both handles.
TSurfacePtr CreateSurface(const TEntityPtr& mesh, const TBrushPtr& brush) {
    auto m = Live<TMesh>(mesh);
    return m ? m->CreateSurface(brush) : nullptr;
}
int ClearSurface(const TSurfacePtr& s, int cv, int ct) { if (s) s->ClearSurface(cv, ct); return 0; }
int PaintSurface(const TSurfacePtr& s, const TBrushPtr& b) { if (s && b) s->PaintSurface(*b); return 0; }
int AddVertex(const TSurfacePtr& s, float x, float y, float z, float u, float v, float w) {
    return s ? s->AddVertex(x, y, z, u, v, w) : 0;
}
int AddTriangle(const TSurfacePtr& s, int a, int b, int c) { return s ? s->AddTriangle(a, b, c) : 0; }
int CountVertices(const TSurfacePtr& s) { return s ? s->CountVertices() : 0; }
int CountTriangles(const TSurfacePtr& s) { return s ? s->CountTriangles() : 0; }
int TriangleVertex(const TSurfacePtr& s, int t, int c) { return s ? s->TriangleVertex(t, c) : 0; }
// The vertex index is forwarded without any range check at this layer; the same holds for every
// vertex setter and getter below.
int VertexCoords(const TSurfacePtr& s, int v, float x, float y, float z) {
    if (s) s->VertexCoords(v, x, y, z);
    return 0;
}
int VertexNormal(const TSurfacePtr& s, int v, float x, float y, float z) {
    if (s) s->VertexNormal(v, x, y, z);
    return 0;
}
int VertexColor(const TSurfacePtr& s, int v, float r, float g, float b, float a) {
    if (s) s->VertexColor(v, r, g, b, a);
    return 0;
}
// The texture v coordinate is named vv because v already holds the vertex index; set picks the
// coordinate set.
int VertexTexCoords(const TSurfacePtr& s, int v, float u, float vv, float w, int set) {
    if (s) s->VertexTexCoords(v, u, vv, w, set);
    return 0;
}
float VertexX(const TSurfacePtr& s, int v) { return s ? s->VertexX(v) : 0.0f; }
float VertexY(const TSurfacePtr& s, int v) { return s ? s->VertexY(v) : 0.0f; }
float VertexZ(const TSurfacePtr& s, int v) { return s ? s->VertexZ(v) : 0.0f; }
float VertexNX(const TSurfacePtr& s, int v) { return s ? s->VertexNX(v) : 0.0f; }
float VertexNY(const TSurfacePtr& s, int v) { return s ? s->VertexNY(v) : 0.0f; }
float VertexNZ(const TSurfacePtr& s, int v) { return s ? s->VertexNZ(v) : 0.0f; }
float VertexRed(const TSurfacePtr& s, int v) { return s ? s->VertexRed(v) : 0.0f; }
float VertexGreen(const TSurfacePtr& s, int v) { return s ? s->VertexGreen(v) : 0.0f; }
float VertexBlue(const TSurfacePtr& s, int v) { return s ? s->VertexBlue(v) : 0.0f; }
float VertexAlpha(const TSurfacePtr& s, int v) { return s ? s->VertexAlpha(v) : 0.0f; }
float VertexU(const TSurfacePtr& s, int v, int set) { return s ? s->VertexU(v, set) : 0.0f; }
float VertexV(const TSurfacePtr& s, int v, int set) { return s ? s->VertexV(v, set) : 0.0f; }
float VertexW(const TSurfacePtr& s, int v, int set) { return s ? s->VertexW(v, set) : 0.0f; }
