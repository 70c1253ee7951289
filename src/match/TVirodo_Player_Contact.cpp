// Where the racquet meets the ball, and what a stroke does to it: shot type, curl, the aim's scatter, the
// launch, the sound, the follow-through after a serve or smash and the drills' stroke rules. Also the two
// balls the server holds before a serve: the bounce in the hand and the toss.
#include <cctype>
#include <cmath>

#include "career/TCareerLinks.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/EngineMath.h"
#include "engine3d/TEntity.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/AppLog.h"
#include "services/LineIntersection.h"
#include "services/Locale.h"
#include "services/Random.h"
#include "services/TInterceptPoint.h"
#include "shell/GameClock.h"
#include "shell/SoundBank.h"

namespace {

std::string Upper(std::string text) {
    // Each byte is cast to unsigned char before std::toupper, since passing a negative char value
    // to it is undefined behaviour.
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes just past the inserted text, so a replacement that itself contains the
    // searched text is not matched again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

enum class Side { NONE, BACK, FORE, SMASH };

}  // namespace

// Returns 0 on every path. A hit is reported only by calling HitBall. The ball must not have been
// last hit by this player, so one swing cannot strike it twice.
int TVirodo_Player::CheckBallContact() {
    const TBallPtr ball = TBall::GetActiveBall();
    if (!ball || ball->lasthitby == id || !mesh) return 0;
    const float len = static_cast<float>(mesh->AnimLength());
    const float t = mesh->AnimTime();
    // Contact counts only between 10% and 75% of the sequence. For example, with a length of 40
    // that is times 4 to 30.
    if (t < 0.1f * len || t > 0.75f * len) return 0;

    const float v = ball->GetSpeed();
    // A slower ball has its path projected further ahead. At speed 5 the segment is 4 ×
    // gCollisionDist long; from speed 40 upward it is 1 ×.
    const float k = v < 10.0f ? 4.0f : v < 20.0f ? 3.0f : v < 40.0f ? 2.0f : 1.0f;
    const float d = gCollisionDist * k;

    const float h = PlayerHeight();
    const float sw = static_cast<float>(gSwingWidth);
    const int q = mesh->AnimSeq();
    Side side = Side::NONE;
    float ceiling = 0.0f;
    float w = sw;
    // The sequence picks the stroke side and the highest ball it can reach. Dives also widen the
    // swing line by half.
    if (q == CANIM_BACKHAND_FULL || q == CANIM_BACKHAND_SHORT) side = Side::BACK, ceiling = h;
    else if (q == CANIM_BACKHAND_VOLLEY) side = Side::BACK, ceiling = h * gSmashHeight;
    else if (q == CANIM_BACKHAND_DIVE) side = Side::BACK, ceiling = h * gVolleyHeight, w = sw * 1.5f;
    else if (q == CANIM_FOREHAND_FULL || q == CANIM_FOREHAND_SHORT) side = Side::FORE, ceiling = h;
    else if (q == CANIM_FOREHAND_VOLLEY) side = Side::FORE, ceiling = h * gSmashHeight;
    else if (q == CANIM_FOREHAND_DIVE) side = Side::FORE, ceiling = h * gVolleyHeight, w = sw * 1.5f;
    else if (q == CANIM_SMASH) side = Side::SMASH, ceiling = h * gVolleyHeight * 2.0f;
    // A ball above the reach of the current sequence is missed.
    if (side == Side::NONE || ball->y > ceiling) return 0;

    // The swing line runs along x at the player's z, from x − w to x + w. It is crossed with the
    // ball's projected step.
    const TInterceptPoint cross = GetLineIntercept(x - w, z, x + w, z, ball->x, ball->z, ball->x + ball->xvel * d,
                                                   ball->z + ball->zvel * d);
    if (cross.intercept == 0) return 0;
    // Position along the swing line: 0 at x − w, 1 at x + w.
    const float p = cross.intercept_AB;
    const bool low = p >= 0.0f && p <= 0.5f;
    // A crossing at exactly 0.5 counts as both low and high.
    const bool high = p >= 0.5f && p <= 1.0f;
    bool strike = false;
    if (side == Side::SMASH) strike = true;
    else if (facing == 1) strike = side == Side::BACK ? low : high;
    else if (facing == 2) strike = side == Side::BACK ? high : low;
    // Shot type 0 keeps the type already chosen from the pad.
    if (strike) HitBall(*ball, 0);
    return 0;
}

int TVirodo_Player::HitBall(TBall& ball, int newShottype) {
    AppLog("HitBall");
    // Read before ball.Hit, so the volley drill below judges the bounces the ball had at contact.
    const int bounces = ball.bouncecount;

    // A serve touched before its bounce: the server takes the point.
    if (ball.state == TBall::SERVED && newShottype != 6) {
        ball.state = TBall::DEAD;
        TEngine_Match::AddScore(ball.lasthitby, 0);
        return 0;
    }

    // With no shot type given, an unbounced ball that is not a smash is played as type 3.
    if (newShottype != 0) shottype = newShottype;
    else if (ball.bouncecount == 0 && shottype != 6) shottype = 3;

    // A computer lob aimed inside the service boxes is pushed deeper. For example, a targetz of
    // 300 becomes 600.
    if (controller == 0 && shottype == 2 && targetz > TEngine_Match::gServiceLine2 &&
        targetz < TEngine_Match::gServiceLine1)
        targetz *= 2.0f;

    // Curl grows with spin skill. At abSpin 0 it is 3/23 of gCurlInc; at abSpin 20 it is the full
    // gCurlInc.
    const float c = gCurlInc / 23.0f * (3.0f + static_cast<float>(abSpin));
    const int hand = GetHand();
    float curl = 0.0f;
    if (newShottype == 6) {
        // Serve types 2 and 3 curl in opposite directions; serve type 1 has none.
        if (TBall::servetype == 2) curl = c * gServeCurl;
        else if (TBall::servetype == 3) curl = -c * gServeCurl;
    } else if (shottype == 4) {
        // Shot types 4 and 5 curl in opposite directions, and the hand flips the sign.
        curl = hand == 1 ? c : -c;
    } else if (shottype == 5) {
        curl = hand == 1 ? -c : c;
    }

    // A dive overrides the chosen type and any curl, so the spin drill rejects every dived stroke.
    if (PlayerDiving()) {
        shottype = 1;
        curl = 0.0f;
    }

    // Error radius: the stroke's skill, except for a ball taken before its bounce in a rally, which
    // strays by the volley skill itself.
    const int q = mesh ? mesh->AnimSeq() : 0;
    // Any sequence not listed leaves skill at 0, which gives the widest scatter.
    int skill = 0;
    if (q == CANIM_BACKHAND_FULL || q == CANIM_BACKHAND_SHORT || q == CANIM_BACKHAND_VOLLEY || q == CANIM_BACKHAND_DIVE)
        skill = abBackhand;
    else if (q == CANIM_FOREHAND_FULL || q == CANIM_FOREHAND_SHORT || q == CANIM_FOREHAND_VOLLEY ||
             q == CANIM_FOREHAND_DIVE)
        skill = abForehand;
    else if (q == CANIM_SMASH || q == CANIM_SERVE)
        skill = abServe;
    float r = 0.0f;
    if (ball.bouncecount == 0 && TEngine_Match::state != TEngine_Match::SERVICE) {
        r = static_cast<float>(abVolley);
    } else {
        // Skill 20 gives a bound of 15; skill 0 gives 95. The radius is drawn uniformly up to that
        // bound.
        const float bound = static_cast<float>((20 - skill) * 4 + 15);
        r = static_cast<float>(Rnd(0.0, bound));
    }
    // The aim point is moved by r at a random whole-degree angle. The change stays in targetx and
    // targetz.
    const int a = Rand(1, 360);
    targetx += r * static_cast<float>(CosDeg(a));
    targetz += r * static_cast<float>(SinDeg(a));

    TBall::Hitter hitter;
    hitter.id = id;
    hitter.controller = controller;
    hitter.z = z;
    hitter.hand = CheckHand();
    hitter.diving = PlayerDiving();
    hitter.forehand = GetMatchAbility(static_cast<float>(abForehand));
    hitter.backhand = GetMatchAbility(static_cast<float>(abBackhand));
    hitter.serve = GetMatchAbility(static_cast<float>(abServe));
    hitter.volley = GetMatchAbility(static_cast<float>(abVolley));
    hitter.allowsForCurl = controller != 1;   // the computer's spin lands on its aim; the human steers his own
    ball.Hit(targetx, targetz, shottype, curl, &hitter);

    int slot = -1;
    // Types 1 and 5 share one sound, and 2 and 4 share another. A type outside 1–6 plays no sound.
    if (shottype == 1 || shottype == 5) slot = 1;
    else if (shottype == 2 || shottype == 4) slot = 2;
    else if (shottype == 3) slot = 3;
    else if (shottype == 6) slot = 0;
    if (slot >= 0) TEngine_Match::PlayFX(snd_Hit[static_cast<size_t>(slot)]);
    // After a serve or smash, the player is pushed toward the net: +z for facing 1, −z for facing
    // 2.
    if (shottype == 6) {
        if (facing == 1) zvel = 60.0f;
        else if (facing == 2) zvel = -60.0f;
    }

    const int drill = TEngine_Match::trainingtype;
    if (drill > 0) {
        std::string key;
        // A key is set only when the stroke breaks the current drill's rule. Such a stroke kills
        // the ball and names the stroke that was expected.
        if (drill == 2 && CheckHand() != 0) key = "Forehand";
        else if (drill == 3 && CheckHand() != 1) key = "Backhand";
        else if (drill == 4 && bounces > 0) key = "Volley";
        else if (drill == 5 && curl == 0.0f) key = "Spin";
        if (!key.empty()) {
            ball.state = TBall::DEAD;
            if (snd_Error) plat::PlaySound(snd_Error, chn_FX);
            std::string text = GetLocaleText("CMESSAGE_SHOTERROR", "");
            ReplaceAll(text, "$shottype", GetLocaleText(key, ""));
            TScreenMessage::Create(0, 0, Upper(text), 1500, 1.0f, 255, 255, 255);
        }
    }

    // Cleared so presses made for this stroke do not start the next one.
    ClearHits();
    return 0;
}

int TVirodo_Player::BounceBall() {
    AppLog("BounceBall");
    // UpdateAnimation calls this again once 4000 has passed since lastballbounce, keyed on the
    // time stored below.
    TBall::Create(x, y - TBall::gBallSize, z, TBall::SERVEBOUNCE);
    if (mesh) mesh->Animate(3, gAnimSpeed, CANIM_SERVE_BOUNCE, 0);
    lastballbounce = gGameTime;
    return 0;
}

int TVirodo_Player::ThrowBall() {
    AppLog("ThrowBall");
    // The toss starts the serve sequence. Serve power is later read from this ball's animation
    // time.
    TBall::Create(x, y - TBall::gBallSize, z, TBall::TOSS);
    if (mesh) mesh->Animate(3, gAnimSpeed, CANIM_SERVE, 0);
    return 0;
}
