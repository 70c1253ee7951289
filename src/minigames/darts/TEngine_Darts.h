#pragma once
// The darts game's engine. For now only its score gadgets: 0 the human's, 1 the computer player's.
#include <array>

class qor_TLabel;
class qor_TPanel;

class TEngine_Darts {
public:
    static std::array<qor_TPanel*, 2> pan_scores;
    static std::array<qor_TLabel*, 2> lbl_scores;
};
