/*
 * Keeps one shared list of timed notices and draws each on the game clock, fading it in and out
 * and slowly enlarging it. Create appends to the list. DrawAll walks a copy of it each frame and
 * staggers notices that follow one another at one point. Each Draw drops its own notice from the
 * list once the clock has passed its finish.
 */
#include "career/TScreenMessage.h"

#include <vector>

#include "platform/Draw2D.h"
#include "platform/ImageFont.h"
#include "services/AppLog.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/GameClock.h"

std::unique_ptr<TScreenMessage::List> TScreenMessage::list;

namespace {
constexpr float kNoticeMargin = 8.0f;   // pixels kept clear at each side edge
}  // namespace

int TScreenMessage::Create(int x, int y, const std::string& message, int delaytime, float scl, int r, int g, int b,
                           const plat::ImagePtr& img) {
    if (!list) list = std::make_unique<List>();
    // Example: on an 800 x 600 screen the default point is (400, 240).
    if (x + y == 0) {
        x = gScreenW / 2;
        y = (gScreenH / 5) * 2;
    }
    auto m = std::make_shared<TScreenMessage>();
    m->x = x;
    m->y = y;
    m->message = message;
    m->starttime = gGameTime;
    m->delaytime = delaytime;
    m->finishtime = gGameTime + delaytime;
    m->alfa = 1.0f;
    m->scl = scl;
    m->r = r;
    m->g = g;
    m->b = b;
    m->img = img;
    list->push_back(m);
    if (!message.empty()) {
        AppLog("Create message: " + message);
    } else if (img) {
        AppLog("Create image message");
    }
    return 0;
}

int TScreenMessage::Count() {
    return list ? static_cast<int>(list->size()) : 0;
}

int TScreenMessage::DrawAll() {
    if (!list) return 0;
    int previousEnd = 0;
    int previousX = 0;
    int previousY = 0;
    // A copy: Draw removes a finished notice from the list.
    const std::vector<std::shared_ptr<TScreenMessage>> notices(list->begin(), list->end());
    for (const auto& m : notices) {
        // Example: the previous notice ends at 3000 and this one starts at 2800 with delay 2000,
        // so it is moved to run from 3500 to 5500. The previous finish counts even if that notice
        // was just removed.
        if (m->starttime < previousEnd && m->x == previousX && m->y == previousY) {
            m->starttime = previousEnd + 500;
            m->finishtime = previousEnd + 500 + m->delaytime;
        }
        m->Draw();
        previousEnd = m->finishtime;
        previousX = m->x;
        previousY = m->y;
    }
    // Draw leaves scale and alpha changed, so both are restored for whatever draws next.
    plat::SetScale(1.0f, 1.0f);
    plat::SetAlpha(1.0f);
    return 0;
}

int TScreenMessage::ClearAll() {
    if (!list) return 0;
    AppLog("TScreenMessage.ClearAll");
    list->clear();
    return 0;
}

int TScreenMessage::Draw() {
    const int t = gGameTime;
    const int s = starttime;
    const int f = finishtime;
    if (t < s) return 0;
    if (t > f) {
        if (list) list->remove_if([this](const std::shared_ptr<TScreenMessage>& m) { return m.get() == this; });
        return 0;
    }
    // Life is split into 100 steps of u. Delay 2000 gives u = 20: alpha rises from 0 over the
    // first 500 and keeps its last value until 1500. It then falls to 0 by the finish, while scale
    // grows by age / 200, up to 0.5 more at the end.
    int u = (f - s) / 100;
    if (u == 0) u = 1;
    const double age = static_cast<double>(t - s) / u;
    if (t < s + 25 * u) alfa = static_cast<float>(age / 25.0);
    if (t > s + 75 * u) alfa = static_cast<float>(static_cast<double>(f - t) / u / 25.0);
    float ds = scl + static_cast<float>(age / 200.0);
    // A notice never grows wider than the screen (a long name at 800 x 600): it is drawn smaller instead.
    const float textWidth = message.empty() ? 0.0f
                            : fnt_Medium     ? plat::FontTextWidth(fnt_Medium, message)
                                             : plat::TextWidth(message);
    const float imageWidth = img ? static_cast<float>(plat::ImageWidth(img)) : 0.0f;
    const float gap = !message.empty() && img ? 20.0f : 0.0f;
    const float room = static_cast<float>(gScreenW) - 2.0f * kNoticeMargin - gap;
    const float width = textWidth + imageWidth;
    // Example: text 1000 wide on an 800-wide screen leaves room 784, so ds becomes 0.784.
    if (width > 0.0f && room > 0.0f && width * ds > room) ds = room / width;
    plat::SetAlpha(alfa);
    if (!message.empty()) {
        // A black copy goes first and the coloured one 2 pixels right and up over it, as a shadow.
        DrawMyText(message, static_cast<float>(x), static_cast<float>(y), 1, 1, ds, 1.0f, 0, 0, 0, fnt_Medium);
        DrawMyText(message, static_cast<float>(x + 2), static_cast<float>(y - 2), 1, 1, ds, 1.0f, r, g, b,
                   fnt_Medium);
    }
    if (img) {
        plat::SetColor(r, g, b);
        plat::SetScale(ds, ds);
        float ix = static_cast<float>(x) - static_cast<float>(plat::ImageWidth(img)) * ds / 2.0f;
        const float iy = static_cast<float>(y) - static_cast<float>(plat::ImageHeight(img)) * ds / 2.0f;
        // With text present, the image moves left of it by half the scaled text width plus a
        // 20-pixel gap.
        if (!message.empty()) ix -= (textWidth / 2.0f) * ds + 20.0f;
        plat::DrawImage(img, ix, iy, 0);
    }
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    return 0;
}
