#pragma once
// What the career model asks of the management screens: message boxes, screen refreshes after a purchase
// or a cash change, the sponsor names, the options it reads and the new-player screen's look choices.
// The screens install their own links once they exist; the defaults work without any display (messages
// go to DoMessage, refreshes do nothing).
#include <memory>
#include <string>

#include "platform/Image.h"

class TCareerLinks {
public:
    virtual ~TCareerLinks() = default;

    // An OK (kind 0) or Yes/No (kind 1) box; 1 for OK or Yes, 0 for No.
    virtual int Message(const std::string& key, int kind, const std::string& item = std::string(),
                        const std::string& amount = std::string());
    // The text the last message box showed.
    virtual std::string LastMessageText() const { return lastText; }

    virtual void ShowTitleProgress() {}   // header bar redraw in its current mode
    virtual void RefreshFinances() {}     // rebuild the finances screen after a purchase
    virtual void RefreshTraining() {}     // rebuild the training screen after a purchase
    virtual std::string SponsorName(int category);   // category 0..5
    virtual plat::ImagePtr AchievementImage() { return nullptr; }
    virtual float SoundFxVolume() { return 100.0f; }   // 0..100
    virtual int Difficulty() { return 2; }             // 1 easy, 2 normal, 3 hard
    // The new-player screen's choices: skin 0..3, hair 0..4, height 0..2.
    virtual void NewPlayerLooks(int& skin, int& hair, int& height) { skin = hair = height = 0; }

    static TCareerLinks& Get();
    // Installs the links (null restores the defaults).
    static void Set(std::unique_ptr<TCareerLinks> links);

protected:
    std::string lastText;
};
