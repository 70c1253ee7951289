// The ball, the ball machine, the stadium and the crowd.
#include <algorithm>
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
// Courtside stands along both long sides (x), rows as deep and high as the surround's, in front of its walls:
// the side cameras look over the near one at the court, so the frame's lower part is stand, not bare floor.
// Their front stays clear of the court's run-off and of the spot under the default view where the court's
// own colour shows (about 1100 out).
constexpr float SIDE_FRONT = 1350;       // distance of the barrier from the centre line
constexpr float SIDE_HALF = 2000;        // half length along the court
constexpr float SIDE_BARRIER = 100;
constexpr int SIDE_ROWS = 6;
constexpr float SIDE_BACK = SIDE_FRONT + ROW_DEPTH * SIDE_ROWS, SIDE_TOP = SIDE_BARRIER + ROW_HEIGHT * SIDE_ROWS;

MeshDesc& AddMesh(NodeDesc& n) {
    n.hasMesh = true;
    n.mesh.surfaces.emplace_back();
    return n.mesh;
}

// Height of the ball above the ground for a frame of the bounce sequence (1..80): falls from BALL_DROP,
// touches at 16..18 and 33..35, then settles back up to the hand.
// Place on one side of the surround: along the side (-h..h), out from the centre, up.
struct SidePlace {
    float c, s;
    explicit SidePlace(int side) : c(std::cos(float(side) * kPi / 2)), s(std::sin(float(side) * kPi / 2)) {}
    V3 operator()(float along, float out, float y) const { return {out * c - along * s, y, out * s + along * c}; }
};

// Stand rows from `front` out, the first riser standing on `base`: a riser and a tread each, bottom half of
// the stadium image; halfAlong(r) is row r's half length.
template <class HalfAlong>
void StandRows(ShapeBuilder& b, const SidePlace& at, float front, float base, int rows, HalfAlong halfAlong) {
    for (int r = 0; r < rows; ++r) {
        const float y0 = base + ROW_HEIGHT * float(r), y1 = y0 + ROW_HEIGHT;
        const float o0 = front + ROW_DEPTH * float(r), o1 = o0 + ROW_DEPTH;
        const float a = halfAlong(r);
        b.quad(at(-a, o0, y0), at(a, o0, y0), at(a, o0, y1), at(-a, o0, y1), 0, 4, 1, 0.75f);
        b.quad(at(-a, o0, y1), at(a, o0, y1), at(a, o1, y1), at(-a, o1, y1), 0, 4, 0.75f, 0.5f);
    }
}

// One billboard strip of spectators per stand row, standing on its tread and facing the court; eight
// spectators per texture repeat, so u runs over the row's length.
template <class HalfAlong>
void CrowdRows(ShapeBuilder& b, const SidePlace& at, float front, float base, int rows, HalfAlong halfAlong) {
    for (int r = 0; r < rows; ++r) {
        const float y = base + ROW_HEIGHT * float(r + 1), o = front + ROW_DEPTH * (float(r) + 0.6f);
        const float a = halfAlong(r);
        const float reps = std::round(2 * a / 400);
        const float v0 = float(r % 4) * 0.25f;
        b.quad(at(-a, o, y), at(a, o, y), at(a, o, y + 140), at(-a, o, y + 140), 0, reps, v0 + 0.25f, v0);
    }
}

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
    // Each row of the surround's stands reaches the next side's, closing the corners.
    const auto surroundRow = [h](int r) { return h + ROW_DEPTH * float(r + 1); };
    for (int side = 0; side < 4; ++side) {
        // Corner points of this side, running so that its faces look into the surround.
        const SidePlace at(side);
        // The wall in segments, textured with the top half of the image (advert boards).
        const int segs = 16;
        for (int i = 0; i < segs; ++i) {
            const float a0 = -h + 2 * h * float(i) / segs, a1 = -h + 2 * h * float(i + 1) / segs;
            b.quad(at(a0, h, 0), at(a1, h, 0), at(a1, h, WALL_HEIGHT), at(a0, h, WALL_HEIGHT), 0, 1, 0.5f, 0);
        }
        StandRows(b, at, h, WALL_HEIGHT, STAND_ROWS, surroundRow);
    }
    // The courtside stands, on sides 0 and 2 (+x and -x).
    const float a = SIDE_HALF;
    for (int side : {0, 2}) {
        const SidePlace at(side);
        const float f = SIDE_FRONT;
        b.quad(at(-a, f, 0), at(a, f, 0), at(a, f, SIDE_BARRIER), at(-a, f, SIDE_BARRIER), 0, 4, 0.5f, 0);
        StandRows(b, at, SIDE_FRONT, SIDE_BARRIER, SIDE_ROWS, [a](int) { return a; });
        // Closed behind and at both ends (plain dark band of the image), so the cameras behind and beside
        // the stand see a body, not the insides of its rows.
        constexpr float plain0 = 0.475f, plain1 = 0.49f;
        b.quad(at(a, SIDE_BACK, 0), at(-a, SIDE_BACK, 0), at(-a, SIDE_BACK, SIDE_TOP), at(a, SIDE_BACK, SIDE_TOP), 0, 4,
               plain0, plain1);
        for (int r = -1; r < SIDE_ROWS; ++r) {
            // Row r's slice of the end, from its riser back; r = -1 is the barrier's.
            const float y0 = r < 0 ? 0 : SIDE_BARRIER + ROW_HEIGHT * float(r);
            const float y1 = SIDE_BARRIER + ROW_HEIGHT * float(r + 1);
            const float o0 = SIDE_FRONT + ROW_DEPTH * float(std::max(r, 0));
            b.quad(at(a, o0, y0), at(a, SIDE_BACK, y0), at(a, SIDE_BACK, y1), at(a, o0, y1), 0, 1, plain0, plain1);
            b.quad(at(-a, SIDE_BACK, y0), at(-a, o0, y0), at(-a, o0, y1), at(-a, SIDE_BACK, y1), 0, 1, plain0, plain1);
        }
    }
    return m;
}

ModelDesc Crowd() {
    ModelDesc m;
    m.textures.push_back({"crowd-tex.png", 1 | 8});
    m.textures.push_back({"crowd-tex-alpha.png", 2 | 8});
    m.brushes.push_back({"crowd", 1, 1, 1, 1, 0, 1, 0, {0, 1}});
    // The courtside crowd is seen from behind too, by the cameras over the near stand: both faces drawn.
    m.brushes.push_back({"crowd courtside", 1, 1, 1, 1, 0, 1, 16, {0, 1}});
    m.root.name = "Crowd";
    MeshDesc& mesh = AddMesh(m.root);
    mesh.surfaces[0].brush = 0;
    mesh.surfaces.push_back({1, {}});
    ShapeBuilder b(mesh, 0), courtside(mesh, 1);
    const float h = SURROUND;
    for (int side = 0; side < 4; ++side)
        CrowdRows(b, SidePlace(side), h, WALL_HEIGHT, STAND_ROWS, [h](int r) { return h + ROW_DEPTH * float(r + 1); });
    for (int side : {0, 2})
        CrowdRows(courtside, SidePlace(side), SIDE_FRONT, SIDE_BARRIER, SIDE_ROWS, [](int) { return SIDE_HALF; });
    return m;
}

}  // namespace modelgen
