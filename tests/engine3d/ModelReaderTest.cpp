/*
 * Tests ModelReader::Parse by building model files byte by byte with the Bytes helper, or writing
 * them with the generator's models, and then checking the parsed QmdModel. The file-local Parse
 * helper runs every parse with the same file name, an empty folder and a resolver that returns
 * texture paths unchanged, and it checks the return value. The checks cover the header, how the
 * node tree becomes parent indices, how triangle runs become trimmed surfaces, brush layers,
 * textures, bone weights and keys. They also check how hostile, cut or mutated input is dropped
 * and counted in m.problems, and how output stays within the reader's MAX_* caps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "ModelBytes.h"
#include "ModelDesc.h"
#include "Models.h"
#include "engine3d/ModelReader.h"
#include "platform/Stream.h"

using namespace e3d;

namespace {

using e3d::test::Bytes;

// Returns the model even when parsing fails, so a caller can check that a rejected file leaves no
// nodes behind.
QmdModel Parse(const std::string& bytes, bool expectOk = true) {
    QmdModel m;
    // The resolver lambda returns its first argument unchanged, so any texture path the reader
    // keeps can be compared directly.
    EXPECT_EQ(ModelReader::Parse(bytes, "test.qmd", "", m, [](const std::string& p, const std::string&) { return p; }),
              expectOk);
    return m;
}

}  // namespace

TEST(ModelReaderTest, HeadersAndVersions) {
    struct Case {
        std::string bytes;
        bool ok;
    };
    // Versions 99 and -150 are accepted and 100 is rejected; an empty input and a file whose tag
    // is not the header's also fail. Even the accepted headers hold no nodes.
    const Case cases[] = {
        {Bytes().head().b, true},
        {"", false},
        {Bytes().head(99).b, true},
        {Bytes().head(100).b, false},
        {Bytes().head(-150).b, true},
        {Bytes().tag("QMDX").i(0).i(100).b, false},
    };
    for (const Case& c : cases) {
        const QmdModel m = Parse(c.bytes, c.ok);
        EXPECT_TRUE(m.nodes.empty());
        EXPECT_EQ(m.Root(), -1);
    }
}

TEST(ModelReaderTest, OneTriangleMeshAndTrimming) {
    Bytes b;
    // The mesh lists 20 vertices, but its one triangle uses only vertices 10, 11 and 12, so the
    // surface is trimmed to those three.
    b.head().node("Tri", 1, 2, 3).chunk("MESH").i(-1).close().verts(20);
    b.chunk("TRIS").i(-1).i(10).i(11).i(12).close().close();
    const QmdModel m = Parse(b.b);
    ASSERT_EQ(m.nodes.size(), 1u);
    const QmdNode& n = m.nodes[0];
    EXPECT_EQ(n.name, "Tri");
    EXPECT_EQ(n.kind, QmdNode::MESH);
    // The node was written at z = 3 and reads back at -3, the same z negation the round-trip test
    // checks for bones.
    EXPECT_EQ(n.pz, -3);
    EXPECT_TRUE(n.surfaces.at(0).needs_normals);
    ASSERT_EQ(n.surfaces.size(), 1u);
    const QmdSurface& s = n.surfaces[0];
    EXPECT_EQ(s.no_verts, 3);
    // Indices are stored relative to vmin: file vertices 10, 11 and 12 minus vmin 10 give 0, 1 and
    // 2.
    EXPECT_EQ(s.tris, (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(s.vmin, 10);
    EXPECT_EQ(s.vmax, 12);
    // The first kept coordinate belongs to file vertex 10, not vertex 0, which shows the trimming
    // moved the data and not only the indices.
    EXPECT_EQ(s.coords[0], 10.5f);
    // Without colours every vertex is black with alpha 0.
    EXPECT_EQ(s.col, std::vector<float>(12, 0.0f));
    EXPECT_EQ(m.Root(), 0);
}

TEST(ModelReaderTest, SurfacesByBrushAndNesting) {
    Bytes b;
    // Layer count 0, then two brush records; with no layers, no texture ids follow each record's
    // two trailing ints.
    b.head().chunk("BRUS").i(0).s("a").f(1).f(1).f(1).f(1).f(0).i(0).i(0).s("b").f(1).f(1).f(1).f(1).f(0).i(0).i(0).close();
    b.node("Root").chunk("MESH").i(-1).close().verts(6);
    // Brush 0 covers vertices 0 to 2 and brush 1 covers vertices 3 to 5.
    b.chunk("TRIS").i(0).i(0).i(1).i(2).close().chunk("TRIS").i(1).i(3).i(4).i(5).close();
    // This run repeats brush 1, so it is merged into the existing brush-1 surface rather than
    // starting a third one.
    b.chunk("TRIS").i(1).i(3).i(5).i(4).close();
    b.node("Child").chunk("MESH").i(-1).close().verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close().close();
    b.close();
    // A second top-level node after the root's end.
    b.node("Second").chunk("MESH").i(-1).close().verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close().close();
    const QmdModel m = Parse(b.b);
    ASSERT_EQ(m.nodes.size(), 3u);
    EXPECT_EQ(m.nodes[0].surfaces.size(), 2u);                 // brushes 0 and 1; the third run joins the second
    EXPECT_EQ(m.nodes[0].surfaces[1].no_tris(), 2);
    // The brush-1 surface starts at file vertex 3, the lowest vertex its triangles use.
    EXPECT_EQ(m.nodes[0].surfaces[1].vmin, 3);
    EXPECT_EQ(m.nodes[1].parent, 0);
    EXPECT_EQ(m.nodes[2].parent, -1);   // a second top-level node hangs under nothing
    EXPECT_EQ(m.nodes[2].level, 0);
}

// Node indices are Top 0, A 1 and B 2. The only difference between the two passes is one byte in
// A's declared size.
TEST(ModelReaderTest, SiblingOrChildByOneByte) {
    // The second node starts exactly at the end of the first's contents: a sibling; one byte earlier (the
    // first node's size counts one byte more): a child.
    for (int extra : {0, 1}) {
        Bytes b;
        b.head().node("Top");
        b.node("A").chunk("MESH").i(-1).close().verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close();
        // Records the position of A's size field while A is still open, before close() writes it.
        const size_t sizeAt = b.open.back();
        b.close();
        // Growing A's stored size by one makes B's header start inside A's extent, so B is read as
        // A's child.
        if (extra) {
            uint32_t size;
            std::memcpy(&size, &b.b[sizeAt], 4);
            size += 1;
            std::memcpy(&b.b[sizeAt], &size, 4);
        }
        b.node("B").chunk("MESH").i(-1).close().verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close().close();
        b.close();
        const QmdModel m = Parse(b.b);
        ASSERT_EQ(m.nodes.size(), 3u);
        EXPECT_EQ(m.nodes[2].parent, extra ? 1 : 0) << extra;
    }
}

TEST(ModelReaderTest, TexturesBrushesWeightsAndKeys) {
    Bytes b;
    // The single int 65537 is expected to read back as flags 1 and coords 1; the last float is an
    // angle in radians that reads back as 90 degrees.
    b.head().chunk("TEXS").s("skin.png").i(65537).i(2).f(0).f(0).f(1).f(1).f(1.5707964f).close();
    // Two layers, with texture ids 0 and -7; the out-of-range -7 is expected to become -1.
    b.chunk("BRUS").i(2).s("m").f(0.5f).f(0.25f).f(1).f(1).f(0).i(1).i(0).i(0).i(-7).close();
    b.node("Body").chunk("MESH").i(0).close().verts(20).chunk("TRIS").i(-1).i(10).i(11).i(12).close();
    // Ten animation frames; the key tests below rely on this frame count.
    b.chunk("ANIM").i(0).i(10).f(30).close();
    // Five bones on vertex 11 with weights 0.5, 0.2, 0.1, 0.1, 0.1; a zero weight is never stored.
    const float w[5] = {0.5f, 0.2f, 0.1f, 0.1f, 0.1f};
    for (int k = 0; k < 5; ++k) {
        // Each bone weights vertex 11 and gives vertex 12 weight 0, and that zero is never stored.
        b.node("Bone" + std::to_string(k + 1)).chunk("BONE").i(11).f(w[k]).i(12).f(0).close();
        if (k == 0) {
            // Position keys for frames 0 and 10. Frame 10 is kept, so the per-frame arrays cover
            // frames 0 through frames inclusive.
            b.chunk("KEYS").i(1).i(0).f(1).f(2).f(3).i(10).f(4).f(5).f(6).close();
            // Rotation keys for frame 0 and frame 11; frame 11 lies past the 10-frame animation
            // and is dropped as a problem.
            b.chunk("KEYS").i(4).i(0).f(0.5f).f(0.5f).f(0.5f).f(0.5f).i(11).f(1).f(0).f(0).f(0).close();
        }
        b.close();
    }
    b.close();
    const QmdModel m = Parse(b.b);
    ASSERT_EQ(m.textures.size(), 1u);
    EXPECT_EQ(m.textures[0].flags, 1);
    EXPECT_EQ(m.textures[0].coords, 1);
    EXPECT_NEAR(m.textures[0].angle, 90, 1e-4);
    EXPECT_EQ(m.textures[0].path, "skin.png");
    ASSERT_EQ(m.brushes.size(), 1u);
    EXPECT_EQ(m.brushes[0].tex[0], 0);
    EXPECT_EQ(m.brushes[0].tex[1], -1);
    const QmdNode& body = m.nodes[0];
    EXPECT_EQ(body.anim_frames, 10);
    ASSERT_EQ(body.anim_surfaces.size(), 1u);
    const QmdAnimSurface& a = body.anim_surfaces[0];
    const int expectBone[4] = {1, 2, 3, 4};
    const float expectWeight[4] = {0.5f, 0.2f, 0.1f, 0.1f};
    // Only four slots hold bones per vertex; slot k at index 1 (vertex 11 minus vmin 10) keeps the
    // first four bones, numbered from 1, and the fifth weight is dropped.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(a.bone[k][1], expectBone[k]);
        EXPECT_EQ(a.weight[k][1], expectWeight[k]);
        EXPECT_EQ(a.weight[k][2], 0);
    }
    ASSERT_EQ(body.bones.size(), 5u);
    const QmdNode& bone1 = m.nodes[size_t(body.bones[0])];
    EXPECT_EQ(bone1.kind, QmdNode::BONE);
    EXPECT_EQ(bone1.name, "Bone1");
    EXPECT_EQ(bone1.parent, 0);
    EXPECT_EQ(bone1.keys.frames, 10);
    // Flags 1 and 4 both land on frame 0 and are OR-ed into 5.
    EXPECT_EQ(bone1.keys.flags[0], 5);   // position and rotation OR-ed
    EXPECT_EQ(bone1.keys.pz[0], -3);
    // As with position z, the rotation's w and z are negated, so 0.5 reads back as -0.5.
    EXPECT_EQ(bone1.keys.qw[0], -0.5f);
    EXPECT_EQ(bone1.keys.qz[0], -0.5f);
    EXPECT_EQ(bone1.keys.flags[10], 1);
    EXPECT_EQ(bone1.keys.flags[5], 0);
    // Exactly one problem is expected: dropping the fifth bone weight is not counted, only the
    // out-of-range key is.
    EXPECT_EQ(m.problems, 1);   // the key for frame 11 of a 10-frame animation
}

TEST(ModelReaderTest, HostileItemsAreDroppedAndCounted) {
    struct Case {
        const char* name;
        std::string bytes;
        int nodes;
    };
    // Builds one mesh node with four vertices, lets the case add chunks, then closes the node.
    auto meshFile = [](const std::function<void(Bytes&)>& body) {
        Bytes b;
        b.head().node("M").chunk("MESH").i(-1).close().verts(4);
        body(b);
        b.close();
        return b.b;
    };
    std::string deep = Bytes().head().b;
    {
        Bytes b;
        b.head();
        // Nests 120 plain nodes, each inside the previous one, then closes them all.
        for (int k = 0; k < 120; ++k) b.node("n" + std::to_string(k));
        for (int k = 0; k < 120; ++k) b.close();
        deep = b.b;
    }
    // For each case, the comment under the case loop below lists what is checked. The first case
    // mixes a triangle that uses vertex 9 of 4 with a valid one, and only the valid triangle
    // survives.
    const Case cases[] = {
        {"triangle outside its vertices", meshFile([](Bytes& b) { b.chunk("TRIS").i(-1).i(0).i(1).i(9).i(0).i(1).i(2).close(); }), 1},
        {"missing brush", meshFile([](Bytes& b) { b.chunk("TRIS").i(99).i(0).i(1).i(2).close(); }), 1},
        {"too many frames", meshFile([](Bytes& b) { b.chunk("ANIM").i(0).i(200000).f(30).close(); }), 1},
        {"layers", Bytes().head().chunk("BRUS").i(9).s("x").close().b, 0},
        {"set size", Bytes().head().chunk("VRTS").i(0).i(1).i(4).f(1).close().b, 0},
        {"bone without mesh", Bytes().head().node("B").chunk("BONE").i(0).f(1).close().close().b, 0},
        {"keys without bone", Bytes().head().chunk("KEYS").i(1).i(0).f(1).f(2).f(3).close().b, 0},
        {"triangles without mesh", Bytes().head().chunk("TRIS").i(-1).i(0).i(0).i(0).close().b, 0},
        {"absolute texture", Bytes().head().chunk("TEXS").s("/etc/passwd").i(1).i(2).f(0).f(0).f(1).f(1).f(0).close().b, 0},
        {"climbing texture", Bytes().head().chunk("TEXS").s("a/../../x.png").i(1).i(2).f(0).f(0).f(1).f(1).f(0).close().b, 0},
        {"long string", Bytes().head().node(std::string(5000, 'n')).close().b, 0},
        {"deep nesting", deep, 0},
    };
    // A long vertex list, then many one-triangle runs each spanning all of it under alternating brushes:
    // each run would be a surface with its own copy of the whole list.
    std::string copies;
    {
        Bytes b;
        b.head().chunk("BRUS").i(0).s("b").f(1).f(1).f(1).f(1).f(0).i(1).i(0).close();
        b.node("M").chunk("MESH").i(-1).close().verts(5000);
        // Runs alternate between brushes -1 and 0, so none of them merge. Each of the 400 runs
        // spans vertices 0 to 4999, which would come to 2,000,000 stored vertices.
        for (int k = 0; k < 400; ++k) b.chunk("TRIS").i(k % 2 ? 0 : -1).i(0).i(2500).i(4999).close();
        b.close();
        copies = b.b;
    }
    {
        const QmdModel m = Parse(copies);
        EXPECT_GE(m.problems, 1);
        size_t held = 0;
        for (const QmdSurface& s : m.nodes.at(0).surfaces) held += size_t(s.no_verts);
        // The total is capped at the larger of the file size and 2^18 = 262144 vertices. At 5000
        // vertices per surface that allows about 52 surfaces, so the floor of 50 surfaces (250000)
        // still fits.
        EXPECT_LE(held, std::max<size_t>(copies.size(), 1u << 18));
        EXPECT_GE(held, 5000u * 50);   // the runs within the budget still load
    }
    // Every case must count at least one problem, stay within max(expected, 100) nodes, keep names
    // within MAX_STRING and keep no texture path.
    for (const Case& c : cases) {
        const QmdModel m = Parse(c.bytes);
        EXPECT_GE(m.problems, 1) << c.name;
        EXPECT_LE(int(m.nodes.size()), std::max(c.nodes, 100)) << c.name;
        for (const QmdNode& n : m.nodes) EXPECT_LE(n.name.size(), ModelReader::MAX_STRING) << c.name;
        for (const QmdTexture& t : m.textures) EXPECT_TRUE(t.path.empty()) << c.name;
    }
    // The file's triangle that is out of range is dropped, but the valid one that follows it in
    // the same run still loads.
    EXPECT_EQ(Parse(cases[0].bytes).nodes[0].surfaces[0].no_tris(), 1);
}

TEST(ModelReaderTest, JoinsTextureNamesToTheModelsFolder) {
    EXPECT_EQ(ModelReader::JoinTexturePath("Media/Models", "tex.png"), "Media/Models/tex.png");
    // Backslashes in the texture name are turned into forward slashes.
    EXPECT_EQ(ModelReader::JoinTexturePath("Media/Models", "Sub\\tex.png"), "Media/Models/Sub/tex.png");
    // With an empty folder the name is returned alone, with no leading slash.
    EXPECT_EQ(ModelReader::JoinTexturePath("", "tex.png"), "tex.png");
    // A ".." path step, a leading slash or a drive prefix all give an empty result, which callers
    // read as no texture.
    EXPECT_EQ(ModelReader::JoinTexturePath("M", "../tex.png"), "");
    EXPECT_EQ(ModelReader::JoinTexturePath("M", "/abs.png"), "");
    EXPECT_EQ(ModelReader::JoinTexturePath("M", "C:/abs.png"), "");
    // Two dots inside a name are kept; only the ones shown above as a separate path step are
    // rejected.
    EXPECT_EQ(ModelReader::JoinTexturePath("M", "a..b.png"), "M/a..b.png");
}

// Models made with the generator's library come back exactly: tree, surfaces, brushes, textures,
// weights and keys (converted into the engine's frame).
TEST(ModelReaderTest, GeneratedModelsRoundTrip) {
    using namespace modelgen;
    for (const NamedModel& nm : AllModels()) {
        SCOPED_TRACE(nm.path);
        const std::string bytes = WriteModel(nm.model);
        const QmdModel m = Parse(bytes);
        EXPECT_EQ(m.problems, 0);
        ASSERT_EQ(m.textures.size(), nm.model.textures.size());
        for (size_t i = 0; i < m.textures.size(); ++i) EXPECT_EQ(m.textures[i].file, nm.model.textures[i].file);
        ASSERT_EQ(m.brushes.size(), nm.model.brushes.size());
        for (size_t i = 0; i < m.brushes.size(); ++i) {
            EXPECT_EQ(m.brushes[i].name, nm.model.brushes[i].name);
            EXPECT_EQ(m.brushes[i].red, nm.model.brushes[i].red);
            for (size_t k = 0; k < nm.model.brushes[i].textures.size(); ++k)
                EXPECT_EQ(m.brushes[i].tex[k], nm.model.brushes[i].textures[k]);
        }
        ASSERT_EQ(m.Root(), 0);
        const QmdNode& root = m.nodes[0];
        const MeshDesc& md = nm.model.root.mesh;
        EXPECT_EQ(root.name, nm.model.root.name);
        ASSERT_EQ(root.surfaces.size(), md.surfaces.size());
        for (size_t si = 0; si < md.surfaces.size(); ++si) {
            const QmdSurface& s = root.surfaces[si];
            const SurfDesc& sd = md.surfaces[si];
            ASSERT_EQ(s.tris.size(), sd.tris.size());
            for (size_t k = 0; k < sd.tris.size(); ++k) {
                // Adding vmin back to the surface-relative index must give the generator's
                // original vertex index.
                ASSERT_EQ(int(s.tris[k]) + s.vmin, sd.tris[k]);
                const VertexDesc& v = md.verts[size_t(sd.tris[k])];
                const size_t i = s.tris[k];
                // Vertex coordinates are compared without negation, unlike bone positions and
                // rotations below.
                ASSERT_EQ(s.coords[3 * i], SafeFloat(v.x));
                ASSERT_EQ(s.coords[3 * i + 2], SafeFloat(v.z));
                ASSERT_EQ(s.norm[3 * i + 1], SafeFloat(v.ny));
                ASSERT_EQ(s.tex0[2 * i + 1], SafeFloat(v.v));
            }
        }
        // Bones: same names in the file's depth-first order, keys converted.
        std::vector<const NodeDesc*> bones;
        // Collects bone descriptions in depth-first pre-order, the order the reader is expected to
        // list them in root.bones.
        std::function<void(const NodeDesc&)> walk = [&](const NodeDesc& n) {
            if (n.bone) bones.push_back(&n);
            for (const NodeDesc& c : n.children) walk(c);
        };
        walk(nm.model.root);
        ASSERT_EQ(root.bones.size(), bones.size());
        for (size_t k = 0; k < bones.size(); ++k) {
            const QmdNode& b = m.nodes[size_t(root.bones[k])];
            EXPECT_EQ(b.name, bones[k]->name);
            // Bone position z and key w are negated on reading; key y is not.
            EXPECT_EQ(b.pz, -SafeFloat(bones[k]->pz));
            ASSERT_EQ(b.keys.frames, nm.model.root.animFrames);
            for (const KeyDesc& key : bones[k]->keys) {
                const size_t f = size_t(key.frame);
                ASSERT_EQ(b.keys.flags[f], bones[k]->keyFlags);
                ASSERT_EQ(b.keys.pz[f], -SafeFloat(key.pz));
                ASSERT_EQ(b.keys.qw[f], -SafeFloat(key.qw));
                ASSERT_EQ(b.keys.qy[f], SafeFloat(key.qy));
            }
            for (const auto& [v, w] : bones[k]->weights) {
                for (const QmdAnimSurface& a : root.anim_surfaces) {
                    // A vertex belongs to an animated surface only when it lies within that
                    // surface's inclusive vmin..vmax range. Slot 0 of that surface must then hold
                    // this bone's number and weight.
                    if (v < a.vmin || v > a.vmax) continue;
                    ASSERT_EQ(a.bone[0][size_t(v - a.vmin)], b.bone_number);
                    ASSERT_EQ(a.weight[0][size_t(v - a.vmin)], w);
                }
            }
        }
    }
}

TEST(ModelReaderTest, GeneratedFilesKeepTheirPromises) {
    using namespace modelgen;
    const ModelDesc athlete = Athlete();
    EXPECT_GE(athlete.root.mesh.triangles(), 2000);
    EXPECT_LE(athlete.root.mesh.triangles(), 4000);
    EXPECT_EQ(BoneNames().size(), 24u);
    EXPECT_EQ(BoneNames()[0], "Base HumanPelvis");
    // The model's height is the span of vertex y values, expected to be 180 give or take 10.
    float top = -1e9f, bottom = 1e9f;
    for (const VertexDesc& v : athlete.root.mesh.verts) top = std::max(top, v.y), bottom = std::min(bottom, v.y);
    EXPECT_NEAR(top - bottom, 180, 10);
    // Every record start is safe: no float of the file spells a chunk tag, and every chunk's size is exact
    // (the reader found no problem above, and the sizes close on the file's end).
    for (const NamedModel& nm : AllModels()) {
        const std::string bytes = WriteModel(nm.model);
        uint32_t size;
        // Bytes 4 to 7 hold the size of the outer chunk, which must equal the whole file minus its
        // 8-byte tag and size.
        std::memcpy(&size, &bytes[4], 4);
        EXPECT_EQ(size, bytes.size() - 8) << nm.path;
        // A second write must give identical bytes.
        EXPECT_EQ(WriteModel(nm.model), bytes) << nm.path;   // the same bytes every time
    }
    const ModelDesc serve = AthleteSequence("serve");
    EXPECT_GE(serve.root.animFrames, 77);
}

// Every cut of a small model and thousands of seeded mutations load without harm, in bounded memory.
TEST(ModelReaderTest, TruncationsAndMutationsLoadSafely) {
    const std::string ball = modelgen::WriteModel(modelgen::Ball());
    // Checks every prefix length up to 400 bytes, then every 37th length up to the full size; the
    // result is ignored, only a clean return counts.
    for (size_t n = 0; n <= ball.size(); n += (n < 400 ? 1 : 37)) {
        QmdModel m;
        // The resolver returns an empty path, so no texture is kept.
        ModelReader::Parse(ball.substr(0, n), "cut", "", m, [](const std::string&, const std::string&) { return ""; });
    }
    const std::string seq = modelgen::WriteModel(modelgen::AthleteSequence("running"));
    // A fixed seed makes a failing iteration reproducible by its index.
    std::mt19937 rng(1234);
    for (int iter = 0; iter < 1500; ++iter) {
        std::string bytes = (iter % 2) ? ball : seq;
        // Applies 1 to 8 edits per copy, alternating between the small ball model and the animated
        // sequence.
        const int flips = 1 + int(rng() % 8);
        for (int k = 0; k < flips; ++k) {
            const size_t at = rng() % bytes.size();
            switch (rng() % 3) {
                case 0: bytes[at] = char(rng()); break;
                case 1: bytes[at] = char(0xFF); break;
                // Writes a node tag at a random place, cut short at the end of the buffer, so a
                // bogus chunk begins mid-record.
                default: std::memcpy(&bytes[at], "NODE", std::min<size_t>(4, bytes.size() - at)); break;
            }
        }
        QmdModel m;
        ModelReader::Parse(bytes, "mutated", "", m, [](const std::string&, const std::string&) { return ""; });
        size_t held = 0;
        for (const QmdNode& node : m.nodes) {
            // A rough count of stored elements: 11 per keyed frame, each surface's coords and
            // indices, and for animated surfaces coords plus 8 per vertex for the bone and weight
            // slots.
            held += node.keys.flags.size() * 11;
            for (const QmdSurface& s : node.surfaces) held += s.coords.size() + s.tris.size();
            for (const QmdAnimSurface& a : node.anim_surfaces) held += a.coords.size() + a.bone[0].size() * 8;
        }
        // Allowed memory grows with input size: max(64 × size, 4 MiB) plus 16 × size.
        ASSERT_LE(held, std::max<size_t>(bytes.size() * 64, 4u << 20) + bytes.size() * 16) << iter;
    }
}

// Surfaces the vertex budget drops keep no vertex range, so weights on their former vertices land nowhere
// (under the sanitizer, a write past a dropped surface's weight arrays fails here).
TEST(ModelReaderTest, WeightsNeverReachDroppedSurfaces) {
    const QmdModel m = Parse(e3d::test::DroppedSurfacesThenWeights());
    EXPECT_GE(m.problems, 1);
    ASSERT_FALSE(m.nodes.empty());
    const QmdNode& mesh = m.nodes[0];
    // Animated surfaces run parallel to surfaces, index for index.
    ASSERT_EQ(mesh.anim_surfaces.size(), mesh.surfaces.size());
    int kept = 0, dropped = 0;
    for (size_t k = 0; k < mesh.surfaces.size(); ++k) {
        const QmdSurface& s = mesh.surfaces[k];
        const QmdAnimSurface& a = mesh.anim_surfaces[k];
        if (s.no_verts == 0) {
            ++dropped;
            // A dropped surface keeps vmin greater than vmax, so no vertex can fall inside its
            // inclusive range.
            EXPECT_GT(s.vmin, s.vmax) << k;
            EXPECT_EQ(a.weight[0], std::vector<float>(1, 0.0f)) << k;
        } else {
            ++kept;
            // On kept surfaces, vertex slot 5 carries bone 1 at full weight.
            EXPECT_EQ(a.bone[0].at(5), 1) << k;
            EXPECT_EQ(a.weight[0].at(5), 1.0f) << k;
        }
    }
    EXPECT_GE(kept, 10);
    EXPECT_GE(dropped, 1);
}

TEST(ModelReaderTest, BrushLayerCounts) {
    struct Case {
        int layers;
        int brushes;
        int noTexs;
    };
    // Each case lists the layer count, the brushes expected and the no_texs expected: a negative
    // count is kept as is and reads no ids, and 9 drops the whole chunk.
    const Case cases[] = {{-3, 2, -3}, {0, 2, 0}, {1, 2, 1}, {9, 0, 0}};
    for (const Case& c : cases) {
        Bytes b;
        b.head().chunk("TEXS").s("t.png").i(0).i(2).f(0).f(0).f(1).f(1).f(0).close();
        b.chunk("BRUS").i(c.layers);
        for (int k = 0; k < 2; ++k) {
            b.s("b" + std::to_string(k)).f(0.5f).f(1).f(1).f(1).f(0).i(0).i(0);
            // Writes one texture id per layer; for a negative layer count the loop writes none.
            for (int l = 0; l < c.layers; ++l) b.i(0);
        }
        b.close();
        const QmdModel m = Parse(b.b);
        ASSERT_EQ(int(m.brushes.size()), c.brushes) << c.layers;
        for (const QmdBrush& br : m.brushes) {
            EXPECT_EQ(br.no_texs, c.noTexs) << c.layers;
            EXPECT_EQ(br.red, 0.5f) << c.layers;
            // Only with at least one layer does the brush get texture 0; otherwise slot 0 stays
            // -1.
            EXPECT_EQ(br.tex[0], c.layers >= 1 ? 0 : -1) << c.layers;
        }
        if (c.brushes) {
            EXPECT_EQ(m.brushes[1].name, "b1") << c.layers;
        }
    }
}

// Which entity each node hangs under: the entity made last when a node opens a level deeper, the chain of
// last children when it climbs back; none at the top level, nor inside nodes that made no entity.
TEST(ModelReaderTest, ParentsFollowTheEntityMadeLast) {
    // Opens a mesh node and leaves it open, so the case decides where it closes.
    auto mesh = [](Bytes& b, const std::string& name) { b.node(name).chunk("MESH").i(-1).close(); };
    struct Case {
        const char* name;
        std::function<void(Bytes&)> build;
        std::vector<std::string> names;
        std::vector<int> parents;
    };
    const Case cases[] = {
        {"second top-level node",
         [&](Bytes& b) { mesh(b, "R"); b.close(); mesh(b, "S"); b.close(); },
         {"R", "S"}, {-1, -1}},
        {"bone of a second top-level node",
         [&](Bytes& b) {
             mesh(b, "R");
             b.close();
             b.node("T").chunk("BONE").i(0).f(1).close();
             b.close();
         },
         {"R", "T"}, {-1, -1}},
        {"keys-only node's child",
         [&](Bytes& b) {
             mesh(b, "R");
             mesh(b, "A"); mesh(b, "A1"); b.close(); b.close();
             // K holds only keys and makes no entity, so it is absent from the expected names, and
             // its child K1 hangs under A1, the entity made last.
             b.node("K").chunk("KEYS").i(1).close();
             mesh(b, "K1"); b.close();
             b.close();
             b.close();
         },
         {"R", "A", "A1", "K1"}, {-1, 0, 1, 2}},
        {"leading keys-only node",
         [&](Bytes& b) {
             // A keys-only node at the top level adds no entity, so its children get parent -1
             // too.
             b.node("K").chunk("KEYS").i(1).close();
             mesh(b, "C1"); b.close();
             mesh(b, "C2"); b.close();
             b.close();
         },
         {"C1", "C2"}, {-1, -1}},
        {"climbing back two levels",
         [&](Bytes& b) {
             mesh(b, "R");
             // After A11 and A1 close, A2 climbs back two levels and hangs under A, index 1.
             mesh(b, "A"); mesh(b, "A1"); mesh(b, "A11"); b.close(); b.close();
             mesh(b, "A2"); b.close(); b.close();
             b.close();
         },
         {"R", "A", "A1", "A11", "A2"}, {-1, 0, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        Bytes b;
        b.head();
        c.build(b);
        const QmdModel m = Parse(b.b);
        ASSERT_EQ(m.nodes.size(), c.names.size()) << c.name;
        for (size_t k = 0; k < m.nodes.size(); ++k) {
            EXPECT_EQ(m.nodes[k].name, c.names[k]) << c.name;
            EXPECT_EQ(m.nodes[k].parent, c.parents[k]) << c.name << " " << k;
        }
    }
}

TEST(ModelReaderTest, MeshBeforeAnyNodeTakesZeroValues) {
    Bytes b;
    b.head().chunk("MESH").i(-1).close();
    const QmdModel m = Parse(b.b);
    ASSERT_EQ(m.nodes.size(), 1u);
    const QmdNode& n = m.nodes[0];
    EXPECT_EQ(n.name, "");
    // Even the scale and w components are 0 rather than 1 when no node supplied them.
    for (float v : {n.px, n.py, n.pz, n.sx, n.sy, n.sz, n.qw, n.qx, n.qy, n.qz}) EXPECT_EQ(v, 0.0f);
}

// The vertex header as read: counts of 0 or less are none, sets past the second are read and dropped, and
// u, v, w are one carried set of values across sets, records and chunks.
TEST(ModelReaderTest, VertexTextureSets) {
    struct Case {
        const char* name;
        int sets, size;
        std::vector<float> values;   // per record after x, y, z
        float tex0[2], tex1[2];      // of the second record
    };
    const Case cases[] = {
        {"two sets of two", 2, 2, {1, 2, 3, 4}, {1, 2}, {3, 4}},
        {"third set read and dropped", 3, 2, {1, 2, 3, 4, 5, 6}, {1, 2}, {3, 4}},
        {"one value per set carries v", 2, 1, {7, 8}, {7, 6}, {8, 6}},
        {"no values passes the carried ones", 2, 0, {}, {5, 6}, {5, 6}},
        {"negative sets are none", -2, 2, {}, {0, 0}, {0, 0}},
        {"negative size is none", 2, -1, {}, {5, 6}, {5, 6}},
        {"no sets gives 0, 0", 0, 0, {}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        Bytes b;
        // A first list leaves u, v carried at 5, 6.
        b.head().node("M").chunk("MESH").i(-1).close();
        // Flags 0, one set of two values, then one vertex whose u and v are 5 and 6; these are the
        // carried values.
        b.chunk("VRTS").i(0).i(1).i(2).f(0).f(0).f(0).f(5).f(6).close();
        b.chunk("VRTS").i(0).i(c.sets).i(c.size);
        for (int r = 0; r < 3; ++r) {
            b.f(float(r)).f(0).f(0);
            // Only record 1 carries the case's values; records 0 and 2 are filled with 9s and are
            // not checked.
            for (float v : c.values) b.f(r == 1 ? v : (c.values.empty() ? 0 : 9));
        }
        b.close().chunk("TRIS").i(-1).i(0).i(1).i(2).close().close();
        const QmdModel m = Parse(b.b);
        ASSERT_EQ(m.nodes.size(), 1u) << c.name;
        ASSERT_EQ(m.nodes[0].surfaces.size(), 1u) << c.name;
        const QmdSurface& s = m.nodes[0].surfaces[0];
        ASSERT_EQ(s.no_verts, 3) << c.name;
        // Index 2 and 3 are record 1's u and v, two floats per vertex.
        EXPECT_EQ(s.tex0[2], c.tex0[0]) << c.name;
        EXPECT_EQ(s.tex0[3], c.tex0[1]) << c.name;
        EXPECT_EQ(s.tex1[2], c.tex1[0]) << c.name;
        EXPECT_EQ(s.tex1[3], c.tex1[1]) << c.name;
    }
}

// A file whose chunks make more meshes than any model needs stops making them.
TEST(ModelReaderTest, EntitiesPerFileAreBounded) {
    Bytes b;
    b.head().node("R");
    // Every extra MESH chunk tries to make another entity in the same node.
    for (int k = 0; k < ModelReader::MAX_ENTITIES + 500; ++k) b.chunk("MESH").i(-1).close();
    b.verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close();
    b.close();
    const QmdModel m = Parse(b.b);
    // Exactly MAX_ENTITIES entities are made, and each of the 500 chunks past the cap adds at
    // least one problem.
    EXPECT_EQ(int(m.nodes.size()), ModelReader::MAX_ENTITIES);
    EXPECT_GE(m.problems, 500);
    for (const QmdNode& n : m.nodes) EXPECT_TRUE(n.surfaces.empty());   // triangles after the cap land nowhere
}

// Texture and brush records, and the vertices of all meshes of a file together, stop at what the game can
// use; what follows the dropped records still reads.
TEST(ModelReaderTest, TexturesBrushesAndVerticesAreBounded) {
    // Each mesh written by meshOver uses one triangle on vertices a, a + 1 and c, so c decides how
    // much of its list a surface spans.
    constexpr int kList = 65536;   // one surface's worth of vertices
    auto texture = [](Bytes& b, int k) { b.s("t" + std::to_string(k) + ".png").i(0).i(2).f(0).f(0).f(1).f(1).f(0); };
    // Brush texture ids cycle through the four textures, so every id stays valid.
    auto brush = [](Bytes& b, int k) { b.s("b" + std::to_string(k)).f(1).f(1).f(1).f(1).f(0).i(0).i(0).i(k % 4); };
    auto meshOver = [](Bytes& b, const std::string& name, int verts, int a, int c) {
        b.node(name).chunk("MESH").i(-1).close().verts(verts).chunk("TRIS").i(-1).i(a).i(a + 1).i(c).close().close();
    };
    struct Case {
        const char* name;
        std::function<void(Bytes&)> build;
        size_t textures, brushes;
        int64_t vertices;   // of all surfaces together
    };
    const Case cases[] = {
        {"texture records",
         [&](Bytes& b) {
             b.chunk("TEXS");
             for (int k = 0; k < ModelReader::MAX_TEXTURES + 40; ++k) texture(b, k);
             b.close();
             meshOver(b, "M", 3, 0, 2);
         },
         size_t(ModelReader::MAX_TEXTURES), 0, 3},
        {"brush records",
         [&](Bytes& b) {
             b.chunk("TEXS");
             for (int k = 0; k < 4; ++k) texture(b, k);
             b.close().chunk("BRUS").i(1);
             for (int k = 0; k < ModelReader::MAX_BRUSHES + 40; ++k) brush(b, k);
             b.close();
             meshOver(b, "M", 3, 0, 2);
         },
         4, size_t(ModelReader::MAX_BRUSHES), 3},
        {"vertices of all meshes together",
         [&](Bytes& b) {
             b.node("Root");
             // Adds whole 65536-vertex meshes until more than MAX_VERTICES vertices are written;
             // the surfaces kept together hold exactly MAX_VERTICES.
             for (int k = 0; k * kList <= ModelReader::MAX_VERTICES; ++k)
                 meshOver(b, "M" + std::to_string(k), kList, 0, kList - 1);
             b.close();
         },
         0, 0, ModelReader::MAX_VERTICES},
        {"one vertex list keeps its head",
         [&](Bytes& b) {
             const int n = ModelReader::MAX_VERTICES;
             // The triangle uses vertices past the kept head of the list, so its surface holds no
             // vertices and the expected total is 0.
             meshOver(b, "M", n + 100, n + 10, n + 12);
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        Bytes b;
        b.head();
        c.build(b);
        const QmdModel m = Parse(b.b);
        EXPECT_GE(m.problems, 1) << c.name;
        EXPECT_EQ(m.textures.size(), c.textures) << c.name;
        EXPECT_EQ(m.brushes.size(), c.brushes) << c.name;
        if (!m.brushes.empty()) {
            // The last brush kept is number MAX_BRUSHES - 1, so the records at the front are the
            // ones kept.
            EXPECT_EQ(m.brushes.back().name, "b" + std::to_string(ModelReader::MAX_BRUSHES - 1)) << c.name;
        }
        int64_t vertices = 0;
        for (const QmdNode& n : m.nodes)
            for (const QmdSurface& s : n.surfaces) vertices += s.no_verts;
        EXPECT_EQ(vertices, c.vertices) << c.name;
        ASSERT_FALSE(m.nodes.empty()) << c.name;
        // A mesh written after the capped records must still be read into a surface.
        EXPECT_FALSE(m.nodes.back().surfaces.empty()) << c.name;   // the chunks after the records
    }
}

// The game's model files were written by the generator program, built optimised and apart from this test;
// this build of the generator's code must write the same bytes, and nothing in them may depend on what the
// compiler chooses (such as the order in which a call's arguments are evaluated).
TEST(ModelReaderTest, GeneratorWritesTheSameBytesInEveryBuild) {
    using namespace modelgen;
    for (const NamedModel& nm : AllModels()) {
        std::string built;
        // Loads the stored model file from the data folder; the path is the data root plus the
        // model's relative path.
        ASSERT_TRUE(plat::LoadBytes(std::string(CV_DATA_ROOT_DIR) + nm.path, built)) << nm.path;
        // EXPECT_TRUE on the comparison reports only the path on a mismatch, instead of printing
        // both byte strings.
        EXPECT_TRUE(WriteModel(nm.model) == built) << nm.path;
    }
    // The sequence files' token triangle numbers its corners in the order they are written.
    const ModelDesc serve = AthleteSequence("serve");
    ASSERT_FALSE(serve.root.mesh.surfaces.empty());
    EXPECT_EQ(serve.root.mesh.surfaces[0].tris, (std::vector<int>{0, 1, 2}));
}
