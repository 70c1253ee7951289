#pragma once
// Queues 2D geometry and draws it in as few GL calls as possible. Every queued primitive carries its GL state
// (primitive type, texture and filters, blend mode, viewport). A primitive joins the newest run of the same
// state unless something queued after that run covers the same pixels; runs that touch disjoint pixels
// commute, so the picture is the one the draws give in their own order. Each flush draws all runs from one
// vertex upload.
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
    // The viewport (drawing coordinates, y down) for primitives queued from now on.
    void SetViewport(int x, int y, int width, int height);
    // Lines and points are as wide as this; the caller flushes before changing it.
    void SetLineWidth(float width) { lineWidth_ = width; }
    // Display pixels per drawing unit, for the scissor; the caller flushes before changing it.
    void SetPixelScale(double sx, double sy) { scaleX_ = sx, scaleY_ = sy, scissorKnown_ = false; }
    void Flush();
    void Discard();
    void Invalidate();
    // Makes GL's scissor the current viewport, for GL calls made outside the batch.
    void ApplyViewport();

private:
    struct State {
        GLenum prim = GL_TRIANGLES;
        GLuint texture = 0;
        int blend = 0;
        GLint mag = GL_NEAREST, min = GL_NEAREST;
        int vpX = 0, vpY = 0, vpW = 0, vpH = 0;
        bool operator==(const State&) const = default;
        bool SameViewport(const State& o) const {
            return vpX == o.vpX && vpY == o.vpY && vpW == o.vpW && vpH == o.vpH;
        }
        bool SameExceptViewport(const State& o) const {
            return prim == o.prim && texture == o.texture && blend == o.blend && mag == o.mag && min == o.min;
        }
    };
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // empty when x0 >= x1 or y0 >= y1
        bool Empty() const { return !(x0 < x1 && y0 < y1); }
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        void Add(const Box& o);
        bool Inside(const State& s) const {
            return x0 >= float(s.vpX) && y0 >= float(s.vpY) && x1 <= float(s.vpX + s.vpW) && y1 <= float(s.vpY + s.vpH);
        }
    };
    struct Run {
        State state;
        Box box;                  // all of it
        std::vector<Box> parts;   // its primitives', while there are not too many
        std::vector<Vertex2D> vertices;
        bool Overlaps(const Box& b) const;
        void Add(const Box& b);
    };

    void Place();   // moves the last reservation into its run
    // The pixels the vertices can touch, before the viewport clips them.
    Box Reach(const std::vector<Vertex2D>& vertices, const State& state) const;
    Box Clip(const Box& box, const State& state) const;
    float PixelSize() const;   // one display pixel in drawing units (the larger way)
    void Apply(const State& state);
    void ApplyScissor(int x, int y, int width, int height);

    std::vector<Run> runs_;   // runs_[0..used_) are queued; the rest keep their memory for the next frame
    size_t used_ = 0;
    std::vector<Vertex2D> pending_;
    State pendingState_;
    bool hasPending_ = false;
    State current_;   // viewport of new primitives
    float lineWidth_ = 1;
    double scaleX_ = 1, scaleY_ = 1;
    std::vector<Vertex2D> upload_;

    bool stateKnown_ = false;
    State applied_;
    bool scissorKnown_ = false;
    int appliedScissor_[4] = {0, 0, 0, 0};
};

}  // namespace plat
