#pragma once
// Collision bits of the kart race (all in TParticle::list), a kart's dust (in its own list) and the copies
// of its motion-blur trail.
#include <list>
#include <memory>
#include <string>

#include "platform/Image.h"

class TParticle {
public:
    plat::ImagePtr myimg;
    float x = 0.0f;
    float y = 0.0f;
    float xvel = 0.0f;
    float yvel = 0.0f;
    float a = 1.0f;
    float scale = 1.0f;
    int r = 255;
    int g = 255;
    int b = 255;
    float rot = 0.0f;
    int life = 0;    // game time it was made
    int im = 0;      // frame of the bits image

    static std::list<std::shared_ptr<TParticle>> list;
    static plat::ImagePtr img;       // the spark (dust is drawn with it)
    static plat::ImagePtr imgBits;   // four frames of bits

    static int SetUpParticleImage();
    static std::shared_ptr<TParticle> CreateParticle(int x, int y, float xvel, float yvel, float a, float scale, int r,
                                                     int g, int b, int im, const plat::ImagePtr& myimg);
    static int Collision(int x, int y, float direction, float speed, const std::string& colour);
    static int UpdateParticlesAll();
    static int DrawParticlesAll(float tween);
    static int ClearAll();
    // One bit's step; false once it has faded out.
    bool UpdateParticle();
    int DrawParticle(float tween) const;
};
using TParticlePtr = std::shared_ptr<TParticle>;

class TBlur {
public:
    float x = 0.0f;
    float y = 0.0f;
    float a = 0.0f;
    float r = 0.0f;   // rotation: the kart's heading
    float s = 1.0f;

    static std::shared_ptr<TBlur> CreateBlur(int x, int y, float a, float r);
};
using TBlurPtr = std::shared_ptr<TBlur>;
