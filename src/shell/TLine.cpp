// The court-line overlay. It projects through the match camera and fades by the karting speed, so it
// sits with the shell's driver, above the match and the games.
#include "shell/TLine.h"

#include "match/TBall.h"
#include "minigames/karting/TEngine_Driving.h"
#include "platform/Draw2D.h"

std::unique_ptr<TLine::List> TLine::list;

int TLine::Create(int x1, int y1, int x2, int y2, int r, int g, int b) {
    if (!list) list = std::make_unique<List>();
    auto line = std::make_shared<TLine>();
    line->x1 = static_cast<float>(x1);
    line->y1 = static_cast<float>(y1);
    line->x2 = static_cast<float>(x2);
    line->y2 = static_cast<float>(y2);
    line->r = r;
    line->g = g;
    line->b = b;
    list->push_back(line);
    return 0;
}

int TLine::ClearAll() {
    if (list) list->clear();
    return 0;
}

int TLine::DrawAll() {
    if (!list) return 0;
    // The next line is taken before a line draws, since drawing may remove the line from the list.
    for (auto it = list->begin(); it != list->end();) {
        const TLinePtr line = *it;
        ++it;
        plat::SetColor(line->r, line->g, line->b);
        line->Draw();
    }
    return 0;
}

int TLine::Draw() {
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
    // Without the match camera the line has no place on the screen, but it fades all the same.
    if (TBall::ProjectWithMatchCamera(x1, 0.0f, y1, ax, ay) && TBall::ProjectWithMatchCamera(x2, 0.0f, y2, bx, by)) {
        plat::SetAlpha(fade);
        plat::DrawLine(static_cast<float>(static_cast<int>(ax)), static_cast<float>(static_cast<int>(ay)),
                       static_cast<float>(static_cast<int>(bx)), static_cast<float>(static_cast<int>(by)));
        plat::SetAlpha(1.0f);
    }
    fade = static_cast<float>(static_cast<double>(fade) - 0.9 * static_cast<double>(GetKartGameSpeed()));
    if (fade < 0.1f && list) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->get() == this) {
                list->erase(it);
                break;
            }
        }
    }
    return 0;
}
