// The 2D horse race of engine mode 2: the logic step (camera, runners, places, the end) and the frame
// (grass, rails, posts, runners, leaderboard).
#include <cmath>

#include "minigames/stable/TScreen_Stable.h"
#include "platform/Draw2D.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/Panel.h"
#include "shell/SharedImages.h"

// Camera offsets in pixels; DoRace sets both X values to -3000 before each race, and Update writes
// them once per logic step.
int gStableOriginX = 0;
int gStableOriginY = 0;
int gStableOldOriginX = 0;
int gStableOldOriginY = 0;

int TScreen_Stable::Update() {
    // The old values are saved before any change so Render can blend the previous step into this
    // one.
    gStableOldOriginX = gStableOriginX;
    gStableOldOriginY = gStableOriginY;
    const THorsePtr leader = THorse::GetLeadingHorse();
    if (!leader) {
        // A race is never started without runners; should one get here, it ends at once.
        FinishRace();
        return 0;
    }
    // Though named third, this is two thirds of the display width: for a 1200-pixel display it is
    // 800.
    const float third = static_cast<float>(gScreenW) / 1.5f;
    // The origin that would draw the leader 256 pixels left of that mark; with leader x 2999 and
    // the 800 above it is -2999 - 256 + 800 = -2455.
    const int target = static_cast<int>(-leader->x - 256.0f + third);
    // When the leader falls behind the mark the camera snaps to it; when the leader is ahead the
    // camera closes a quarter of the gap per step (origin -2455, target -2475 gives -2460), and it
    // stops following once the finish line, drawn at FINISHX + origin, stands at the mark.
    if (gStableOriginX < target) {
        gStableOriginX = target;
    } else if (static_cast<float>(gStableOriginX) > -THorse::FINISHX + third && gStableOriginX > target) {
        gStableOriginX = static_cast<int>(static_cast<float>(gStableOriginX) -
                                          static_cast<float>(gStableOriginX - target) * 0.25f);
    }
    // The vertical camera follows the shell's offset.
    gStableOriginY = static_cast<int>(-gOffSetY);
    THorse::UpdateAllRunners();
    THorse::sortby = 7;
    THorse::SortList(THorse::runners, true);
    // Places go in crossing order: those placed in earlier steps keep theirs, and this step's crossers
    // follow them by how far ahead they are.
    int placed = 0;
    // Stays true only if every runner is past FINISHX, so a race ends when its last horse crosses.
    bool finished = true;
    for (const THorsePtr& h : THorse::runners) {
        if (h->m_RacePosition > 0) ++placed;
    }
    for (const THorsePtr& h : THorse::runners) {
        if (h->x > THorse::FINISHX) {
            if (h->m_RacePosition == 0) h->m_RacePosition = ++placed;
        } else {
            finished = false;
        }
    }
    if (finished) FinishRace();
    return 0;
}

namespace {

// Linear blend of a step's value with the one before: now -2460, before -2455 and tween 0.4 give
// -2457.
float Tween(int now, int before, float tween) {
    return static_cast<float>(now) * tween + static_cast<float>(before) * (1.0f - tween);
}

void DrawLeaderboard() {
    plat::SetImageFont(fnt_Small);
    // Without the small font each row takes 18 pixels and the width term stays 0.
    const float lineH = fnt_Small ? plat::TextHeight("yY") : 18.0f;
    // The panel fits its widest row ("place name") with room for the bet and owner marks on its left, and
    // stands inside the display's right edge.
    const int n = static_cast<int>(THorse::runners.size());
    float w = 0.0f;
    for (const THorsePtr& horse : THorse::runners) {
        if (fnt_Small) w = std::max(w, plat::TextWidth(std::to_string(n) + " " + horse->m_Name));
    }
    // The panel is 25 pixels of mark room, the text, and 15 of padding; with 8 runners and an
    // 18-pixel line its height below is 20 + 140 + 18 + 12 = 190.
    const float panelW = 25.0f + w + 15.0f;
    const float panelX = static_cast<float>(gScreenW) - 10.0f - panelW;
    const float px = panelX + 25.0f;
    DrawPanel(static_cast<int>(panelX), static_cast<int>(gOffSetY + 130.0f), static_cast<int>(panelW),
              static_cast<int>(20.0f + 20.0f * static_cast<float>(std::max(n - 1, 0)) + lineH + 12.0f), "FFFFFF",
              0.7f);
    const float first = static_cast<float>(static_cast<int>(gOffSetY + 150.0f));
    int row = 1;
    for (const THorsePtr& horse : THorse::runners) {
        const float target = first + 20.0f * static_cast<float>(row - 1);
        // A text position of 0 means not yet placed (DoRace clears it), so a row starts at its
        // slot; after that it slides one pixel per frame toward a new slot when the order changes.
        if (horse->m_TextPos == 0.0f) horse->m_TextPos = target;
        if (horse->m_TextPos < target) {
            horse->m_TextPos += 1.0f;
        } else if (horse->m_TextPos > target) {
            horse->m_TextPos -= 1.0f;
        }
        DrawMyText(std::to_string(row) + " " + horse->m_Name, px, horse->m_TextPos, 0, 0, 1.0f, 1.0f, 255, 255, 255,
                   fnt_Small);
        // A backed horse gets the cash mark, shrunk and shifted 4 pixels with a 7-pixel star
        // beside it when the horse is also the player's; an owned horse with no bet gets a full
        // 14-pixel star.
        if (horse->m_BetAmount > 0) {
            float d = 0.0f;
            if (horse->m_Owned != 0) {
                if (imgStar) plat::DrawImageRect(imgStar, px - 16.0f, horse->m_TextPos + 3.0f, 7.0f, 7.0f);
                d = 4.0f;
            }
            if (imgCash) plat::DrawImageRect(imgCash, px - 19.0f + d, horse->m_TextPos + 1.0f + d, 16.0f, 16.0f);
        } else if (horse->m_Owned != 0 && imgStar) {
            plat::DrawImageRect(imgStar, px - 15.0f, horse->m_TextPos + 4.0f, 14.0f, 14.0f);
        }
        ++row;
    }
    plat::SetAlpha(1.0f);
}

}  // namespace

int TScreen_Stable::Render(float tween) {
    const float ox = Tween(gStableOriginX, gStableOldOriginX, tween);
    const float oy = Tween(gStableOriginY, gStableOldOriginY, tween);
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    if (img_Grass) plat::TileImage(img_Grass, ox, oy, 0);
    if (img_FinishLine) plat::DrawImage(img_FinishLine, 11512.0f + ox, gOffSetY + 128.0f);
    // Railing pieces are 120 pixels apart; fmod keeps the sign of ox, so the offset lies between
    // -120 and 120, and the loop from -120 to past the right edge leaves no gap.
    const int m = static_cast<int>(std::fmod(ox, 120.0f));
    for (int i = -120; i <= gScreenW + 120; i += 120) {
        const float rx = static_cast<float>(i + m);
        if (img_Railing[1]) plat::DrawImage(img_Railing[1], rx, gOffSetY + 100.0f);
        if (img_Railing[0]) plat::DrawImage(img_Railing[0], rx, gOffSetY + 500.0f);
    }
    // Post 0 stands at world x 11479 and each next one 1920 further back, so post 6 is at 11479 -
    // 11520 = -41.
    for (int k = 0; k <= 6; ++k) {
        const auto& post = img_Post[static_cast<size_t>(k)];
        if (post) plat::DrawImage(post, 11479.0f - 1920.0f * static_cast<float>(k) + ox, gOffSetY + 40.0f);
    }
    // Runners are drawn in key 8 order, then resorted by key 4, the order FinishRace settles
    // places in, so the leaderboard matches the payout.
    THorse::sortby = 8;
    THorse::SortList(THorse::runners, true);
    THorse::RenderAllShadows(tween);
    THorse::RenderAllRunners(tween);
    THorse::sortby = 4;
    THorse::SortList(THorse::runners, true);
    DrawLeaderboard();
    return 0;
}
