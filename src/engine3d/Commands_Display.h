/*
 * Gives the game one free function per engine command, taking the shared handles from
 * EngineHandles.h and returning an int, a float, a string or a new handle. The commands fall into
 * display and world setup, hierarchy and naming, appearance, placement, queries and coordinate
 * conversion.
 */
#pragma once
// The engine's command layer for the display, the world and entities of every kind. A null, freed or
// wrong-kind argument makes a command do nothing and return 0 (or null, or an empty string).
#include "engine3d/EngineHandles.h"

#include <string>

// Only the size must be given; depth and mode default to 0 and rate to 60.
int Graphics3D(int width, int height, int depth = 0, int mode = 0, int rate = 60);
int RenderWorld();
int UpdateWorld(float speed = 1.0f);
int AmbientLight(float red, float green, float blue);
int AntiAlias(int samples);
int Wireframe(int enable);
// All three flags default to 1, so ClearWorld() with no arguments passes 1 for entities, brushes
// and textures alike.
int ClearWorld(int entities = 1, int brushes = 1, int textures = 1);
int Text(int x, int y, const std::string& text);
int BeginVelt2D();
int EndVelt2D();

// Returns the pivot's own handle type rather than TEntityPtr; the parent may be left out and then
// defaults to null.
TPivotPtr CreatePivot(const TEntityPtr& parent = nullptr);
TEntityPtr CopyEntity(const TEntityPtr& ent, const TEntityPtr& parent = nullptr);
int FreeEntity(const TEntityPtr& ent);
// global defaults to 1 here, whereas the placement and query commands below default it to 0.
int EntityParent(const TEntityPtr& ent, const TEntityPtr& parent, int global = 1);
TEntityPtr GetParent(const TEntityPtr& ent);
int CountChildren(const TEntityPtr& ent);
TEntityPtr GetChild(const TEntityPtr& ent, int index);
TEntityPtr FindChild(const TEntityPtr& ent, const std::string& name);
int NameEntity(const TEntityPtr& ent, const std::string& name);
std::string EntityName(const TEntityPtr& ent);
std::string EntityClass(const TEntityPtr& ent);

int HideEntity(const TEntityPtr& ent);
int ShowEntity(const TEntityPtr& ent);
int EntityAlpha(const TEntityPtr& ent, float alpha);
int EntityColor(const TEntityPtr& ent, float red, float green, float blue);
int EntityShininess(const TEntityPtr& ent, float shininess);
int EntityTexture(const TEntityPtr& ent, const TTexturePtr& tex, int frame = 0, int index = 0);
int EntityBlend(const TEntityPtr& ent, int blend);
int EntityFX(const TEntityPtr& ent, int fx);
int EntityAutoFade(const TEntityPtr& ent, float near_dist, float far_dist);
int PaintEntity(const TEntityPtr& ent, const TBrushPtr& brush);
int EntityOrder(const TEntityPtr& ent, int order);

int PositionEntity(const TEntityPtr& ent, float x, float y, float z, int global = 0);
int MoveEntity(const TEntityPtr& ent, float x, float y, float z);
int TranslateEntity(const TEntityPtr& ent, float x, float y, float z, int global = 0);
int ScaleEntity(const TEntityPtr& ent, float x, float y, float z, int global = 0);
int RotateEntity(const TEntityPtr& ent, float pitch, float yaw, float roll, int global = 0);
int TurnEntity(const TEntityPtr& ent, float pitch, float yaw, float roll, int global = 0);
int PointEntity(const TEntityPtr& ent, const TEntityPtr& target, float roll = 0.0f);
int AlignToVector();

float EntityX(const TEntityPtr& ent, int global = 0);
float EntityY(const TEntityPtr& ent, int global = 0);
float EntityZ(const TEntityPtr& ent, int global = 0);
float EntityPitch(const TEntityPtr& ent, int global = 0);
float EntityYaw(const TEntityPtr& ent, int global = 0);
float EntityRoll(const TEntityPtr& ent, int global = 0);
float EntityScaleX(const TEntityPtr& ent, int global = 0);
float EntityScaleY(const TEntityPtr& ent, int global = 0);
float EntityScaleZ(const TEntityPtr& ent, int global = 0);
// EntityDistance, DeltaYaw and DeltaPitch take no global flag, unlike the single-entity queries
// above.
float EntityDistance(const TEntityPtr& ent, const TEntityPtr& other);
float DeltaYaw(const TEntityPtr& ent, const TEntityPtr& target);
float DeltaPitch(const TEntityPtr& ent, const TEntityPtr& target);
float GetMatElement(const TEntityPtr& ent, int row, int column);
int EntityInView(const TEntityPtr& ent, const TCameraPtr& cam);

// These three return int, not coordinates; the argument-less TFormedX, TFormedY and TFormedZ that
// follow are the only float readers in this group.
int TFormPoint(float x, float y, float z, const TEntityPtr& source, const TEntityPtr& dest);
int TFormVector(float x, float y, float z, const TEntityPtr& source, const TEntityPtr& dest);
int TFormNormal(float x, float y, float z, const TEntityPtr& source, const TEntityPtr& dest);
float TFormedX();
float TFormedY();
float TFormedZ();
// VectorYaw and VectorPitch take a bare vector and no handle, so the null-handle rule above does
// not bear on them.
float VectorYaw(float x, float y, float z);
float VectorPitch(float x, float y, float z);
