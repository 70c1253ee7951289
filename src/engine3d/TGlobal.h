#pragma once
// The engine's program-wide settings and world functions: start-up, display, world update and rendering.
#include <list>
#include <memory>

class TCamera;
class TMesh;

struct TGlobal {
    static int width, height, mode, depth, rate;
    static float ambient_red, ambient_green, ambient_blue;
    static int vbo_enabled;
    static int aa;
    static int ACSIZE;
    static int jitter;
    static float j[16][2];
    static bool in_3d;   // between EndVelt2D and BeginVelt2D

    using RenderList = std::list<TMesh*>;

    // Creates the engine's lists once; a second call changes nothing.
    static void InitTrivect();
    static int Graphics3D(int w, int h, int d = 0, int m = 0, int r = 60);
    static void GraphicsInit();
    static int EnableStates();
    static int AmbientLight(float r, float g, float b);
    static int Wireframe(int enable);
    static int AntiAlias(int samples);
    static int Collisions(int src_type, int des_type, int method, int response);
    static int ClearCollisions();
    static int ClearWorld(int entities = 1, int brushes = 1, int textures = 1);
    static int UpdateWorld(float speed = 1.0f);
    static int RenderWorld();
    static int RenderWorldAA();
    static int RenderCamera(TCamera& cam);
    static int AutoFade(TCamera& cam, TMesh& mesh);
    static int RenderListAdd(TMesh& mesh, RenderList& list);
    static int UpdateSprites(TCamera& cam, RenderList& list);
    // Steps one entity's animation as a world update does.
    static void StepAnimation(class TEntity& ent, float speed);
};
