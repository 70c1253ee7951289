/*
 * Declares the mesh commands on TEntityPtr, so a caller may pass any entity and the implementation
 * checks the kind, and the surface and vertex commands on TSurfacePtr, with vertices and triangles
 * named by plain int indices.
 */
#pragma once
// The command layer for meshes, surfaces and vertices. Null, freed or wrong-kind arguments do nothing.
#include "engine3d/EngineHandles.h"

#include <string>

// Every creator and loader here takes a trailing parent that may be omitted and then defaults to
// null.
TMeshPtr CreateMesh(const TEntityPtr& parent = nullptr);
TMeshPtr CreateCube(const TEntityPtr& parent = nullptr);
// Sphere, cylinder and cone default to 8 segments, and cylinder and cone to solid = 1.
TMeshPtr CreateSphere(int segments = 8, const TEntityPtr& parent = nullptr);
TMeshPtr CreateCylinder(int segments = 8, int solid = 1, const TEntityPtr& parent = nullptr);
TMeshPtr CreateCone(int segments = 8, int solid = 1, const TEntityPtr& parent = nullptr);
int CreatePlane();
TMeshPtr LoadMesh(const std::string& file, const TEntityPtr& parent = nullptr);
TMeshPtr LoadAnimMesh(const std::string& file, const TEntityPtr& parent = nullptr);
TMeshPtr CopyMesh(const TEntityPtr& mesh, const TEntityPtr& parent = nullptr);
int AddMesh(const TEntityPtr& source, const TEntityPtr& target);
int CountSurfaces(const TEntityPtr& mesh);
TSurfacePtr GetSurface(const TEntityPtr& mesh, int index);
TSurfacePtr FindSurface(const TEntityPtr& mesh, const TBrushPtr& brush);
int FitMesh(const TEntityPtr& mesh, float x, float y, float z, float w, float h, float d, int uniform = 0);
int FlipMesh(const TEntityPtr& mesh);
float MeshWidth(const TEntityPtr& mesh);
float MeshHeight(const TEntityPtr& mesh);
float MeshDepth(const TEntityPtr& mesh);
int MeshCullRadius(const TEntityPtr& ent, float radius);
int PaintMesh(const TEntityPtr& mesh, const TBrushPtr& brush);
int PositionMesh(const TEntityPtr& mesh, float x, float y, float z);
int RotateMesh(const TEntityPtr& mesh, float pitch, float yaw, float roll);
int ScaleMesh(const TEntityPtr& mesh, float x, float y, float z);
int UpdateNormals(const TEntityPtr& mesh);
int LightMesh();

// The brush may be omitted, and the implementation forwards a null brush rather than refusing it.
TSurfacePtr CreateSurface(const TEntityPtr& mesh, const TBrushPtr& brush = nullptr);
// Both flags default to 1, so ClearSurface(surf) passes 1 for vertices and for triangles.
int ClearSurface(const TSurfacePtr& surf, int clear_verts = 1, int clear_tris = 1);
int PaintSurface(const TSurfacePtr& surf, const TBrushPtr& brush);
// u, v and w default to 0, so a vertex can be added from its position alone; the int result is
// whatever the surface's AddVertex returns.
int AddVertex(const TSurfacePtr& surf, float x, float y, float z, float u = 0, float v = 0, float w = 0);
int AddTriangle(const TSurfacePtr& surf, int v0, int v1, int v2);
int CountVertices(const TSurfacePtr& surf);
int CountTriangles(const TSurfacePtr& surf);
int TriangleVertex(const TSurfacePtr& surf, int tri, int corner);
int VertexCoords(const TSurfacePtr& surf, int vid, float x, float y, float z);
int VertexNormal(const TSurfacePtr& surf, int vid, float nx, float ny, float nz);
// Alpha defaults to 1.0f when only the colour is given.
int VertexColor(const TSurfacePtr& surf, int vid, float r, float g, float b, float a = 1.0f);
int VertexTexCoords(const TSurfacePtr& surf, int vid, float u, float v, float w = 0, int coord_set = 0);
float VertexX(const TSurfacePtr& surf, int vid);
float VertexY(const TSurfacePtr& surf, int vid);
float VertexZ(const TSurfacePtr& surf, int vid);
float VertexNX(const TSurfacePtr& surf, int vid);
float VertexNY(const TSurfacePtr& surf, int vid);
float VertexNZ(const TSurfacePtr& surf, int vid);
float VertexRed(const TSurfacePtr& surf, int vid);
float VertexGreen(const TSurfacePtr& surf, int vid);
float VertexBlue(const TSurfacePtr& surf, int vid);
float VertexAlpha(const TSurfacePtr& surf, int vid);
// The texture readers default coord_set to 0, matching VertexTexCoords.
float VertexU(const TSurfacePtr& surf, int vid, int coord_set = 0);
float VertexV(const TSurfacePtr& surf, int vid, int coord_set = 0);
float VertexW(const TSurfacePtr& surf, int vid, int coord_set = 0);
