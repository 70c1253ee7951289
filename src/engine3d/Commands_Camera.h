/*
 * Declares the camera, light and sprite commands. Apart from the creators, each takes its object
 * as a TEntityPtr, and the definitions check the kind. Parents default to null, light_type
 * defaults to 1, and LoadSprite's flags default to 1.
 */
#pragma once
// The command layer for cameras, lights and sprites. Null, freed or wrong-kind arguments do nothing.
#include "engine3d/EngineHandles.h"

#include <string>

TCameraPtr CreateCamera(const TEntityPtr& parent = nullptr);
int CameraViewport(const TEntityPtr& cam, int x, int y, int width, int height);
int CameraClsColor(const TEntityPtr& cam, float red, float green, float blue);
int CameraClsMode(const TEntityPtr& cam, int clear_color, int clear_depth);
int CameraRange(const TEntityPtr& cam, float near_dist, float far_dist);
int CameraZoom(const TEntityPtr& cam, float zoom);
int CameraProjMode(const TEntityPtr& cam, int mode);
int CameraFogMode(const TEntityPtr& cam, int mode);
int CameraFogColor(const TEntityPtr& cam, float red, float green, float blue);
int CameraFogRange(const TEntityPtr& cam, float near_dist, float far_dist);
int CameraProject(const TEntityPtr& cam, float x, float y, float z);
// These take no camera, since they read values TCamera keeps for all cameras together.
float ProjectedX();
float ProjectedY();
float ProjectedZ();

TLightPtr CreateLight(int light_type = 1, const TEntityPtr& parent = nullptr);
int LightColor(const TEntityPtr& light, float red, float green, float blue);
int LightRange(const TEntityPtr& light, float range);
int LightConeAngles(const TEntityPtr& light, float inner, float outer);

TSpritePtr CreateSprite(const TEntityPtr& parent = nullptr);
TSpritePtr LoadSprite(const std::string& file, int flags = 1, const TEntityPtr& parent = nullptr);
int RotateSprite(const TEntityPtr& sprite, float angle);
int ScaleSprite(const TEntityPtr& sprite, float x_scale, float y_scale);
int HandleSprite(const TEntityPtr& sprite, float x_handle, float y_handle);
int SpriteViewMode(const TEntityPtr& sprite, int mode);
