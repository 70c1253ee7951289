#pragma once
// Hand-made model file bytes for the reader's tests, and the hostile files they are built into (the model
// fuzz target's seed corpus is written from the same functions).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace e3d::test {

struct Bytes {
    std::string b;
    Bytes& tag(const char* t) { b.append(t, 4); return *this; }
    Bytes& i(int32_t v) {
        for (int k = 0; k < 4; ++k) b += char(uint32_t(v) >> (8 * k));
        return *this;
    }
    Bytes& f(float v) {
        int32_t x;
        std::memcpy(&x, &v, 4);
        return i(x);
    }
    Bytes& s(const std::string& t) { b += t; b += '\0'; return *this; }
    Bytes& head(int version = 0) { return tag("QMDF").i(0).i(version); }
    // Opens a chunk; close() patches its size.
    std::vector<size_t> open;
    Bytes& chunk(const char* t) { tag(t); open.push_back(b.size()); return i(0); }
    Bytes& close() {
        const size_t at = open.back();
        open.pop_back();
        const uint32_t size = uint32_t(b.size() - at - 4);
        for (int k = 0; k < 4; ++k) b[at + size_t(k)] = char(size >> (8 * k));
        return *this;
    }
    Bytes& node(const std::string& name, float x = 0, float y = 0, float z = 0) {
        chunk("NODE").s(name).f(x).f(y).f(z).f(1).f(1).f(1).f(1).f(0).f(0).f(0);
        return *this;
    }
    // count vertices at (k, 0, 0), no normals, no sets.
    Bytes& verts(int count) {
        chunk("VRTS").i(0).i(0).i(0);
        for (int k = 0; k < count; ++k) f(float(k) + 0.5f).f(0).f(0);
        return close();
    }
};

// One long vertex list and many triangle runs, alternating two brushes, each spanning the whole list: the
// vertex budget drops the last runs' surfaces. Then an animation and a bone weighting vertex 5, which lies
// inside every dropped surface's former range.
inline std::string DroppedSurfacesThenWeights() {
    Bytes b;
    b.head().chunk("BRUS").i(0).s("a").f(1).f(1).f(1).f(1).f(0).i(0).i(0);
    b.s("b").f(1).f(1).f(1).f(1).f(0).i(0).i(0).close();
    b.node("M").chunk("MESH").i(-1).close().verts(13000);
    for (int k = 0; k < 24; ++k) b.chunk("TRIS").i(k % 2).i(0).i(6500).i(12999).close();
    b.chunk("ANIM").i(0).i(10).f(30).close();
    b.node("Bone").chunk("BONE").i(5).f(1).close().close();
    return b.close().b;
}

}  // namespace e3d::test
