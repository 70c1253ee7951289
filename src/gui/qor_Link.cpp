/*
 * Holds button-to-screen-name pairs until the screens exist: CreateAll hands each name to its
 * button's SetNameLink and then empties the list, so it must run after every screen has been
 * registered.
 */
#include "gui/qor_Link.h"

#include "gui/qor_TButton.h"

std::vector<qor_Link> qor_Link::Links;

void qor_Link::Add(qor_TGadget* gadget, const std::string& screen) {
    qor_Link l;
    l.gadget = gadget;
    l.screen = screen;
    Links.push_back(std::move(l));
}

void qor_Link::CreateAll() {
    for (const qor_Link& l : Links) {
        // Entries whose gadget is not a button are dropped without effect.
        if (auto* b = dynamic_cast<qor_TButton*>(l.gadget)) b->SetNameLink(l.screen);
    }
    Links.clear();
}
