/*
 * Keeps a screen's top-level panels in one list. Render draws them in list order, and Update
 * visits them in reverse, so the panel drawn last is handled first. Create registers each new
 * screen with the GUI.
 */
#include "gui/qor_TScreen.h"

#include "gui/QorText.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TPanel.h"

void qor_TScreen::Render() {
    for (qor_TPanel* p : gPanels) p->Render(0, 0);
}

void qor_TScreen::Update() {
    for (int i = static_cast<int>(gPanels.size()) - 1; i >= 0; --i) gPanels[i]->Update(0, 0);
}

void qor_TScreen::AddPanel(qor_TPanel* panel) {
    if (panel) gPanels.push_back(panel);
}

qor_TPanel* qor_TScreen::GetPanel(const std::string& name) {
    if (name.empty()) return nullptr;
    for (qor_TPanel* p : gPanels) {
        if (qor_SameName(p->gName, name)) return p;
    }
    return nullptr;
}

qor_TScreen* qor_TScreen::Create(const std::string& name, const std::string& family) {
    qor_TScreen* s = qor_GUI::NewScreen();
    s->gName = name;
    s->gFamily = family;
    qor_GUI::AddScreen(s);
    return s;
}

qor_TScreen* qor_CreateScreen(const std::string& name, const std::string& family) {
    // An empty name creates and registers nothing.
    if (name.empty()) return nullptr;
    return qor_TScreen::Create(name, family);
}
