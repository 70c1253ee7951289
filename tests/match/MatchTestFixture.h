/*
 * MatchTest gives each test a fresh two-player match held in TEngine_Match's static fields. SetUp
 * fills both player slots and resets the score through StartMatch(3, 1), leaving the state at
 * SERVICE. TearDown clears those statics, the balls and the notices, so no test sees another's
 * leftovers. TakeNotices drains the shown notices, and P(k) reaches a player only between SetUp
 * and TearDown.
 */
#pragma once
// Two players on court for a fresh match, and what the notices showed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"

namespace matchtest {

class MatchTest : public ::testing::Test {
protected:
    void SetUp() override { StartMatch(3, 1); }
    void TearDown() override {
        TEngine_Match::player = {};
        TEngine_Match::noofplayers = 0;
        TEngine_Match::trainingtype = 0;
        TEngine_Match::state = 0;
        TBall::ClearAll();
        TScreenMessage::ClearAll();
    }

    void StartMatch(int games, int sets) {
        for (int k = 0; k < 2; ++k) {
            auto p = std::make_shared<TVirodo_Player>();
            p->id = 11 + k;
            p->lname = k == 0 ? "Alder" : "Brisk";
            p->facing = k + 1;
            p->energy = 50.0f;
            p->rank = 20;
            TEngine_Match::player[k] = p;
        }
        TEngine_Match::noofplayers = 2;
        TEngine_Match::trainingtype = 0;
        TEngine_Match::noofgames = games;
        TEngine_Match::noofsets = sets;
        TEngine_Match::ResetScore();
        TEngine_Match::state = TEngine_Match::SERVICE;
        // Clearing notices last keeps anything posted while resetting the score out of the first
        // TakeNotices.
        TScreenMessage::ClearAll();
    }

    // Every notice text shown since the last call, oldest first.
    static std::vector<std::string> TakeNotices() {
        std::vector<std::string> texts;
        // The notice list can be null when nothing was shown; the result is then empty.
        if (TScreenMessage::list) {
            for (const auto& m : *TScreenMessage::list) texts.push_back(m->message);
        }
        TScreenMessage::ClearAll();
        return texts;
    }

    // Dereferences slot k unchecked, so k must be 0 or 1 and StartMatch must have filled it.
    static TVirodo_Player& P(int k) { return *TEngine_Match::player[k]; }
};

}  // namespace matchtest
