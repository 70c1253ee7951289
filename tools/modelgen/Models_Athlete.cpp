// The master player (a jointed, skinned athlete of about 180 units facing -z, racquet in the right hand on
// the -x side) and its animation sequences, which share its bone names.
#include <cmath>

#include "Models.h"
#include "PlayerUV.h"
#include "Shapes.h"

namespace modelgen {

namespace {

constexpr float kPi = 3.14159265f;

struct BoneDef {
    const char* name;
    int parent;          // index into the table, -1 for the pelvis
    V3 joint;            // bind position, model space
    V3 tip;              // where the limb part drawn for this bone ends
    float r0, r1;        // its radii at the joint and at the tip
};

// Model space: feet on y = 0, head top near 180; the player faces -z; the right side is -x.
const BoneDef kBones[] = {
    {"Base HumanPelvis", -1, {0, 95, 0}, {0, 105, 0}, 15, 14},
    {"Base HumanSpine", 0, {0, 105, 0}, {0, 120, 0}, 14, 15},
    {"Base HumanSpine1", 1, {0, 120, 0}, {0, 135, 0}, 15, 17},
    {"Base HumanSpine2", 2, {0, 135, 0}, {0, 148, 0}, 17, 16},
    {"Base HumanNeck", 3, {0, 148, 0}, {0, 158, 0}, 5, 5},
    {"Base HumanHead", 4, {0, 158, 0}, {0, 180, 0}, 0, 0},
    {"Base HumanR Clavicle", 3, {-4, 145, 0}, {-19, 145, 0}, 5, 5},
    {"Base HumanR UpperArm", 6, {-20, 145, 0}, {-22, 118, 0}, 5, 4.5f},
    {"Base HumanR Forearm", 7, {-22, 118, 0}, {-23, 95, 0}, 4.5f, 3.5f},
    {"Base HumanR Hand", 8, {-23, 95, 0}, {-23, 86, 0}, 3.5f, 3},
    {"Base HumanL Clavicle", 3, {4, 145, 0}, {19, 145, 0}, 5, 5},
    {"Base HumanL UpperArm", 10, {20, 145, 0}, {22, 118, 0}, 5, 4.5f},
    {"Base HumanL Forearm", 11, {22, 118, 0}, {23, 95, 0}, 4.5f, 3.5f},
    {"Base HumanL Hand", 12, {23, 95, 0}, {23, 86, 0}, 3.5f, 3},
    {"Base HumanR Thigh", 0, {-9, 92, 0}, {-10, 50, 0}, 8, 6},
    {"Base HumanR Calf", 14, {-10, 50, 0}, {-10, 8, 0}, 6, 4},
    {"Base HumanR Foot", 15, {-10, 8, 0}, {-10, 3, -10}, 4, 4},
    {"Base HumanR Toe0", 16, {-10, 3, -10}, {-10, 3, -16}, 3.5f, 3},
    {"Base HumanL Thigh", 0, {9, 92, 0}, {10, 50, 0}, 8, 6},
    {"Base HumanL Calf", 18, {10, 50, 0}, {10, 8, 0}, 6, 4},
    {"Base HumanL Foot", 19, {10, 8, 0}, {10, 3, -10}, 4, 4},
    {"Base HumanL Toe0", 20, {10, 3, -10}, {10, 3, -16}, 3.5f, 3},
    {"Base HumanRacquet", 9, {-23, 88, 0}, {-23, 88, -28}, 1.5f, 1.2f},
    {"Base HumanRacquetHead", 22, {-23, 88, -28}, {-23, 88, -60}, 0, 0},
};
constexpr int kBoneCount = int(sizeof kBones / sizeof kBones[0]);


struct Pose {
    float pitch = 0, yaw = 0, roll = 0;   // degrees
};

struct SeqDef {
    const char* name;
    int frames;
};

const SeqDef kSequences[] = {
    {"walking", 32},        {"running", 20},         {"recieveserve", 40}, {"serve_bounce", 40},
    {"serve", 80},          {"forehand", 48},        {"backhand", 48},     {"forehand_short", 36},
    {"backhand_short", 36}, {"forehand_dive", 56},   {"backhand_dive", 56},
};

// The joint angles of one bone at one frame of a sequence; the pelvis offset goes to pelvisShift.
Pose PoseOf(const std::string& seq, int frames, int frame, int bone, V3& pelvisShift) {
    const float t = frames > 0 ? float(frame) / float(frames) : 0;
    const float cyc = std::sin(t * 2 * kPi);
    Pose p;
    // The ready stance underlies everything: knees bent, racquet forward.
    if (bone == 14 || bone == 18) p.pitch = -20;
    if (bone == 15 || bone == 19) p.pitch = 30;
    if (bone == 7 || bone == 11) p.pitch = -30;
    if (bone == 8 || bone == 12) p.pitch = -40;
    if (seq == "ready") {
        pelvisShift.y = -2 * std::fabs(cyc);
        return p;
    }
    const bool back = seq.find("backhand") == 0;
    const float sideSign = back ? 1.0f : -1.0f;
    if (seq == "walking" || seq == "running") {
        const float amp = seq == "walking" ? 25.0f : 45.0f;
        if (bone == 14) p.pitch += amp * cyc;
        if (bone == 18) p.pitch -= amp * cyc;
        if (bone == 15) p.pitch += amp * 0.6f * std::max(0.0f, -cyc);
        if (bone == 19) p.pitch += amp * 0.6f * std::max(0.0f, cyc);
        if (bone == 7) p.pitch -= amp * 0.6f * cyc;
        if (bone == 11) p.pitch += amp * 0.6f * cyc;
        pelvisShift.y = -std::fabs(cyc) * (seq == "running" ? 6.0f : 2.0f);
    } else if (seq == "recieveserve") {
        if (bone == 1) p.roll = 6 * cyc;
        pelvisShift.x = 6 * cyc;
    } else if (seq == "serve_bounce") {
        if (bone == 11) p.pitch = -30 - 30 * std::fabs(cyc);
    } else if (seq == "serve") {
        // The racquet arm winds up behind the head, strikes near frame 56 and follows through.
        const float f = float(frame);
        float arm;
        if (f < 40) arm = -30 - 140 * (f / 40);
        else if (f < 56) arm = -170 + 40 * ((f - 40) / 16);
        else arm = -130 + 150 * std::min(1.0f, (f - 56) / 24);
        if (bone == 7) p.pitch = arm;
        if (bone == 11) p.pitch = f < 40 ? -30 - 140 * (f / 40) : -170 + 140 * std::min(1.0f, (f - 40) / 20);
        if (bone == 2) p.pitch = f < 50 ? 15 * (f / 50) : 15 - 35 * std::min(1.0f, (f - 50) / 20);
        pelvisShift.y = f > 50 && f < 62 ? 8 * std::sin((f - 50) / 12 * kPi) : 0;
    } else {
        // Ground strokes: the trunk turns back, then through the ball at the middle of the sequence.
        const bool shortStroke = seq.find("short") != std::string::npos;
        const bool dive = seq.find("dive") != std::string::npos;
        const float amp = shortStroke ? 0.5f : 1.0f;
        const float swing = std::sin((t - 0.5f) * kPi);   // -1 back .. 1 through
        if (bone == 1) p.yaw = sideSign * 50 * amp * swing;
        if (bone == 7) p.roll = sideSign * (20 + 50 * amp * swing);
        if (dive) {
            // The pelvis swings sideways and down; the body leans into the dive. Rolling the pelvis lifts the
            // lower foot by about a tenth of the leg, so it drops no further than that: the feet stay on the court.
            const float d = std::sin(std::min(1.0f, t * 1.6f) * kPi / 2);
            pelvisShift.x = sideSign * -90 * d;
            pelvisShift.y = -10 * d;
            if (bone == 0) p.roll = sideSign * 35 * d;
        }
    }
    return p;
}

void ToQuat(const Pose& p, KeyDesc& k) {
    // Yaw about y, then pitch about x, then roll about z.
    const float hy = p.yaw * kPi / 360, hp = p.pitch * kPi / 360, hr = p.roll * kPi / 360;
    const float cy = std::cos(hy), sy = std::sin(hy), cp = std::cos(hp), sp = std::sin(hp), cr = std::cos(hr),
                sr = std::sin(hr);
    k.qw = cy * cp * cr + sy * sp * sr;
    k.qx = cy * sp * cr + sy * cp * sr;
    k.qy = sy * cp * cr - cy * sp * sr;
    k.qz = cy * cp * sr - sy * sp * cr;
}

// The bone nodes (nested as the skeleton) with one key per frame of the sequence.
NodeDesc BoneNode(int index, const std::string& seq, int frames, std::vector<NodeDesc>& built) {
    const BoneDef& b = kBones[index];
    NodeDesc n = std::move(built[size_t(index)]);
    const V3 parentJoint = b.parent >= 0 ? kBones[b.parent].joint : V3{0, 0, 0};
    n.name = b.name;
    n.bone = true;
    n.px = b.joint.x - parentJoint.x, n.py = b.joint.y - parentJoint.y, n.pz = b.joint.z - parentJoint.z;
    n.keyFlags = 1 | 4;
    for (int f = 0; f <= frames; ++f) {
        KeyDesc k;
        k.frame = f;
        V3 shift;
        ToQuat(PoseOf(seq, frames, f, index, shift), k);
        k.px = n.px, k.py = n.py, k.pz = n.pz;
        if (index == 0) k.px += shift.x, k.py += shift.y, k.pz += shift.z;
        n.keys.push_back(k);
    }
    for (int c = 0; c < kBoneCount; ++c)
        if (kBones[c].parent == index) n.children.push_back(BoneNode(c, seq, frames, built));
    return n;
}

ModelDesc Skinned(const std::string& seq, int frames, bool fullMesh) {
    ModelDesc m;
    m.textures.push_back({"player-kit.png", 1 | 8});
    m.brushes.push_back({"player", 1, 1, 1, 1, 0.1f, 1, 0, {0}});
    m.brushes.push_back({"racquet", 0.85f, 0.85f, 0.9f, 1, 0.5f, 1, 0, {}});
    m.root.name = fullMesh ? "Player" : seq;
    m.root.hasMesh = true;
    m.root.animFrames = frames;
    MeshDesc& mesh = m.root.mesh;
    mesh.surfaces.push_back({0, {}});
    mesh.surfaces.push_back({1, {}});
    std::vector<NodeDesc> built(static_cast<size_t>(kBoneCount));
    if (fullMesh) {
        for (int i = 0; i < kBoneCount; ++i) {
            const BoneDef& b = kBones[i];
            const bool racquet = i >= 22;
            ShapeBuilder s(mesh, racquet ? 1 : 0);
            s.setBone(&built[size_t(i)].weights);
            // The kit image's layout is shared with the art generator.
            const playeruv::Band uv = playeruv::ForBone(i);
            if (i == 5) {
                s.sphere({0, 168, 0}, 11, 14, 9, uv.u0, uv.u1, uv.v0, uv.v1);
            } else if (i == 23) {
                // The racquet head: a flat ring of strings.
                s.tube({b.joint.x, b.joint.y, b.joint.z - 2}, {b.tip.x, b.tip.y, b.tip.z}, 11, 11, 14, 2, uv.u0, uv.u1,
                       uv.v0, uv.v1);
            } else if (b.r0 > 0) {
                s.tube(b.joint, b.tip, b.r0, b.r1, 12, 5, uv.u0, uv.u1, uv.v0, uv.v1);
            }
        }
    } else {
        // Sequence files carry the skeleton and its keys; a token triangle keeps the root a mesh.
        ShapeBuilder s(mesh, 0);
        s.setBone(&built[0].weights);
        // Numbered one after another: the order of a call's arguments is the compiler's to choose.
        const int a = s.vertex({0, 95, 0}, {0, 0, -1}, 0, 0), b = s.vertex({1, 96, 0}, {0, 0, -1}, 0, 0),
                  c = s.vertex({1, 95, 0}, {0, 0, -1}, 0, 0);
        s.tri(a, b, c);
    }
    m.root.children.push_back(BoneNode(0, seq, frames, built));
    return m;
}

}  // namespace

const std::vector<std::string>& SequenceNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const SeqDef& s : kSequences) n.push_back(s.name);
        return n;
    }();
    return names;
}

const std::vector<std::string>& BoneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const BoneDef& b : kBones) n.push_back(b.name);
        return n;
    }();
    return names;
}

ModelDesc Athlete() { return Skinned("ready", 20, true); }

ModelDesc AthleteSequence(const std::string& name) {
    for (const SeqDef& s : kSequences)
        if (name == s.name) return Skinned(name, s.frames, false);
    return Skinned(name, 1, false);
}

std::vector<NamedModel> AllModels() {
    std::vector<NamedModel> all;
    all.push_back({"Media/Models/alert.qmd", Athlete()});
    for (const std::string& s : SequenceNames()) all.push_back({"Media/Models/" + s + ".qmd", AthleteSequence(s)});
    all.push_back({"Media/Models/ball.qmd", Ball()});
    all.push_back({"Media/Models/Ball/Emitter.qmd", Emitter()});
    all.push_back({"Media/Models/Stadium/stadium.qmd", Stadium()});
    all.push_back({"Media/Models/Stadium/crowd.qmd", Crowd()});
    return all;
}

}  // namespace modelgen
