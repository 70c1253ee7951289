// The training drills: the level table's set-up with its ring and ball machine, the points and the win,
// the serve drill's next serve, the reward, the drill's name and its scoreboard.
#include <string>

#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "match/TBall.h"
#include "match/TBall_Emitter.h"
#include "match/TEngine_Match.h"
#include "match/TTarget.h"
#include "match/TTrainingLevel.h"
#include "platform/Draw2D.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/SoundBank.h"

namespace {

// These are the state values passed with the text to the setUpInstrucs link.
constexpr int CSTATE_INSTRUCTIONS = 0, CSTATE_SUCCESS = 1;

// Each row is indexed by trainingtype. Row 0 is the plain match, which has no drill. scope1,
// scope2 and move are handed to TBall_Emitter::Create unchanged.
struct Drill {
    const char* name;
    const char* instructions;
    float scope1, scope2, move;
};
// Index by trainingtype.
const Drill CDRILLS[6] = {
    {"", "", 0.0f, 0.0f, 0.0f},
    {"Serve", "CINSTRUCS_TRAININGSERVE", 0.0f, 0.0f, 0.0f},
    {"Forehand", "CINSTRUCS_TRAININGFOREHAND", 2.0f, 9.0f, 0.1f},
    {"Backhand", "CINSTRUCS_TRAININGBACKHAND", -9.0f, -2.0f, -0.1f},
    {"Volley", "CINSTRUCS_TRAININGVOLLEY", -6.0f, 6.0f, 0.1f},
    {"Spin", "CINSTRUCS_TRAININGSPIN", -6.0f, 6.0f, -0.1f},
};

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// expanded again. For example, "$numpoints" becomes "12".
void Replace(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Without the link, no instructions are shown.
void Instructions(const std::string& text, int state) {
    if (TEngine_Match::links.setUpInstrucs) TEngine_Match::links.setUpInstrucs(text, state);
}

}  // namespace

// The level's numbers come from the table by level, difficulty and drill. The serve drill gets
// only a servicer target at half the ring size. The others get a ball machine set 250 past
// gBaseLine1 (1440 at the default baseline), feeding trainingballs balls, plus a normal target.
int TEngine_Match::SetUpTraining() {
    const int drill = trainingtype;
    if (drill < 1 || drill > 5) return 0;
    const TTrainingLevel level = TTrainingLevel::Get(traininglevel, GetOptions().difficulty, drill);
    targetscore = level.targetscore;
    trainingballs = level.balls;
    const Drill& d = CDRILLS[drill];
    if (drill == 1) {
        TTarget::Create(TTarget::CTYPE_SERVICER, level.ringsize / 2.0f);
    } else {
        TBall_Emitter::Create(0.0f, 0.0f, gBaseLine1 + 250.0f, 270.0f, d.scope1, d.scope2, level.delay, d.move,
                              trainingballs);
        TTarget::Create(TTarget::CTYPE_NORMAL, level.ringsize);
    }
    std::string text = GetLocaleText(d.instructions, "");
    doinstrucs = 10;
    // The placeholders are filled only after targetscore and trainingballs are set from the level.
    Replace(text, "$numpoints", std::to_string(targetscore));
    Replace(text, "$numballs", std::to_string(trainingballs));
    Instructions(text, CSTATE_INSTRUCTIONS);
    return 0;
}

// Every call at or past the target sends the success text again and sets doinstrucs back to 30.
int TEngine_Match::AddTrainingPoints(int points) {
    trainingscore += points;
    if (trainingscore >= targetscore) {
        AppLog("Drill passed: " + std::to_string(trainingscore) + " of " + std::to_string(targetscore));
        Instructions(GetLocaleText("CMESSAGE_TRAININGSUCCESS", ""), CSTATE_SUCCESS);
        doinstrucs = 30;
    }
    return 0;
}

// The skill that matches the drill rises by one. Achievement 39 fires only on the step that
// reaches exactly 20, and ValidateStats runs afterwards.
int TEngine_Match::TrainingSuccess() {
    const auto& p = player[0];
    if (gMyProfile) gMyProfile->CheckAchievement(38);
    if (snd_SkillsUp) plat::PlaySound(snd_SkillsUp, chn_FX);
    if (!p) return 0;
    int* skill = nullptr;
    switch (trainingtype) {
        case 1: skill = &p->abServe; break;
        case 2: skill = &p->abForehand; break;
        case 3: skill = &p->abBackhand; break;
        case 4: skill = &p->abVolley; break;
        case 5: skill = &p->abSpin; break;
        default: break;
    }
    if (skill) {
        ++*skill;
        if (*skill == 20 && gMyProfile) gMyProfile->CheckAchievement(39);
    }
    p->ValidateStats();
    return 0;
}

std::string TEngine_Match::GetStringChallenge() {
    // The drill's localized name comes first, then the level. For example, drill 2 at level 3
    // gives the Forehand text followed by " 3". A type outside 1..5 looks up an empty key.
    const char* key = trainingtype >= 1 && trainingtype <= 5 ? CDRILLS[trainingtype].name : "";
    return GetLocaleText(key, "") + " " + std::to_string(traininglevel);
}

// The server is kept. Play and service are reset, and the side switches only when switchSide is
// nonzero.
int TEngine_Match::SetUpServeTraining(int switchSide) {
    AppLog("SetUpServeTraining");
    ResetStatesAll();
    state = SERVICE;
    servenum = 0;
    TBall::servepower = 0.0f;
    if (switchSide != 0) serveside = serveside == 1 ? 2 : 1;
    return 0;
}

int TEngine_Match::DoTrainingScore() {
    plat::SetImageFont(fnt_Medium);
    const std::string challenge = GetStringChallenge();
    // The integer halving happens before the conversion, so a width of 1281 gives 640.
    const float half = static_cast<float>(gScreenW / 2);
    struct Box {
        const char* colour;
        float left, width;
        const char* label;
        std::string value;
        float textx;
        int align;
    };
    // Worked example with half = 640: Target covers x 560..640, Score 640..720 and Balls 840..920.
    // The Challenge box is as wide as its text plus 10. A ball count of 0 shows "-".
    const Box boxes[4] = {
        {"400040", 20.0f, plat::TextWidth(challenge) + 10.0f, "Challenge", challenge, 25.0f, 0},
        {"800080", half - 80.0f, 80.0f, "Target", std::to_string(targetscore), half - 40.0f, 1},
        {"008000", half, 80.0f, "Score", std::to_string(trainingscore), half + 40.0f, 1},
        {"00C000", half + 200.0f, 80.0f, "Balls", trainingballs == 0 ? "-" : std::to_string(trainingballs),
         half + 240.0f, 1},
    };
    for (const Box& b : boxes) {
        // Every box is 40 high at y 25. Labels are drawn at y 16 and values at y 43, centred on
        // textx except the left-aligned challenge.
        ResetDrawing(b.colour, 1.0f, 0.7f, 0.0f, 3);
        plat::DrawRect(b.left, 25.0f, b.width, 40.0f);
        DrawMyText(GetLocaleText(b.label, ""), b.textx, 16.0f, b.align, 1, 1.0f, 1.0f, 255, 255, 255, fnt_Small);
        DrawMyText(b.value, b.textx, 43.0f, b.align, 1, 1.0f, 1.0f, 255, 255, 255, fnt_Medium);
    }
    return 0;
}
