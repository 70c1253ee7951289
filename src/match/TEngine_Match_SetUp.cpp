// Setting up one match or drill in the shared court scene: players, score, court dressing, crowd, tuning,
// the loading screen and its wait for the continue input.
#include <string>

#include "career/TFixture.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Brush.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TCamera.h"
#include "engine3d/TLight.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/TTexture.h"
#include "gui/qorpad.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "match/TEngine_Match_Calls.h"
#include "services/AppLog.h"
#include "services/Random.h"
#include "shell/ConfigFileHold.h"
#include "shell/ConfigFile.h"
#include "shell/EngineMode.h"
#include "shell/ResourceLoaders.h"

std::shared_ptr<TFixture> TEngine_Match::fixture;
int TEngine_Match::traininglevel = 0;
int TEngine_Match::trainingscore = 0;
int TEngine_Match::targetscore = 0;
int TEngine_Match::trainingballs = 0;
int TEngine_Match::doinstrucs = -1;
plat::ImagePtr TEngine_Match::imgScreenBlur;
TEngine_Match::Links TEngine_Match::links;

namespace {
// Each texture is scaled before the next is loaded: the texture cache hands out a loaded texture again
// only while its scale is unchanged, so the court and its surround get their own copies of one file.
TTexturePtr Dress(const std::string& file, const TEntityPtr& floor, float u, float v) {
    TTexturePtr tex = LoadMyTexture(file, gTextureFlags);
    ScaleTexture(tex, u, v);
    EntityTexture(floor, tex, 0, 0);
    return tex;
}

// Who plays in a slot, for the log: "slot 1 human Ada Quill".
std::string SlotLine(int slot, const std::shared_ptr<TVirodo_Player>& p, int controller) {
    return "slot " + std::to_string(slot) + (controller == 1 ? " human " : " computer ") +
           (p ? p->GetFullName() : std::string("nobody"));
}
}  // namespace

int TEngine_Match::SetUpMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                              const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface_,
                              const std::shared_ptr<TFixture>& fixture_, int drillType, int drillLevel) {
    const ConfigFileHold tuning(TuningFile());   // every key of the set-up from one read of the file
    gEngineMode = ENGINE_MATCH;
    if (player2) {
        AppLog("SetUpMatch: " + SlotLine(0, player1, controller1) + ", " + SlotLine(1, player2, controller2));
    } else {
        AppLog("SetUpMatch: " + SlotLine(0, player1, 1) + ", drill " + std::to_string(drillType) + " level " +
               std::to_string(drillLevel));
    }
    const Options o = GetOptions();
    noofgames = o.games;
    noofsets = o.sets;
    TBall::servepower = 0;

    if (drillType == 0 && links.openPreMatch) {
        // The pre-match screen shows the second player first.
        links.openPreMatch(player2, player1, fixture_ ? fixture_->tid : 0, fixture_ ? fixture_->stage : 0);
    }

    TScreenMessage::ClearAll();
    imgScreenBlur = nullptr;
    if (links.loading) links.loading(1);

    fixture = fixture_;
    points = {0, 0};
    games = {0, 0};
    sets = {0, 0};
    history = {};

    if (player2) {
        trainingtype = 0;
        noofplayers = 2;
        server = 0;
        serveside = 2;
        servenum = 0;
        state = PREMATCH;
        player[0] = player1;
        if (player1) matchcalls::PlayerSetUp3D(*player1, controller1, 1);
        player[1] = player2;
        matchcalls::PlayerSetUp3D(*player2, controller2, 2);
    } else {
        noofplayers = 1;
        player[0] = player1;
        if (player1) {
            // The drill player is always the human's, whatever the caller passed.
            matchcalls::PlayerSetUp3D(*player1, 1, 1);
            player1->x = 0;
            player1->z = gBaseLine2;
        }
        trainingtype = drillType;
        traininglevel = drillLevel;
        trainingscore = 0;
        state = INPLAY;
        if (drillType == 1) {
            state = SERVICE;
            server = 0;
            serveside = 2;
            servenum = 0;
        }
        matchcalls::SetUpTraining();
    }

    if (court) FreeTexture(court);
    surface = surface_;
    DressCourt(surface);

    HideEntity(crowd);
    if (trainingtype == 0) {
        ShowEntity(crowd);
        PlayFX(snd_Crowd[0]);
    }

    noofsets = GetOptions().sets;
    ReloadEngine();

    if (links.loading) links.loading(2);
    // The window closed meanwhile does not end the wait: the request stands until the match is over.
    for (;;) {
        PollQorPads();
        if (ContinueButton() == 1) break;
        // Without a way to wait (a run with no display) the wait cannot be answered: go on at once.
        if (!links.waitPass) break;
        links.waitPass();
    }

    UpdateCamera(1);
    ResetStatesAll();
    return 0;
}

int TEngine_Match::HardCourtColour(int which, int tid) {
    std::string id = std::to_string(tid);
    if (tid >= 0 && tid < 10) id = "0" + id;
    const std::string key = std::string(which == 1 ? "hardcol1_id" : "hardcol2_id") + id;
    return static_cast<int>(Tuning(key, 0, 3, 0));   // a tournament without colours draws them
}

int TEngine_Match::DressCourt(int surface_) {
    if (surface_ == 2 || surface_ == 3) {
        const std::string file = surface_ == 2 ? "Media/Models/Court/Clay.png" : "Media/Models/Court/Grass.png";
        if (surface_ == 2) {
            court = Dress(file, ground, 0.25f, 0.125f);
            court2 = Dress(file, ground2, 0.05f, 0.05f);
            EntityColor(rub, 160, 0, 0);
            EntityAlpha(rub, 0.5f);
        } else {
            court = Dress(file, ground, 0.125f, 0.0625f);
            court2 = Dress(file, ground2, 0.025f, 0.025f);
            EntityColor(rub, 185, 200, 20);
            EntityAlpha(rub, fixture ? 0.1f * static_cast<float>(fixture->stage) : 0.7f);
        }
        return 0;
    }
    int m = 0, o = 0;
    if (fixture) {
        m = HardCourtColour(1, fixture->tid);
        o = HardCourtColour(2, fixture->tid);
    }
    if (m < 1 || m > 3) m = Rand(1, 3);
    if (o < 1 || o > 3) o = Rand(1, 4);
    if (trainingtype > 0) m = o = 2;
    court = Dress("Media/Models/Court/Hard" + std::to_string(m) + ".png", ground, 0.06f, 0.03f);
    court2 = Dress("Media/Models/Court/Hard" + std::to_string(o) + ".png", ground2, 0.0125f, 0.0125f);
    EntityAlpha(rub, 0);
    return 0;
}
