#pragma once
// What the difficulty changes in the computer's play: how much of its skills it keeps on court and how far
// its aim may stray past the lines. The values are the game's balance: the balance benchmark measures them
// against a new player who only taps the shot key.

struct TDifficulty {
    float abilityBase = 1.0f;   // share of a skill kept at stage 0 of a draw; each stage adds 1/20, never above 1
    bool abilityByStage = false;
    float comErrorFactor = 1.0f;     // times the computer's error margin ("commaxerror")
    float playerErrorFactor = 1.0f;  // times the human's ("playermaxerror")

    // Difficulty 1 easy, 2 normal, 3 hard; null for any other value.
    static TDifficulty* Of(int difficulty);
};
