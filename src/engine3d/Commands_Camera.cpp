/*
 * Forwards camera, light and sprite commands to TCamera, TLight and TSprite. Creators run only
 * when OptionalOk accepts the parent and give null otherwise. Every other command narrows its
 * TEntityPtr with Live<T> and does nothing when that yields null. Setters return 0 whether or not
 * they acted.
 */
#include "engine3d/Commands_Camera.h"

#include "engine3d/TCamera.h"
#include "engine3d/TLight.h"
#include "engine3d/TSprite.h"

// The parent goes to TCamera::CreateCamera unchanged, including null when OptionalOk lets a null
// parent through.
TCameraPtr CreateCamera(const TEntityPtr& parent) { return OptionalOk(parent) ? TCamera::CreateCamera(parent) : nullptr; }
int CameraViewport(const TEntityPtr& c, int x, int y, int w, int h) {
    // The argument is a plain TEntityPtr narrowed here, so any entity handle can be passed. One
    // that Live<TCamera> turns away leaves everything unchanged.
    if (auto cam = Live<TCamera>(c)) cam->CameraViewport(x, y, w, h);
    return 0;
}
int CameraClsColor(const TEntityPtr& c, float r, float g, float b) {
    if (auto cam = Live<TCamera>(c)) cam->CameraClsColor(r, g, b);
    return 0;
}
int CameraClsMode(const TEntityPtr& c, int col, int depth) {
    if (auto cam = Live<TCamera>(c)) cam->CameraClsMode(col, depth);
    return 0;
}
int CameraRange(const TEntityPtr& c, float n, float f) { if (auto cam = Live<TCamera>(c)) cam->CameraRange(n, f); return 0; }
int CameraZoom(const TEntityPtr& c, float z) { if (auto cam = Live<TCamera>(c)) cam->CameraZoom(z); return 0; }
int CameraProjMode(const TEntityPtr& c, int m) { if (auto cam = Live<TCamera>(c)) cam->CameraProjMode(m); return 0; }
int CameraFogMode(const TEntityPtr& c, int m) { if (auto cam = Live<TCamera>(c)) cam->CameraFogMode(m); return 0; }
int CameraFogColor(const TEntityPtr& c, float r, float g, float b) {
    if (auto cam = Live<TCamera>(c)) cam->CameraFogColor(r, g, b);
    return 0;
}
int CameraFogRange(const TEntityPtr& c, float n, float f) {
    if (auto cam = Live<TCamera>(c)) cam->CameraFogRange(n, f);
    return 0;
}
// The return value is 0 whether or not a camera was found, so it carries no projection;
// ProjectedX/Y/Z below read TCamera's static projected_x/y/z instead.
int CameraProject(const TEntityPtr& c, float x, float y, float z) {
    if (auto cam = Live<TCamera>(c)) cam->CameraProject(x, y, z);
    return 0;
}
// These take no camera and read statics shared by every camera, so no handle check is needed.
float ProjectedX() { return TCamera::projected_x; }
float ProjectedY() { return TCamera::projected_y; }
float ProjectedZ() { return TCamera::projected_z; }

// The light type is passed to TLight as given; only the parent is checked.
TLightPtr CreateLight(int type, const TEntityPtr& parent) { return OptionalOk(parent) ? TLight::CreateLight(type, parent) : nullptr; }
int LightColor(const TEntityPtr& l, float r, float g, float b) { if (auto light = Live<TLight>(l)) light->LightColor(r, g, b); return 0; }
int LightRange(const TEntityPtr& l, float range) { if (auto light = Live<TLight>(l)) light->LightRange(range); return 0; }
int LightConeAngles(const TEntityPtr& l, float inner, float outer) {
    if (auto light = Live<TLight>(l)) light->LightConeAngles(inner, outer);
    return 0;
}

TSpritePtr CreateSprite(const TEntityPtr& parent) { return OptionalOk(parent) ? TSprite::CreateSprite(parent) : nullptr; }
// Only the parent is checked here; the file name and flags reach TSprite unchanged.
TSpritePtr LoadSprite(const std::string& file, int flags, const TEntityPtr& parent) {
    return OptionalOk(parent) ? TSprite::LoadSprite(file, flags, parent) : nullptr;
}
// Sprite setters narrow with Live<TSprite>, so a camera or light handle passed here changes
// nothing.
int RotateSprite(const TEntityPtr& s, float a) { if (auto spr = Live<TSprite>(s)) spr->RotateSprite(a); return 0; }
int ScaleSprite(const TEntityPtr& s, float x, float y) { if (auto spr = Live<TSprite>(s)) spr->ScaleSprite(x, y); return 0; }
int HandleSprite(const TEntityPtr& s, float x, float y) { if (auto spr = Live<TSprite>(s)) spr->HandleSprite(x, y); return 0; }
int SpriteViewMode(const TEntityPtr& s, int m) { if (auto spr = Live<TSprite>(s)) spr->SpriteViewMode(m); return 0; }
