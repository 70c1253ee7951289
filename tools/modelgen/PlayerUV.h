#pragma once
// The player's texture layout, one definition for the model generator (which writes the coordinates) and
// the art generator (which paints the kit on it). Each body part has a band of v of its own, running from
// the part's joint to its tip (a sphere: from its top down); u goes once round a part from 0 to 0.75. The
// racquet uses u 0.75 to 1 of the bottom bands.

namespace playeruv {

struct Band {
    float u0, u1, v0, v1;
};

constexpr float CBODYU = 0.75f;

// By bone index of the athlete's table: 0 pelvis, 1-3 spine, 4 neck, 5 head, 6-9 right arm (clavicle to
// hand), 10-13 left arm, 14-17 right leg (thigh to toe), 18-21 left leg, 22 racquet handle, 23 its head.
inline Band ForBone(int bone) {
    switch (bone) {
        case 5: return {0, CBODYU, 0.00f, 0.14f};
        case 4: return {0, CBODYU, 0.14f, 0.18f};
        case 3: return {0, CBODYU, 0.18f, 0.26f};
        case 2: return {0, CBODYU, 0.26f, 0.34f};
        case 1: return {0, CBODYU, 0.34f, 0.42f};
        case 0: return {0, CBODYU, 0.42f, 0.50f};
        case 6: case 10: return {0, CBODYU, 0.50f, 0.54f};
        case 7: case 11: return {0, CBODYU, 0.54f, 0.62f};
        case 8: case 12: return {0, CBODYU, 0.62f, 0.70f};
        case 9: case 13: return {0, CBODYU, 0.70f, 0.74f};
        case 14: case 18: return {0, CBODYU, 0.74f, 0.84f};
        case 15: case 19: return {0, CBODYU, 0.84f, 0.94f};
        case 16: case 20: return {0, CBODYU, 0.94f, 0.97f};
        case 17: case 21: return {0, CBODYU, 0.97f, 1.00f};
        case 22: return {CBODYU, 1, 0.74f, 0.86f};
        default: return {CBODYU, 1, 0.86f, 1.00f};
    }
}

}  // namespace playeruv
