// The ball, the ball machine, the stadium and the crowd.
#include <cmath>

#include "Models.h"
#include "Shapes.h"

namespace modelgen {

namespace {

constexpr float kPi = 3.14159265f;
// Ball sequence: frames 1..80 two bounces (ground contact at 16..18 and 33..35), 81..137 the toss.
constexpr int BALL_FRAMES = 137;
// The copy stands at the server's feet (its origin on the court); the bounce falls from the free hand, on the
// player's left (+x) and in front (-z), clear of the body so it can be seen.
constexpr float BALL_DROP = 100;         // height of the ball's bottom above the ground at the bounce's top
constexpr float BOUNCE_SIDE = 24;        // under the left hand
constexpr float BOUNCE_FORWARD = -36;    // in front of the feet
constexpr float TOSS_TOP = 320;          // highest point of the toss above the player's origin
constexpr float TOSS_END = 290;          // the toss ends where the served ball is struck, above the origin
constexpr float TOSS_SIDE = 10;          // the toss drifts over the head...
constexpr float TOSS_FORWARD = -20;      // ...and stays in front of the player (-z)
// Ball machine: about 150 tall, the mouth facing -z.
constexpr float EMITTER_HEIGHT = 150;
constexpr float EMITTER_MOUTH_Y = 130, EMITTER_MOUTH_Z = -45;
// Stadium: walls around the 8,000-unit surround, stands rising behind them.
constexpr float SURROUND = 4000;         // half width of the surround
constexpr float WALL_HEIGHT = 300;
constexpr float STAND_DEPTH = 2400, STAND_RISE = 1400;
constexpr int STAND_ROWS = 12;
constexpr float ROW_HEIGHT = STAND_RISE / STAND_ROWS, ROW_DEPTH = STAND_DEPTH / STAND_ROWS;

MeshDesc& AddMesh(NodeDesc& n) {
    n.hasMesh = true;
    n.mesh.surfaces.emplace_back();
    return n.mesh;
}

// Height of the ball above the ground for a frame of the bounce sequence (1..80): falls from BALL_DROP,
// touches at 16..18 and 33..35, then settles back up to the hand.
float BounceHeight(int f) {
    auto arc = [](float t, float h) { return h * (1 - t * t); };   // t -1..1 over one flight
    if (f <= 16) return arc(float(f - 1) / 15.0f, BALL_DROP) * 1.0f;   // from the top (t = 0) down to 0 at 16
    if (f <= 18) return 0;
    if (f <= 33) return arc((float(f - 18) - 7.5f) / 7.5f, BALL_DROP * 0.55f);
    if (f <= 35) return 0;
    return BALL_DROP * std::sin(float(f - 35) / 45.0f * kPi / 2);
}

}  // namespace

ModelDesc Ball() {
    ModelDesc m;
    m.textures.push_back({"ball-tex.png"});
    m.brushes.push_back({"ball", 1, 1, 1, 1, 0.3f, 1, 0, {0}});
    m.root.name = "Ball";
    MeshDesc& mesh = AddMesh(m.root);
    mesh.surfaces[0].brush = 0;
    m.root.animFrames = BALL_FRAMES;
    NodeDesc bone;
    bone.name = "Ball";
    bone.bone = true;
    ShapeBuilder b(mesh, 0);
    b.setBone(&bone.weights);
    // The mesh is centred on the bone; the keys carry it.
    b.sphere({0, 0, 0}, BALL_SIZE, 16, 10);
    bone.keyFlags = 1 | 4;
    for (int f = 0; f <= BALL_FRAMES; ++f) {
        KeyDesc k;
        k.frame = f;
        // Heights are of the ball's bottom above the ground; its centre lies a ball size higher.
        float h, x = BOUNCE_SIDE, z = BOUNCE_FORWARD;
        if (f == 0) {
            h = BALL_DROP;
        } else if (f <= 80) {
            h = BounceHeight(f);
        } else {
            const float t = float(f - 81) / float(BALL_FRAMES - 81);   // 0..1 over the toss
            const float up = std::sin(t * kPi * 0.82f) / std::sin(0.82f * kPi / 2);
            h = BALL_DROP + (TOSS_TOP - BALL_DROP) * std::min(1.0f, up);
            if (t > 0.5f) h = TOSS_TOP + (TOSS_END - TOSS_TOP) * (t - 0.5f) * 2;
            x = BOUNCE_SIDE + (TOSS_SIDE - BOUNCE_SIDE) * t;
            z = BOUNCE_FORWARD + (TOSS_FORWARD - BOUNCE_FORWARD) * t;
        }
        k.px = x, k.py = h + BALL_SIZE, k.pz = z;
        const float spin = float(f) * 0.2f;
        k.qw = std::cos(spin / 2), k.qx = std::sin(spin / 2);
        bone.keys.push_back(k);
    }
    m.root.children.push_back(std::move(bone));
    return m;
}

ModelDesc Emitter() {
    ModelDesc m;
    m.brushes.push_back({"machine body", 0.2f, 0.35f, 0.6f, 1, 0.4f, 1, 0, {}});
    m.brushes.push_back({"machine trim", 0.15f, 0.15f, 0.15f, 1, 0.1f, 1, 0, {}});
    m.root.name = "Emitter";
    MeshDesc& mesh = AddMesh(m.root);
    mesh.surfaces[0].brush = 0;
    mesh.surfaces.push_back({1, {}});
    ShapeBuilder body(mesh, 0), trim(mesh, 1);
    body.box({-35, 30, -35}, {35, 110, 35});                 // hopper housing
    body.tube({0, 110, 0}, {0, EMITTER_HEIGHT, 0}, 30, 40, 12, 2);   // the ball hopper
    trim.tube({0, EMITTER_MOUTH_Y, 0}, {0, EMITTER_MOUTH_Y, EMITTER_MOUTH_Z}, 8, 8, 12, 2);   // the mouth
    for (int leg = 0; leg < 4; ++leg) {
        const float x = leg & 1 ? 28.0f : -28.0f, z = leg & 2 ? 28.0f : -28.0f;
        trim.tube({x, 0, z}, {x, 30, z}, 3, 3, 6, 1);
    }
    return m;
}

ModelDesc Stadium() {
    ModelDesc m;
    m.textures.push_back({"stadium-tex.png", 1 | 8});
    m.brushes.push_back({"stadium", 1, 1, 1, 1, 0, 1, 0, {0}});
    m.root.name = "Stadium";
    MeshDesc& mesh = AddMesh(m.root);
    mesh.surfaces[0].brush = 0;
    ShapeBuilder b(mesh, 0);
    const float h = SURROUND;
    for (int side = 0; side < 4; ++side) {
        // Corner points of this side, running so that its faces look into the surround.
        const float c = std::cos(float(side) * kPi / 2), s = std::sin(float(side) * kPi / 2);
        auto at = [&](float along, float out, float y) {   // along the side (-h..h), out from the centre
            return V3{out * c - along * s, y, out * s + along * c};
        };
        // The wall in segments, textured with the top half of the image (advert boards).
        const int segs = 16;
        for (int i = 0; i < segs; ++i) {
            const float a0 = -h + 2 * h * float(i) / segs, a1 = -h + 2 * h * float(i + 1) / segs;
            b.quad(at(a0, h, 0), at(a1, h, 0), at(a1, h, WALL_HEIGHT), at(a0, h, WALL_HEIGHT), 0, 1, 0.5f, 0);
        }
        // Stand rows: a riser and a tread each, bottom half of the image.
        for (int r = 0; r < STAND_ROWS; ++r) {
            const float y0 = WALL_HEIGHT + ROW_HEIGHT * float(r), y1 = y0 + ROW_HEIGHT;
            const float o0 = h + ROW_DEPTH * float(r), o1 = o0 + ROW_DEPTH;
            const float a = h + ROW_DEPTH * float(r + 1);
            b.quad(at(-a, o0, y0), at(a, o0, y0), at(a, o0, y1), at(-a, o0, y1), 0, 4, 1, 0.75f);
            b.quad(at(-a, o0, y1), at(a, o0, y1), at(a, o1, y1), at(-a, o1, y1), 0, 4, 0.75f, 0.5f);
        }
    }
    return m;
}

ModelDesc Crowd() {
    ModelDesc m;
    m.textures.push_back({"crowd-tex.png", 1 | 8});
    m.textures.push_back({"crowd-tex-alpha.png", 2 | 8});
    m.brushes.push_back({"crowd", 1, 1, 1, 1, 0, 1, 0, {0, 1}});
    m.root.name = "Crowd";
    MeshDesc& mesh = AddMesh(m.root);
    mesh.surfaces[0].brush = 0;
    ShapeBuilder b(mesh, 0);
    const float h = SURROUND;
    for (int side = 0; side < 4; ++side) {
        const float c = std::cos(float(side) * kPi / 2), s = std::sin(float(side) * kPi / 2);
        auto at = [&](float along, float out, float y) { return V3{out * c - along * s, y, out * s + along * c}; };
        for (int r = 0; r < STAND_ROWS; ++r) {
            // One billboard strip per row, standing on the tread, facing the court; eight spectators per
            // texture repeat, so u runs over the row's length.
            const float y = WALL_HEIGHT + ROW_HEIGHT * float(r + 1), o = h + ROW_DEPTH * (float(r) + 0.6f);
            const float a = h + ROW_DEPTH * float(r + 1);
            const float reps = std::round(2 * a / 400);
            const float v0 = float(r % 4) * 0.25f;
            b.quad(at(-a, o, y), at(a, o, y), at(a, o, y + 140), at(-a, o, y + 140), 0, reps, v0 + 0.25f, v0);
        }
    }
    return m;
}

}  // namespace modelgen
