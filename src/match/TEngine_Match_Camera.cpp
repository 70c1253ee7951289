// The match camera (presets, Tab to cycle them, gliding towards the preset's pose) and one drawn frame.
#include <algorithm>
#include <cmath>

#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TCamera.h"
#include "engine3d/TLight.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/TTexture.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "match/TEngine_Match_Calls.h"
#include "platform/Input.h"
#include "services/Locale.h"
#include "shell/TLine.h"
#include "shell/Globals.h"

namespace {
// Converts degrees to radians for the trigonometry on camrot and on the field of view.
constexpr float kDeg = 3.14159265358979f / 180.0f;
// cos 45°: the diagonal presets split the horizontal distance d equally between x and z.
constexpr float kDiag = 0.70710678f;
}  // namespace

int TEngine_Match::SetCameraFOV(float fov) {
    // 0 and 180 degrees have no finite zoom; the field of view stays within the open range.
    fov = std::clamp(fov, 1.0f, 179.0f);
    // Zoom is 1 / tan(half the field of view). For example, fov 90 gives tan 45° = 1, so zoom 1,
    // and fov 60 gives about 1.73.
    CameraZoom(camera, 1.0f / std::tan(fov / 2 * kDeg));
    return 0;
}

// The camera sits camdist·sin(camrot) above the court and d = camdist·cos(camrot) away
// horizontally. For example, camdist 100 and camrot 30 give height 50 and d ≈ 86.6. Yaw 999 means
// the human's end: 180 when the human stands at positive z, else 0.
TEngine_Match::CameraPose TEngine_Match::CameraTarget() {
    const float d = camdist * std::cos(camrot * kDeg);
    CameraPose pose{0, camdist * std::sin(camrot * kDeg), 0, camrot, camyaw};
    const auto human = GetHumanPlayer();
    if (camyaw == 999) pose.yaw = (human && human->z > 0) ? 180.0f : 0.0f;
    const int yaw = static_cast<int>(pose.yaw);
    if (pose.yaw != static_cast<float>(yaw)) return pose;   // a yaw between the viewpoints: above the centre
    // Each whole yaw puts the camera d away from the follow point: 0 on the negative-z side, 180
    // on the positive-z side, 90 on positive x, 45 and 135 on the diagonals. A case with no human
    // or ball keeps the follow point from earlier frames.
    switch (yaw) {
        case 0:
            if (human) followx = human->x / 2.5f, followz = 0;
            pose.x = followx, pose.z = followz - d;
            break;
        case 45:
            if (const TBallPtr b = TBall::GetActiveBall()) followx = 0, followz = b->z / 5;
            pose.x = followx + kDiag * d, pose.z = followz - kDiag * d;
            break;
        case 90:
            followx = 0, followz = 0;
            pose.x = followx + d, pose.z = followz;
            break;
        case 135:
            if (human) followx = human->x / 3, followz = human->z / 6;
            pose.x = followx + kDiag * d, pose.z = followz + kDiag * d;
            break;
        case 180:
            if (human) followx = human->x / 3, followz = 0;
            pose.x = followx, pose.z = followz + d;
            break;
        default:
            break;
    }
    return pose;
}

int TEngine_Match::UpdateCamera(int snap) {
    // Tab steps to the next preset and Shift+Tab to the previous one, wrapping between 1 and
    // numcams. The choice is saved before the preset's values are loaded.
    if (plat::KeyHit(plat::KEY_TAB) > 0) {
        if (plat::KeyDown(plat::KEY_LSHIFT)) {
            if (--camview < 1) camview = numcams;
        } else if (++camview > numcams) {
            camview = 1;
        }
        if (links.saveCamView) links.saveCamView(camview);
        LoadCamSettings(camview);
        if (camyaw == 999) {
            TScreenMessage::Create(gScreenW / 2, gScreenH - 30, GetLocaleText("Player Cam", ""), 1000, 0.5f, 255,
                                   255, 255);
        }
    }
    const CameraPose target = CameraTarget();
    CameraPose now{EntityX(camera), EntityY(camera), EntityZ(camera), EntityPitch(camera), EntityYaw(camera)};
    // A snap jumps straight to the target. Otherwise each call covers camlooseness of the
    // remaining gap: with 0.1, a 100-unit gap closes by 10, then by 9 of the 90 left.
    if (snap != 0) {
        now = target;
    } else {
        now.x += (target.x - now.x) * camlooseness;
        now.y += (target.y - now.y) * camlooseness;
        now.z += (target.z - now.z) * camlooseness;
        now.pitch += (target.pitch - now.pitch) * camlooseness;
        now.yaw += (target.yaw - now.yaw) * camlooseness;
    }
    // camfov is reapplied on every call, so a changed value shows from the next frame.
    SetCameraFOV(camfov);
    PositionEntity(camera, now.x, now.y, now.z);
    RotateEntity(camera, now.pitch, now.yaw, 0);
    return 0;
}

// Hands tween to the rings, players and balls, moves the camera and renders the world. It then
// draws the 2D layer on top: the lines, the scoreboard, the pre-match GUI and the serve meter.
int TEngine_Match::Render(float tween) {
    EndVelt2D();
    matchcalls::TargetRenderAll();
    for (int k = 0; k < noofplayers && k < 2; ++k) {
        if (player[k]) matchcalls::PlayerRender(*player[k], tween);
    }
    matchcalls::BallRenderAll(tween);
    UpdateCamera(0);
    RenderWorld();
    BeginVelt2D();
    TLine::DrawAll();
    DoScoreBoard();
    // The pre-match screen's GUI is drawn over the court only while the match is in PREMATCH.
    if (state == PREMATCH && links.drawGui) links.drawGui();
    if (TBall::GetActiveBall()) matchcalls::BallDrawServeMeter();
    return 0;
}
