/*
 * Runs one darts match between the human and the computer, with all of its state kept in static
 * members that every method shares. SetUp loads the sound, the images, the score gadgets, the
 * checkout table and the three darts. SetUpDarts must follow it to start a match: it resets both
 * scores to 501, the turn and the dart count. Update then alternates the turn: the human clicks to
 * throw at a wobbling aim point, the computer throws at the board position of its next checkout
 * target, and a click after the third dart hands the turn over. Render draws every frame, and
 * Finish pauses the ambience and returns to management mode.
 */
#include "minigames/darts/TEngine_Darts.h"

#include <cmath>

#include "career/TCareerLinks.h"
#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "minigames/darts/TDart.h"
#include "minigames/darts/TDart_Outs.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/EngineMode.h"
#include "shell/GameInstructions.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "shell/ResourceLoaders.h"

// The shell fills these in, and each call site checks its piece first, so an empty function is
// simply skipped.
TEngine_Darts::Links TEngine_Darts::links;
plat::ChannelPtr TEngine_Darts::chn_BarAmbience;
plat::SoundPtr TEngine_Darts::snd_BarAmbience;
plat::ImagePtr TEngine_Darts::imgBg_Darts;
plat::ImagePtr TEngine_Darts::img_DartBoard;
plat::ImagePtr TEngine_Darts::img_Aim1;
plat::ImagePtr TEngine_Darts::img_Aim2;
float TEngine_Darts::aimx = 0;
float TEngine_Darts::aimy = 0;
float TEngine_Darts::speed = 0;
float TEngine_Darts::direc1 = 0;
float TEngine_Darts::direc2 = 0;
float TEngine_Darts::wobbleangle = 1;
int TEngine_Darts::myscore = 501;
int TEngine_Darts::oppscore = 501;
std::array<qor_TPanel*, 2> TEngine_Darts::pan_scores{};
std::array<qor_TLabel*, 2> TEngine_Darts::lbl_scores{};
qor_TLabel* TEngine_Darts::lbl_tip = nullptr;
int TEngine_Darts::currentplayer = 1;
int TEngine_Darts::currentdart = 1;
int TEngine_Darts::totaldartcount = 0;
int TEngine_Darts::doinstrucs = 0;

namespace {
int Difficulty() {
    return TCareerLinks::Get().Difficulty();
}
}  // namespace

// The images are loaded only when still empty, so repeated calls reuse them. The three darts are
// created only when the dart list is empty, so a second SetUp adds none. The gadget lookups go
// through dynamic_cast, so a gadget of another type leaves a null pointer, which UpdateScorePanels
// skips.
void TEngine_Darts::SetUp() {
    chn_BarAmbience = plat::AllocChannel();
    snd_BarAmbience = LoadMySound("Media/Sounds/Ambience/Bar.ogg", 1);
    if (snd_BarAmbience && chn_BarAmbience) plat::CueSound(snd_BarAmbience, chn_BarAmbience);
    pan_scores[0] = dynamic_cast<qor_TPanel*>(qor_GetGadget("pan_dartscore1"));
    pan_scores[1] = dynamic_cast<qor_TPanel*>(qor_GetGadget("pan_dartscore2"));
    lbl_scores[0] = dynamic_cast<qor_TLabel*>(qor_GetGadget("pan_dartscore1/lbl_score"));
    lbl_scores[1] = dynamic_cast<qor_TLabel*>(qor_GetGadget("pan_dartscore2/lbl_score"));
    lbl_tip = dynamic_cast<qor_TLabel*>(qor_GetGadget("pan_dartscore1/lbl_tip"));
    TDart_Outs::LoadOuts();
    TDart::SetUp();
    if (TDart::list.empty()) {
        for (int id = 1; id <= 3; ++id) TDart::Create(id);
    }
    if (!imgBg_Darts) imgBg_Darts = LoadMyImage("incbin::Inc/bg_darts.png", -1);
    if (!img_DartBoard) img_DartBoard = LoadMyImage("incbin::Inc/dartboard.png", -1);
    if (!img_Aim1) img_Aim1 = LoadMyImage("Media/Images/Darts/Aim1.png", -1);
    if (!img_Aim2) img_Aim2 = LoadMyImage("Media/Images/Darts/Aim2.png", -1);
    // With the handle at the top-left corner, Render's coordinates place the picture's corner
    // rather than its middle.
    if (img_DartBoard) plat::SetImageHandle(img_DartBoard, 0, 0);
    if (imgBg_Darts) plat::SetImageHandle(imgBg_Darts, 0, 0);
}

void TEngine_Darts::SetUpDarts() {
    AppLog("SetUpDarts");
    // Centring the crosshair images on their handle makes DrawAim turn them about aimx, aimy.
    if (img_Aim1) plat::MidHandleImage(img_Aim1);
    if (img_Aim2) plat::MidHandleImage(img_Aim2);
    ResetMouse();
    if (chn_BarAmbience) plat::ResumeChannel(chn_BarAmbience);
    qor_SetScreen("screen_darts", 1);
    gEngineMode = ENGINE_DARTS;
    TDart::ResetAll();
    currentdart = 1;
    ResetAimSpeed();
    currentplayer = 1;
    myscore = 501;
    oppscore = 501;
    totaldartcount = 0;
    UpdateScorePanels();
    GameInstructions::Start(links.setUpInstrucs, "CMESSAGE_INSTRUCSDARTS", gMyProfile && gMyProfile->achievements[14] > 0,
                            doinstrucs);
}

void TEngine_Darts::Finish() {
    AppLog("Finish");
    if (chn_BarAmbience) plat::PauseChannel(chn_BarAmbience);
    gEngineMode = ENGINE_MANAGEMENT;
    if (links.openHome) links.openHome();
}

// Each panel shows its thrower's score minus the darts already on the board this turn, so it
// counts down dart by dart. Only the human's turn updates the tip, using the checkout for that
// running remainder and the next dart number. Example: 100 with 60 thrown and currentdart 2 shows
// 40 and the out for 40 from dart 2.
void TEngine_Darts::UpdateScorePanels() {
    int mine = myscore, theirs = oppscore;
    if (currentplayer == 1) {
        mine = myscore - TDart::GetTotalScore();
        if (lbl_tip) lbl_tip->SetText(TDart_Outs::GetOut(mine, currentdart));
    } else if (currentplayer == 2) {
        theirs = oppscore - TDart::GetTotalScore();
    }
    if (lbl_scores[0]) lbl_scores[0]->SetText(std::to_string(mine));
    if (lbl_scores[1]) lbl_scores[1]->SetText(std::to_string(theirs));
}

// A turn that would leave less than 2 keeps the old score. Example: 60 with 45 thrown gives 15,
// but with 59 thrown it would leave 1, so 60 stands.
int TEngine_Darts::TurnEnd(int score, int total) {
    return score - total >= 2 ? score - total : score;
}

// True within 64 pixels of the left offset and 80 of the screen's bottom. A click there neither
// throws nor ends the turn.
bool TEngine_Darts::InDeadCorner(int mouseX, int mouseY) {
    return static_cast<float>(mouseX) <= gOffSetX + 64 && static_cast<float>(mouseY) >= gOffSetY + static_cast<float>(gScreenH) - 80;
}

void TEngine_Darts::Update() {
    // A 1 from the GUI or key code 27 ends the match at once, before any dart moves this frame.
    const int exitRequest = links.dispatchGuiEvents ? links.dispatchGuiEvents() : 0;
    if (exitRequest == 1 || plat::KeyHit(27) > 0) {
        Finish();
        return;
    }
    // The darts move first, so DartsInFlight below reflects this frame.
    TDart::UpdateAll();
    if (currentplayer == 1) {
        WobbleMouse();
        const bool hit = plat::MouseHit(1) > 0;
        // A click counts only once the last dart has landed, so throws never overlap.
        if (hit && !InDeadCorner(plat::MouseX(), plat::MouseY()) && TDart::DartsInFlight() == 0) {
            TScreenMessage::ClearAll();
            if (currentdart >= 1 && currentdart <= 3) {
                // The scatter is a uniform offset of up to twice the aim speed each way. Speed 0.5
                // gives at most 1 pixel; the cap of 10 gives 20.
                aimx += static_cast<float>(Rnd(-2.0 * speed, 2.0 * speed));
                aimy += static_cast<float>(Rnd(-2.0 * speed, 2.0 * speed));
                if (const TDartPtr dart = TDart::GetDart(currentdart)) dart->ThrowIt(aimx, aimy);
                ++currentdart;
                ++totaldartcount;
            } else {
                myscore = TurnEnd(myscore, TDart::GetTotalScore());
                ResetDarts();
                currentplayer = 2;
                TScreenMessage::ClearAll();
            }
            // Every counted click restarts the wobble at the base speed and recentres the mouse.
            ResetAimSpeed();
            ResetMouse();
        }
    } else if (currentplayer == 2) {
        // The computer throws only when no dart is flying, one dart per landing.
        if (TDart::DartsInFlight() == 0) {
            if (currentdart >= 1 && currentdart <= 3) {
                // The target is the checkout entry for the computer's running remainder and dart
                // number. It is parsed into a board number and a ring type (single by default) and
                // turned into aimx, aimy. The computer's throw gets no scatter.
                const std::string target = TDart_Outs::GetOut(oppscore - TDart::GetTotalScore(), currentdart);
                int number = 0, type = TDart::SINGLE;
                TDart_Outs::ParseOutString(target, number, type);
                TDart::GetBoardPosition(aimx, aimy, number, type);
                if (const TDartPtr dart = TDart::GetDart(currentdart)) dart->ThrowIt(aimx, aimy);
                ++currentdart;
                // Flushing drops clicks made during the computer's darts, so they cannot end its
                // turn early.
                plat::FlushMouse();
            } else if (plat::MouseHit(1) > 0) {
                plat::FlushMouse();
                oppscore = TurnEnd(oppscore, TDart::GetTotalScore());
                ResetDarts();
                currentplayer = 1;
                TScreenMessage::ClearAll();
            }
        }
    } else if (currentplayer == 3) {
        // In state 3 the match ends once every screen message has gone.
        if (TScreenMessage::Count() == 0) Finish();
    }
}

void TEngine_Darts::ResetDarts() {
    TDart::ResetAll();
    currentdart = 1;
    UpdateScorePanels();
}

// The base speed is a quarter of the difficulty, so difficulty 2 gives 0.5.
void TEngine_Darts::ResetAimSpeed() {
    speed = static_cast<float>(Difficulty()) / 4.0f;
}

void TEngine_Darts::WobbleMouse() {
    const float difficulty = static_cast<float>(Difficulty());
    speed += difficulty * 0.01f;
    if (speed > 10) speed = 10;
    direc1 += speed;
    if (direc1 > 360) direc1 = 1;
    direc2 -= speed;
    if (direc2 < 1) direc2 = 360;
    wobbleangle = std::fmod(wobbleangle + speed, 360.0f);
    const double rad = wobbleangle * 3.14159265358979 / 180.0;
    aimx = static_cast<float>(plat::MouseX() - 64) + static_cast<float>(std::cos(rad)) * 5.0f * speed;
    aimy = static_cast<float>(plat::MouseY() - 64) + static_cast<float>(std::sin(rad)) * 5.0f * speed;
}

// The start point is random within 50 pixels of the screen centre each way. The flush discards any
// buffered click, so the move cannot trigger a throw.
void TEngine_Darts::ResetMouse() {
    aimx = gOffSetX / 2 + static_cast<float>(gScreenW / 2 + Rand(-50, 50));
    aimy = gOffSetY / 2 + static_cast<float>(gScreenH / 2 + Rand(-50, 50));
    plat::MoveMouse(static_cast<int>(aimx), static_cast<int>(aimy));
    plat::FlushMouse();
}

void TEngine_Darts::DrawAim() {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    // The two rings turn in opposite directions. Rotation goes back to 0 afterwards so later draws
    // are upright.
    plat::SetRotation(direc1);
    if (img_Aim1) plat::DrawImage(img_Aim1, aimx, aimy, 0);
    plat::SetRotation(direc2);
    if (img_Aim2) plat::DrawImage(img_Aim2, aimx, aimy, 0);
    plat::SetRotation(0);
}

void TEngine_Darts::Render(float) {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    if (imgBg_Darts) {
        // At its own size the picture is drawn texel on pixel: the same pixels as the stretched draw, and
        // far cheaper for a software rasteriser to fill than a filtered one.
        if (plat::ImageWidth(imgBg_Darts) == gScreenW && plat::ImageHeight(imgBg_Darts) == gScreenH) {
            plat::DrawImage(imgBg_Darts, 0, 0, 0);
        } else {
            plat::DrawImageRect(imgBg_Darts, 0, 0, static_cast<float>(gScreenW), static_cast<float>(gScreenH), 0);
        }
    }
    // With the handle at the top-left, the board's corner sits 240 pixels left of and above the
    // screen centre.
    if (img_DartBoard) {
        plat::DrawImage(img_DartBoard, static_cast<float>(gScreenW / 2 - 240), static_cast<float>(gScreenH / 2 - 240), 0);
    }
    // The aim is hidden during the computer's turn, while a dart flies, and once the three darts
    // are down.
    if (currentplayer != 2 && TDart::DartsInFlight() == 0 && currentdart <= 3) DrawAim();
    TDart::DrawAll();
    // The prompt appears when the turn's three darts have landed and a click is needed to go on.
    if (currentdart == 4 && TDart::DartsInFlight() == 0) {
        DrawMyText(GetLocaleText("CMESSAGE_CLICKTOCONTINUE"), static_cast<float>(gScreenW / 2), gOffSetY + 550, 1, 1, 1,
                   1, 255, 255, 255, fnt_Medium);
    }
    qor_Refresh();
    // When Step returns true, the aim speed restarts from the difficulty's base.
    if (GameInstructions::Step(doinstrucs, "darts", links.doInstrucs)) ResetAimSpeed();
}
