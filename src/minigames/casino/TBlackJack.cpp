/*
 * Runs blackjack as a stage machine named by strings. Main calls Step once per frame, then draws
 * the totals, hands and banners, and waits out the frame. HitButton and HoldButton, called from
 * the GUI routes, move the stage. Reset, Deal and Hold advance on the shared static timer, whose
 * ticks raise TickCount, so each card or dealer decision lands one interval apart. Stage,
 * TickCount and WinLose carry the state between frames. The stake leaves the cash when "ready"
 * gets a Hit, and the payout returns in Result.
 */
#include "minigames/casino/TBlackJack.h"

#include "career/TProfile.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TPanel.h"
#include "minigames/casino/CasinoFrame.h"
#include "minigames/casino/CasinoHub.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "minigames/casino/CardImages.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/Drawing.h"
#include "shell/EngineLoop.h"
#include "shell/Globals.h"

TTimerPtr TBlackJack::timer;
TBlackJackPtr gBlackJack;

void TBlackJack::CreateTypeStatics() {
    // The guard keeps one timer across repeated Create calls.
    if (!timer) timer = TTimer::Create(300);
}

namespace {
void SetGoalAlpha(const THand& hand, float alpha) {
    // The dimming set here lasts only one frame, because Update raises every card's goal alpha
    // back to 1 after drawing; Ready sets it again on each frame.
    for (const auto& card : hand.Cards) card->Goal[5] = alpha;
}

void ShowBanner(const TButtonPtr& banner, float alpha) {
    if (banner) banner->Goal[5] = alpha;
}

// Bust and Blackjack appear on the row of the hand they mark at once, and only fade in.
void ShowBannerOnRow(const TButtonPtr& banner, float y) {
    if (!banner) return;
    banner->Goal[5] = 0.8f;
    banner->Pos[1] = y;
    banner->Goal[1] = y;
}

void TurnFirstCard(const THand& hand, int face) {
    // The first card's face value is set to 0 during the deal and to 1 in Hold and in Ready's
    // dealer-natural case.
    if (!hand.Cards.empty()) hand.Cards.front()->face = face;
}
}  // namespace

TBlackJackPtr TBlackJack::Create() {
    CreateTypeStatics();
    auto table = std::make_shared<TBlackJack>();
    table->deck = TDeck::Create();
    table->deck->Shuffle();
    table->human = THand::Create(0);
    table->computer = THand::Create(1);
    table->ButtonTimer = CasinoMilliSecs();
    table->BetTimer = table->ButtonTimer;
    return table;
}

void TBlackJack::Step() {
    // Nothing sets the stage back to "init", so Initialize runs only on the table's first frame.
    if (Stage == "init") {
        Initialize();
    } else if (Stage == "deal") {
        Deal();
    } else if (Stage == "reset") {
        Reset(0);
    } else if (Stage == "hit") {
        // The "hit" stage does no work of its own; it leaves the stage only through HitButton or
        // HoldButton.
        if (btn_BlackJackHit) btn_BlackJackHit->SetText(GetLocaleText("casino_Hit"));
        if (btn_BlackJackHold) btn_BlackJackHold->SetAlpha(1.0f);
    } else if (Stage == "hold") {
        Hold();
    } else if (Stage == "result") {
        Result();
    } else if (Stage == "ready") {
        Ready();
    }
}

void TBlackJack::Main() {
    const int64_t start = CasinoMilliSecs();
    // The stage is copied before Step, so the totals drawn match the stage the frame began in; the
    // frame in which Deal moves to "hit" began in "deal" and draws no totals.
    const std::string stage = Stage;
    Step();
    if (stage == "hit") {
        // Passing 0 hides the dealer's total while the player is still drawing.
        DrawScores(0);
    } else if (stage == "hold" || stage == "result" || stage == "ready") {
        DrawScores(1);
    }
    Update();
    CasinoPaceFrame(start, gUpdateMillis);
}

void TBlackJack::DrawScores(int showDealer) {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    const int c = computer->Evaluate();
    const int h = human->Evaluate();
    const float x = static_cast<float>(gScreenW / 2);
    if (showDealer != 0 && c > 0) {
        // The dealer's total sits half a card height plus 50 above the dealer row, and the
        // player's sits half a card height plus 10 below the player row; a total of 0 draws
        // nothing.
        DrawMyText(std::to_string(c), x, dealerY - static_cast<float>(TCard::h / 2 + 50), 1, 0, 1, 1, 255, 255, 255);
    }
    if (h > 0) DrawMyText(std::to_string(h), x, playerY + static_cast<float>(TCard::h / 2 + 10), 1, 0, 1, 1, 255, 255, 255);
}

void TBlackJack::Update() {
    computer->Update();
    computer->Draw();
    human->Update();
    human->Draw();
    for (const auto& banner : ScreenButtons) {
        banner->Update();
        banner->Draw();
    }
    // This runs after the hands are drawn, so the next frame's Ready can dim them again before
    // they are drawn.
    SetGoalAlpha(*human, 1);
    SetGoalAlpha(*computer, 1);
}

void TBlackJack::Initialize() {
    for (const auto& banner : {Win, Lose, Tie, Blackjack, Bust}) {
        // Unmade banners are left out, so the loop in Update never meets a null.
        if (banner) ScreenButtons.push_back(banner);
    }
    Stage = "ready";
}

void TBlackJack::HitButton() {
    AppLog("HitButton: " + Stage);
    if (Stage == "ready") {
        // The stake is read when the button is pressed, so changing the stake panel during a hand
        // has no effect on that hand.
        bet = GetSelectedStake();
        if (CasinoBet(bet) == 0) {
            bet = 0;
            // A refused stake leaves the table in "ready" with no bet.
            return;
        }
        if (pan_Stake) pan_Stake->Hide();
        // The stake is gone from the cash: leaving the table before the deal would clear the hand unpaid.
        HideCasinoButtons(1);
        ButtonTimer = CasinoMilliSecs();
        // Counting starts from 0 so that Reset(0) moves the cards away at tick 1 and collects them
        // at tick 3.
        TickCount = 0;
        Stage = "reset";
    } else if (Stage == "hit") {
        ButtonTimer = CasinoMilliSecs();
        human->PutCard(deck->PullCard(1));
        WinLose = human->CompareHands(*computer, 0);
        // A bust, or a fifth card, ends the hand with the result CompareHands just gave.
        if (WinLose == THand::BUST || human->GetSize() == 5) Stage = "result";
    }
}

void TBlackJack::HoldButton() {
    // A Hold pressed in any other stage is ignored; clearing TickCount makes the dealer's first
    // decision wait one timer tick.
    if (Stage != "hit") return;
    ButtonTimer = CasinoMilliSecs();
    TickCount = 0;
    Stage = "hold";
}

void TBlackJack::Reset(int n) {
    // A nonzero n jumps the count at once, so Reset(3) from a screen entry collects the cards in a
    // single call, while Reset(0) in the "reset" stage waits for the timer's ticks.
    if (n != 0) TickCount = n;
    for (const auto& banner : {Win, Lose, Tie, Blackjack, Bust}) ShowBanner(banner, 0);
    timer->Wait = 300;
    if (TickCount == 1) {
        // Since this runs on every frame while the count is 1, the cards keep sliding toward these
        // points and are only taken back two ticks later, at 3.
        for (const auto& card : human->Cards) card->Goal = {0, 896, 0, 1, 1, 0};
        for (const auto& card : computer->Cards) card->Goal = {0, -128, 0, 1, 1, 0};
    }
    if (TickCount == 3) {
        for (THand* hand : {human.get(), computer.get()}) {
            while (TCardPtr card = hand->PullCard(0)) deck->PutCard(card);
        }
        deck->Shuffle();
        TickCount = 0;
        // n of 0 means a paid hand is starting, so the deal follows; any other n returns to
        // "ready" and clears the last result.
        if (n == 0) {
            Stage = "deal";
        } else {
            Stage = "ready";
            WinLose = NO_RESULT;
        }
    }
    // The count rises at the end of the call, so the checks above see the value from before this
    // frame's tick.
    if (timer->Tick() != 0) ++TickCount;
}

void TBlackJack::Deal() {
    HideCasinoButtons(1);
    timer->Wait = 300;
    // Odd counts deal and even counts wait for the timer: each case sets the next even count, and
    // the following tick makes it odd. Tick 1 deals to the dealer, 3 to the player, 5 to the
    // dealer and 7 to the player.
    switch (TickCount) {
        case 1:
            computer->PutCard(deck->PullCard(1));
            TurnFirstCard(*computer, 0);
            TickCount = 2;
            break;
        case 3:
            human->PutCard(deck->PullCard(1));
            TickCount = 4;
            break;
        case 5:
            computer->PutCard(deck->PullCard(1));
            TickCount = 6;
            break;
        case 7:
            human->PutCard(deck->PullCard(1));
            TickCount = 0;
            // Flag 1 marks the compare made on the two-card deal; a natural on either side goes
            // straight to the result with no turn for the player.
            WinLose = human->CompareHands(*computer, 1);
            Stage = WinLose == THand::NATURAL || WinLose == THand::OTHER_NATURAL ? "result" : "hit";
            break;
        default:
            break;
    }
    if (timer->Tick() != 0) ++TickCount;
}

void TBlackJack::Hold() {
    timer->Wait = 400;
    // This runs on every frame of the hold, so the dealer's first card stays turned.
    TurnFirstCard(*computer, 1);
    const int c = computer->Evaluate();
    const int h = human->Evaluate();
    if (TickCount != 0) {
        TickCount = 0;
        // The dealer draws only while behind, under 17 and under five cards. At 19 against 15 it
        // draws; at 19 against 18, or at 14 against 16, it stands and the hands are compared.
        if (h > c && computer->GetSize() < 5 && c < 17) {
            computer->PutCard(deck->PullCard(1));
        } else {
            WinLose = human->CompareHands(*computer, 0);
            Stage = "result";
        }
    }
    // The timer sets the count to 1 rather than adding to it, so one decision is made per 400 ms
    // tick.
    if (timer->Tick() != 0) TickCount = 1;
}

void TBlackJack::Result() {
    // The hand as it ends, so a run's log shows what each payout was for.
    AppLog("Result:" + std::to_string(WinLose) + " " + std::to_string(human->Evaluate()) + " " +
           std::to_string(human->GetSize()) + " " + std::to_string(computer->Evaluate()) + " " +
           std::to_string(computer->GetSize()) + " " + std::to_string(bet));
    if (WinLose == THand::PUSH) {
        // A push returns only the stake, which was already taken on the Hit that started the hand.
        CasinoWin(bet);
    } else if (WinLose >= THand::WIN && WinLose <= THand::OTHER_BUST) {
        // Results from WIN through OTHER_BUST in THand's order pay twice the stake; any other
        // result pays nothing.
        CasinoWin(bet * 2);
        if (gMyProfile) gMyProfile->CheckAchievement(22);
    }
    // Result leaves its stage in the same call, so each hand is paid once.
    Stage = "ready";
    HideCasinoButtons(0);
    if (pan_Stake) pan_Stake->Show();
}

void TBlackJack::Ready() {
    // This runs on every frame in "ready", so the banners and the dimmed hand are set again until
    // the next hand resets them.
    switch (WinLose) {
        case THand::OTHER_BUST:
            SetGoalAlpha(*computer, 0.4f);
            ShowBannerOnRow(Bust, dealerY);
            ShowBanner(Win, 1);
            break;
        case THand::NATURAL:
            SetGoalAlpha(*human, 0.4f);
            ShowBannerOnRow(Blackjack, playerY);
            ShowBanner(Win, 1);
            break;
        case THand::WIN: ShowBanner(Win, 1); break;
        case THand::PUSH: ShowBanner(Tie, 1); break;
        case THand::LOSE: ShowBanner(Lose, 1); break;
        case THand::OTHER_NATURAL:
            SetGoalAlpha(*computer, 0.4f);
            ShowBannerOnRow(Blackjack, dealerY);
            ShowBanner(Lose, 1);
            TurnFirstCard(*computer, 1);
            break;
        case THand::BUST:
            SetGoalAlpha(*human, 0.4f);
            ShowBannerOnRow(Bust, playerY);
            ShowBanner(Lose, 1);
            break;
        default: break;
    }
    // The Hit button is relabelled because its next press in "ready" stakes a new hand.
    if (btn_BlackJackHit) btn_BlackJackHit->SetText(GetLocaleText("casino_Deal"));
    if (btn_BlackJackHold) btn_BlackJackHold->SetAlpha(0.5f);
}
