#pragma once
// The command layer for animation, collisions and picks. As everywhere in the layer, a null, freed or
// wrong-kind argument makes a command do nothing and return 0 (or null). Collision indices count from 1.
#include "engine3d/EngineHandles.h"

int Animate(const TEntityPtr& ent, int mode = 1, float speed = 1.0f, int seq = 0, int trans = 0);
int Animating(const TEntityPtr& ent);
int AnimLength(const TEntityPtr& ent);
int AnimSeq(const TEntityPtr& ent);
float AnimTime(const TEntityPtr& ent);
int ExtractAnimSeq(const TEntityPtr& ent, int first, int last, int seq = 0);
int SetAnimTime(const TEntityPtr& ent, float time, int seq = 0);
// Empty commands: loading a sequence file is the entity method LoadAnimSeq.
int LoadAnimSeq();
int SetAnimKey();
int AddAnimSeq();

int Collisions(int src_type, int des_type, int method, int response);
int ClearCollisions();
int EntityType(const TEntityPtr& ent, int type, int recursive = 0);
int GetEntityType(const TEntityPtr& ent);
int EntityRadius(const TEntityPtr& ent, float x_radius, float y_radius = 0.0f);
int EntityBox(const TEntityPtr& ent, float x, float y, float z, float w, float h, float d);
int ResetEntity(const TEntityPtr& ent);
int CountCollisions(const TEntityPtr& ent);
float CollisionX(const TEntityPtr& ent, int index);
float CollisionY(const TEntityPtr& ent, int index);
float CollisionZ(const TEntityPtr& ent, int index);
float CollisionNX(const TEntityPtr& ent, int index);
float CollisionNY(const TEntityPtr& ent, int index);
float CollisionNZ(const TEntityPtr& ent, int index);
float CollisionTime(const TEntityPtr& ent, int index);
TEntityPtr CollisionEntity(const TEntityPtr& ent, int index);
TSurfacePtr CollisionSurface(const TEntityPtr& ent, int index);
int CollisionTriangle(const TEntityPtr& ent, int index);
TEntityPtr EntityCollided(const TEntityPtr& ent, int type);
int MeshesIntersect();

TEntityPtr CameraPick(const TCameraPtr& cam, float x, float y);
TEntityPtr EntityPick(const TEntityPtr& ent, float range);
TEntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0.0f);
int EntityVisible(const TEntityPtr& src, const TEntityPtr& dest);
int EntityPickMode(const TEntityPtr& ent, int mode, int obscurer = 1);
float PickedX();
float PickedY();
float PickedZ();
float PickedNX();
float PickedNY();
float PickedNZ();
float PickedTime();
TEntityPtr PickedEntity();
TSurfacePtr PickedSurface();
int PickedTriangle();
