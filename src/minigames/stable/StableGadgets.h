#pragma once
// Small helpers the stable screen and the race day share: a button's lit state, its alpha, and a message
// box through the career's links.
#include <string>

class qor_TButton;

namespace StableGadgets {

// A button shown at full alpha: the stable's way of marking a choice or an open action.
bool Lit(const qor_TButton* button);
void SetAlpha(qor_TButton* button, float alpha);
int Message(const std::string& key, int kind, const std::string& item = std::string(),
            const std::string& amount = std::string());

}  // namespace StableGadgets
