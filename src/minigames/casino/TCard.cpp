/*
 * Turns an image index into a card and moves and draws it: Create fills suit, value and front
 * picture, Update steps the spring once per frame, and Draw renders the current transform and then
 * restores the shared drawing state.
 */
#include "minigames/casino/TCard.h"

#include "platform/Draw2D.h"
#include "minigames/casino/CardImages.h"

TCardPtr TCard::Create(int index) {
    auto card = std::make_shared<TCard>();
    if (index >= 0 && index < 52) {
        const auto i = static_cast<size_t>(index);
        // The same suit and value as AllSuit and AllValue hold, also before the pictures are loaded.
        card->Suit = Suits[i / 13];
        // Index 12 gives 12 % 13 + 2 = 14, the ace, and index 13 starts the next suit at 2.
        card->Value = static_cast<int>(i % 13) + 2;
        card->Front = CardImg[i];
    }
    return card;
}

int TCard::Compare(const TCard& other) const {
    return other.Order >= Order ? -1 : 1;
}

void TCard::Update() {
    for (size_t k = 0; k < Pos.size(); ++k) {
        // With Lag 8 the step is (error - 8 x speed) / 32, so a card at rest 100 pixels short of
        // its goal gains 3.125 of speed on the first frame.
        Speed[k] += ((Goal[k] - Pos[k]) - Speed[k] * Lag) * 2.0f / (Lag * Lag);
        Pos[k] += Speed[k];
    }
}

void TCard::Draw() const {
    plat::SetRotation(Pos[2]);
    plat::SetScale(Pos[3], Pos[4]);
    plat::SetAlpha(Pos[5]);
    const plat::ImagePtr& image = face != 0 ? Front : Back;
    if (image) {
        // Half the size (50, 75) is taken off, so Pos[0], Pos[1] end up at the middle of the drawn
        // rectangle.
        plat::DrawImageRect(image, Pos[0] - static_cast<float>(w / 2), Pos[1] - static_cast<float>(h / 2),
                            static_cast<float>(w), static_cast<float>(h), 0);
    }
    // Rotation, scale and alpha are shared drawing state, so they are reset here to keep later
    // draws unaffected.
    plat::SetRotation(0);
    plat::SetScale(1, 1);
    plat::SetAlpha(1);
}
