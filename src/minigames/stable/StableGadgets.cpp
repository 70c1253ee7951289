/*
 * Null-tolerant helpers: a null button is never lit and ignores SetAlpha, and Message forwards
 * straight to the career links.
 */
#include "minigames/stable/StableGadgets.h"

#include "career/TCareerLinks.h"
#include "gui/qor_TButton.h"

namespace StableGadgets {

bool Lit(const qor_TButton* button) {
    return button && button->gAlpha >= 1.0f;
}

void SetAlpha(qor_TButton* button, float alpha) {
    if (button) button->SetAlpha(alpha);
}

int Message(const std::string& key, int kind, const std::string& item, const std::string& amount) {
    return TCareerLinks::Get().Message(key, kind, item, amount);
}

}  // namespace StableGadgets
