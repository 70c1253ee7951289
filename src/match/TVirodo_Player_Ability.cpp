// How a skill acts on court (tiredness for everyone; difficulty and the stage of the draw for the
// computer), the energy that running costs, and which hand a stroke sequence uses.
#include <algorithm>

#include "career/TCareerLinks.h"
#include "career/TFixture.h"
#include "career/TVirodo_Player.h"
#include "engine3d/TEntity.h"
#include "match/TDifficulty.h"
#include "match/TEngine_Match.h"

namespace {

int Seq(const TEntityPtr& mesh) { return mesh ? mesh->AnimSeq() : 0; }

}  // namespace

float TVirodo_Player::GetMatchAbility(float skill) const {
    float v = skill;
    if (energy < 50.0f) v = skill / 50.0f * energy;
    if (controller == 1) return v;
    const float stage = TEngine_Match::fixture ? static_cast<float>(TEngine_Match::fixture->stage) : 1.0f;
    const TDifficulty* d = TDifficulty::Of(TEngine_Match::GetOptions().difficulty);
    if (!d) return 0.0f;
    if (!d->abilityByStage) return v * d->abilityBase;
    return v * std::min(1.0f, d->abilityBase + stage / 20.0f);
}

int TVirodo_Player::DepleteEnergy() {
    if (TEngine_Match::trainingtype > 0) return 0;
    float s = static_cast<float>(abStamina) / 2.0f;
    if (s < 1.0f) s = 1.0f;
    float d = gEnergyDepletion / s;
    const int games = TEngine_Match::noofgames;
    if (games >= 3 && games <= 6) d /= static_cast<float>(games);
    if (TEngine_Match::noofsets == 3) d /= 3.0f;
    else if (TEngine_Match::noofsets == 5) d /= 5.0f;
    energy -= d;
    if (energy < 0.0f) energy = 0.0f;
    return 0;
}

// The backhand volley counts as a backhand here (the spin side), unlike CheckHand.
int TVirodo_Player::GetHand() const {
    const int q = Seq(mesh);
    return (q == CANIM_BACKHAND_FULL || q == CANIM_BACKHAND_SHORT || q == CANIM_BACKHAND_VOLLEY ||
            q == CANIM_BACKHAND_DIVE)
               ? 1
               : 0;
}

// Volleys are neither hand here: they earn no stroke height adjustment and fail the forehand and
// backhand drills.
int TVirodo_Player::CheckHand() const {
    const int q = Seq(mesh);
    if (q == CANIM_BACKHAND_FULL || q == CANIM_BACKHAND_SHORT || q == CANIM_BACKHAND_DIVE) return 1;
    if (q == CANIM_FOREHAND_FULL || q == CANIM_FOREHAND_SHORT || q == CANIM_FOREHAND_DIVE || q == CANIM_SMASH ||
        q == CANIM_SERVE)
        return 0;
    return -1;
}
