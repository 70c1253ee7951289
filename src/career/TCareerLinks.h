#pragma once
// What the career model asks of the management screens: message boxes, screen refreshes after a purchase
// or a cash change, the sponsor names, the options it reads and the new-player screen's look choices.
// The career never includes the screens or the engines: the program installs links that reach them
// (shell/TGameLinks). The defaults work without any display: a message is only logged and answered with
// its default, refreshes do nothing and the human's fixture is not played (it comes back undecided).
#include <memory>
#include <string>

#include "platform/Image.h"

class TVirodo_Player;
class TFixture;

// Message box kinds.
constexpr int MESSAGE_OK = 0;       // one OK button
constexpr int MESSAGE_YESNO = 1;    // Yes and No

// The text a message box shows: the localised text of the key (a text that is no key stays as it is)
// with "$item" and "$amount" replaced and every "@" removed.
std::string MessageText(const std::string& key, const std::string& item, const std::string& amount);

class TCareerLinks {
public:
    virtual ~TCareerLinks() = default;

    // A MESSAGE_OK or MESSAGE_YESNO box; 1 for OK or Yes, 0 for No.
    virtual int Message(const std::string& key, int kind, const std::string& item = std::string(),
                        const std::string& amount = std::string());
    // The text the last message box showed.
    virtual std::string LastMessageText() const { return lastText; }

    virtual void ShowTitleProgress() {}   // header bar redraw in its current mode
    virtual void RefreshFinances() {}     // rebuild the finances screen after a purchase
    virtual void RefreshTraining() {}     // rebuild the training screen after a purchase
    virtual void RefreshHome() {}         // open the home screen again after a week's draw
    virtual std::string SponsorName(int category);   // category 0..5
    virtual plat::ImagePtr AchievementImage() { return nullptr; }
    virtual float SoundFxVolume() { return 100.0f; }   // 0..100
    virtual int Difficulty() { return 2; }             // 1 easy, 2 normal, 3 hard
    // The new-player screen's choices: skin 0..3, hair 0..4, height 0..2.
    virtual void NewPlayerLooks(int& skin, int& hair, int& height) { skin = hair = height = 0; }
    // Plays the human's fixture in the match engine (controller 1 the human, 0 the computer; surface 2 clay,
    // 3 grass, else hard) and returns when it has ended; the match writes the scores into the fixture.
    virtual void PlayMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                           const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface,
                           const std::shared_ptr<TFixture>& fixture) {
        (void)player1, (void)controller1, (void)player2, (void)controller2, (void)surface, (void)fixture;
    }

    static TCareerLinks& Get();
    // Installs the links (null restores the defaults).
    static void Set(std::unique_ptr<TCareerLinks> links);

protected:
    std::string lastText;
};
