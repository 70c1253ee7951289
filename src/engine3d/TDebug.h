#pragma once
// On-screen inspection of a running scene, for debugging only: entity counts, and a keypad-driven walk
// through one entity's subtree with a marker sphere, a surface outline and five information pages.
// Call while the 3D state is in force, after RenderWorld.
#include "engine3d/EngineHandles.h"

#include <string>

struct TDebug {
    static int cno;
    static int surf_no;
    static int info;
    static int show_ents;
    static TMeshPtr bounding_sphere;
    static TMeshPtr debug_mesh;
    static TSurfacePtr debug_surf;

    static int DebugWorld();
    static TEntityPtr DebugEntity(const TEntityPtr& ent, const TCameraPtr& cam);
    static int UpdateBoundingSphere(const TEntityPtr& ent);
    static int UpdateSurface(const TEntityPtr& ent, const TSurfacePtr& surf);
    static int UpdateMarker(const TEntityPtr& ent, const TCameraPtr& cam);
    static int EntityInfo1(const TEntityPtr& ent);
    static int EntityInfo2(const TEntityPtr& ent, const TSurfacePtr& surf);
    static int EntityInfo3(const TEntityPtr& ent, const TSurfacePtr& surf);
    static int EntityInfo4(const TEntityPtr& ent, const TCameraPtr& cam);
    // Reals as the overlay writes them ("%#.9g").
    static std::string Real(float v);
};
