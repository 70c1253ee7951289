#pragma once
// Queues 2D geometry and draws it in as few GL calls as possible: consecutive draws with the same primitive,
// texture and blend mode share one glDrawArrays.
#include <cstdint>
#include <vector>

#include "platform/GfxInternal.h"

namespace plat {

struct Vertex2D {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

class TBatch2D {
public:
    // Room for count vertices drawn as prim with texture (0: none), blend mode and the texture's filters;
    // valid until the next call.
    Vertex2D* Reserve(GLenum prim, GLuint texture, int blend, int count, GLint magFilter = GL_NEAREST,
                      GLint minFilter = GL_NEAREST);
    void Flush();
    void Discard() { vertices_.clear(); }
    void Invalidate();

private:
    void Apply();

    std::vector<Vertex2D> vertices_;
    GLenum prim_ = GL_TRIANGLES;
    GLuint texture_ = 0;
    int blend_ = 0;
    GLint mag_ = GL_NEAREST, min_ = GL_NEAREST;
    bool stateKnown_ = false;
    GLuint appliedTexture_ = 0;
    int appliedBlend_ = 0;
    GLint appliedMag_ = 0, appliedMin_ = 0;
};

}  // namespace plat
