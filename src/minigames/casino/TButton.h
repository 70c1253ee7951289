#pragma once
// A picture banner of the blackjack table: a picture whose transform (centre, rotation, scale, alpha) is
// pulled toward a goal by a damped spring, with a glow layer drawn over it. Not a GUI button.
#include <array>
#include <memory>
#include <string>

#include "platform/Image.h"

class TButton {
public:
    // x, y of the centre in display pixels, rotation in degrees, horizontal and vertical scale, alpha.
    using Transform = std::array<float, 6>;

    static constexpr float Lag = 8.0f;

    static std::shared_ptr<TButton> Create(const std::string& name, const plat::ImagePtr& image);

    void Update();   // one spring step
    void Draw() const;

    Transform Pos{0, 0, 0, 0, 0, 1};
    Transform Goal{0, 0, 0, 1, 1, 1};
    Transform Speed{};
    Transform GlowPos{};
    Transform GlowGoal{0, 0, 0, 1, 1, 0};
    Transform GlowSpeed{};
    plat::ImagePtr Image;
    plat::ImagePtr GlowImage;
    std::string name;
};

using TButtonPtr = std::shared_ptr<TButton>;
