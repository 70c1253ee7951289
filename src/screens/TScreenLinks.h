#pragma once
// The screens' answers to what the career model asks of them: the real message box, the header's cash
// bar, the finances and home screens after a change, the new-player screen's looks and the options. The
// program's links (shell's TGameLinks) build on these and add the match.
#include "career/TCareerLinks.h"

class TScreenLinks : public TCareerLinks {
public:
    int Message(const std::string& key, int kind, const std::string& item = std::string(),
                const std::string& amount = std::string()) override;
    void ShowTitleProgress() override;
    void RefreshFinances() override;
    void RefreshTraining() override;
    std::string SponsorName(int category) override;
    plat::ImagePtr AchievementImage() override;
    void RefreshHome() override;
    float SoundFxVolume() override;
    int Difficulty() override;
    void NewPlayerLooks(int& skin, int& hair, int& height) override;
};
