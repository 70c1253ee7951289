#pragma once
// One playing card: suit and value, the shuffle key, and a transform (centre x, y in screen pixels,
// rotation in degrees, x and y scale, alpha) that glides towards its goal by a damped spring each frame.
#include <array>
#include <memory>
#include <string>

#include "platform/Image.h"

class TCard;
using TCardPtr = std::shared_ptr<TCard>;

class TCard {
public:
    using Transform = std::array<float, 6>;

    static constexpr int w = 100;   // every card is drawn at this size
    static constexpr int h = 150;
    static constexpr float Lag = 8.0f;

    std::string Suit;
    int Value = 0;   // 2..10, 11..13 the faces, 14 the ace
    int Order = 0;   // shuffle key
    Transform Pos{};
    Transform Goal{0, 0, 0, 1, 1, 1};
    Transform Speed{};
    int face = 1;    // 1 face up, 0 face down
    plat::ImagePtr Front;

    // The card of image index 0..51 (13 x suit + value - 2); an index out of range gives a blank card.
    static TCardPtr Create(int index);

    // -1 when the other card's key is at least this one's, else 1; never 0 (sorting must stay stable).
    int Compare(const TCard& other) const;
    void Update();       // one spring step
    void Draw() const;   // the front or the back, stretched to w x h about the top-left corner
};
