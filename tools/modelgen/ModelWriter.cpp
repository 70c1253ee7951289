/*
 * Serializes a ModelDesc into a little-endian chunked byte string: a "QMDF" header holding a
 * version int, optional TEXS and BRUS chunks, then the root NODE with nested MESH, VRTS, TRIS,
 * ANIM, BONE, KEYS and child NODE chunks. Writer appends to one string. begin writes a tag and a
 * zero size placeholder and returns its offset; end later patches that size, so each begin must be
 * closed by its own end after all nested chunks. Ints and names that would spell a tag throw,
 * while floats are nudged by SafeFloat until they don't.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "ModelDesc.h"

namespace modelgen {

namespace {

// The header tag "QMDF" is not in this list, so SpellsTag never matches it.
constexpr const char* kTags[] = {"TEXS", "BRUS", "NODE", "ANIM", "MESH", "VRTS", "TRIS", "BONE", "KEYS"};

class Writer {
public:
    std::string out;

    void raw(const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }
    void i32(int32_t v) {
        unsigned char b[4];
        // Bytes are written least significant first. Negative values go through uint32_t, so -1
        // becomes FF FF FF FF.
        for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(uint32_t(v) >> (8 * i));
        // An int cannot be nudged without changing its meaning, so it is rejected instead.
        if (SpellsTag(reinterpret_cast<const char*>(b))) throw std::runtime_error("an int spells a chunk tag");
        raw(b, 4);
    }
    void f32(float f) {
        f = SafeFloat(f);
        uint32_t v;
        std::memcpy(&v, &f, 4);
        unsigned char b[4];
        for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
        raw(b, 4);
    }
    void str(const std::string& s) {
        // Only the first four bytes are compared. Names shorter than four bytes cannot match
        // because the terminator follows them.
        if (s.size() >= 4 && SpellsTag(s.c_str())) throw std::runtime_error("a name starts with a chunk tag: " + s);
        out += s;
        out += '\0';
    }
    size_t begin(const char* tag) {
        raw(tag, 4);
        // Example: beginning on an empty string puts the tag at 0..3 and the size field at 4..7.
        // After 12 content bytes, out.size() is 20 and end stores 20 - 4 - 4 = 12, which counts
        // the content only.
        const size_t at = out.size();
        raw("\0\0\0\0", 4);
        return at;
    }
    void end(size_t at) {
        const uint32_t size = uint32_t(out.size() - at - 4);
        for (int i = 0; i < 4; ++i) out[at + size_t(i)] = char(size >> (8 * i));
    }

    void node(const NodeDesc& n) {
        const size_t at = begin("NODE");
        str(n.name);
        f32(n.px), f32(n.py), f32(n.pz);
        f32(n.sx), f32(n.sy), f32(n.sz);
        f32(n.qw), f32(n.qx), f32(n.qy), f32(n.qz);
        if (n.hasMesh) mesh(n.mesh);
        if (n.animFrames >= 0) {
            const size_t a = begin("ANIM");
            // ANIM content is three values: 0, the frame count, and the float 30.
            i32(0), i32(n.animFrames), f32(30);
            end(a);
        }
        if (n.bone) {
            const size_t b = begin("BONE");
            for (const auto& [v, w] : n.weights) i32(v), f32(w);
            end(b);
            // KEYS is written only for bone nodes; keys on a non-bone node are ignored.
            if (!n.keys.empty()) {
                const size_t k = begin("KEYS");
                // keyFlags chooses the fields in every key. With 1 | 4, each key is the frame plus
                // 3 + 4 floats, 32 bytes.
                i32(n.keyFlags);
                for (const KeyDesc& key : n.keys) {
                    i32(key.frame);
                    if (n.keyFlags & 1) f32(key.px), f32(key.py), f32(key.pz);
                    if (n.keyFlags & 2) f32(key.sx), f32(key.sy), f32(key.sz);
                    if (n.keyFlags & 4) f32(key.qw), f32(key.qx), f32(key.qy), f32(key.qz);
                }
                end(k);
            }
        }
        for (const NodeDesc& c : n.children) node(c);
        end(at);
    }

    void mesh(const MeshDesc& m) {
        // MESH is closed right after its brush number, so VRTS and the TRIS chunks follow as its
        // siblings inside the NODE.
        size_t at = begin("MESH");
        i32(m.brush);
        end(at);
        at = begin("VRTS");
        // Bit 2 of the first value matches the four colour floats per vertex below: 8 floats per
        // vertex, or 12 with colours.
        i32(1 | (m.colours ? 2 : 0)), i32(1), i32(2);
        for (const VertexDesc& v : m.verts) {
            f32(v.x), f32(v.y), f32(v.z), f32(v.nx), f32(v.ny), f32(v.nz);
            if (m.colours) f32(v.r), f32(v.g), f32(v.b), f32(v.a);
            f32(v.u), f32(v.v);
        }
        end(at);
        // Each surface gets its own TRIS chunk, even one with no triangles.
        for (const SurfDesc& s : m.surfaces) {
            at = begin("TRIS");
            i32(s.brush);
            for (int i : s.tris) i32(i);
            end(at);
        }
    }
};

}  // namespace

int MeshDesc::triangles() const {
    int n = 0;
    // Integer division ignores a trailing incomplete triangle.
    for (const SurfDesc& s : surfaces) n += int(s.tris.size() / 3);
    return n;
}

bool SpellsTag(const char bytes[4]) {
    for (const char* t : kTags)
        if (std::memcmp(bytes, t, 4) == 0) return true;
    return false;
}

float SafeFloat(float f) {
    for (;;) {
        char b[4];
        std::memcpy(b, &f, 4);
        // The loop steps one unit in the last place upward and tests again, in case the new value
        // also spells a tag.
        if (!SpellsTag(b)) return f;
        f = std::nextafter(f, INFINITY);
    }
}

std::string WriteModel(const ModelDesc& model) {
    Writer w;
    w.raw("QMDF", 4);
    // head is the header's size field; it is patched last so the size covers every chunk after it.
    const size_t head = w.out.size();
    w.raw("\0\0\0\0", 4);
    w.i32(1);
    if (!model.textures.empty()) {
        const size_t at = w.begin("TEXS");
        for (const TexDesc& t : model.textures) {
            w.str(t.file);
            w.i32(t.flags), w.i32(t.blend);
            w.f32(t.u_pos), w.f32(t.v_pos), w.f32(t.u_scale), w.f32(t.v_scale), w.f32(t.rotation);
        }
        w.end(at);
    }
    if (!model.brushes.empty()) {
        size_t layers = 0;
        // Every brush writes exactly this many layer ints, padded with -1. With brushes {0} and
        // {}, layers is 1 and the second brush writes -1.
        for (const BrushDesc& b : model.brushes) layers = std::max(layers, b.textures.size());
        if (layers > 8) throw std::runtime_error("a brush has more than 8 layers");
        const size_t at = w.begin("BRUS");
        w.i32(int32_t(layers));
        for (const BrushDesc& b : model.brushes) {
            w.str(b.name);
            w.f32(b.red), w.f32(b.green), w.f32(b.blue), w.f32(b.alpha), w.f32(b.shine);
            w.i32(b.blend), w.i32(b.fx);
            for (size_t i = 0; i < layers; ++i) w.i32(i < b.textures.size() ? b.textures[i] : -1);
        }
        w.end(at);
    }
    w.node(model.root);
    // Closed after the root node so the header size includes the whole node tree.
    w.end(head);
    return w.out;
}

}  // namespace modelgen
