/*
 * Animates a picture in two layers, the image and a glow, which start as the same image. Each
 * layer has a position, a goal and a speed, each six floats: x, y, rotation, scale x, scale y and
 * alpha. Update moves every slot toward its goal on a damped spring. Draw draws both layers
 * centred on their x and y, then restores the shared drawing state.
 */
#include "minigames/casino/TButton.h"

#include <algorithm>

#include "platform/Draw2D.h"

namespace {

void Step(TButton::Transform& pos, const TButton::Transform& goal, TButton::Transform& speed) {
    for (size_t i = 0; i < pos.size(); ++i) {
        // The speed gains the distance minus Lag times the speed, scaled by 2 / Lag², before it is
        // added to the slot; starting at rest 10 from the goal, the first step moves it 20 / Lag².
        speed[i] += ((goal[i] - pos[i]) - speed[i] * TButton::Lag) * 2.0f / (TButton::Lag * TButton::Lag);
        pos[i] += speed[i];
    }
}

void DrawLayer(const plat::ImagePtr& image, const TButton::Transform& pos) {
    if (!image) return;
    plat::SetRotation(pos[2]);
    plat::SetScale(pos[3], pos[4]);
    // The spring can overshoot, so alpha is clamped to 0..1 only for drawing, while the stored
    // value keeps its overshoot.
    plat::SetAlpha(std::clamp(pos[5], 0.0f, 1.0f));
    // The top-left corner sits half the picture's size (integer halves) above and left of the centre.
    const int halfW = plat::ImageWidth(image) / 2;
    const int halfH = plat::ImageHeight(image) / 2;
    const float hx = plat::ImageHandleX(image), hy = plat::ImageHandleY(image);
    // The picture's own handle is zeroed for the draw and then restored, so other code that draws
    // the same image keeps its handle.
    plat::SetImageHandle(image, 0, 0);
    plat::DrawImage(image, pos[0] - static_cast<float>(halfW), pos[1] - static_cast<float>(halfH), 0);
    plat::SetImageHandle(image, hx, hy);
}

}  // namespace

std::shared_ptr<TButton> TButton::Create(const std::string& name, const plat::ImagePtr& image) {
    auto banner = std::make_shared<TButton>();
    banner->name = name;
    banner->Image = image;
    banner->GlowImage = image;
    return banner;
}

void TButton::Update() {
    Step(Pos, Goal, Speed);
    Step(GlowPos, GlowGoal, GlowSpeed);
}

void TButton::Draw() const {
    DrawLayer(Image, Pos);
    DrawLayer(GlowImage, GlowPos);
    // Rotation, scale and alpha are global draw settings, so they are put back to neutral for the
    // draws that follow.
    plat::SetRotation(0);
    plat::SetScale(1, 1);
    plat::SetAlpha(1);
}
