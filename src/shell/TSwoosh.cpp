/*
 * Keeps a list of swooshes that SetUp fills once and that UpdateAll and DrawAll walk each frame.
 * Reset draws new random speeds, and Update keeps scale between 0.5 and 2 and alpha between 0 and
 * 0.15 by reversing each step once a bound is crossed. Draw shows every swoosh twice: img1 on the
 * left edge at y, and img2 with opposite rotation along the top, y in from the right edge.
 */
#include "shell/TSwoosh.h"

#include "platform/Draw2D.h"
#include "services/Random.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

plat::ImagePtr TSwoosh::img1;
plat::ImagePtr TSwoosh::img2;
std::unique_ptr<TSwoosh::List> TSwoosh::list;

TSwooshPtr TSwoosh::New() {
    if (!list) list = std::make_unique<List>();
    auto s = std::make_shared<TSwoosh>();
    list->push_back(s);
    return s;
}

int TSwoosh::SetUp(int n) {
    img1 = LoadMyImage("Media/Images/Interface/swoosh_1.png");
    img2 = LoadMyImage("Media/Images/Interface/swoosh_2.png");
    for (int i = 1; i <= n; ++i) New()->Reset();
    return 0;
}

void TSwoosh::Reset() {
    alph = 0.0f;
    alphinc = static_cast<float>(Rnd(0.0001, 0.0005));
    scl = static_cast<float>(Rnd(0.5, 2.0));
    sclinc = static_cast<float>(Rnd(-0.005, 0.005));
    y = static_cast<float>(Rand(0, gScreenH));
    yinc = static_cast<float>(Rnd(-0.35, 0.35));
    rot = static_cast<float>(Rand(1, 20));
}

int TSwoosh::UpdateAll() {
    if (!list) return 0;
    for (const auto& s : *list) s->Update();
    return 0;
}

void TSwoosh::Update() {
    scl += sclinc;
    if (scl < 0.5f || scl > 2.0f) sclinc = -sclinc;
    alph += alphinc;
    if (alph < 0.0f || alph > 0.15f) alphinc = -alphinc;
    y += yinc;
    // Recycled only when nearly invisible and more than 50 pixels beyond the top or bottom edge.
    if (alph < 0.01f && (y < -50.0f || y > static_cast<float>(gScreenH) + 50.0f)) Reset();
}

int TSwoosh::DrawAll() {
    if (!list || list->empty()) return 0;
    for (const auto& s : *list) s->Draw();
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, plat::ALPHABLEND);
    return 0;
}

void TSwoosh::Draw() {
    plat::SetBlend(plat::LIGHTBLEND);
    plat::SetAlpha(alph);
    plat::SetScale(scl, scl);
    plat::SetRotation(rot);
    if (img1) plat::DrawImage(img1, 0.0f, y);
    plat::SetScale(0.75f * scl, 0.75f * scl);
    plat::SetRotation(-rot);
    if (img2) plat::DrawImage(img2, static_cast<float>(gScreenW) - y, 0.0f);
}
