/*
 * Applies one colour scheme across the whole GUI and shifts top-level panels so the 800x600 layout
 * sits centred. qor_SetGuiColour goes through the global panel list and the extras list, colours
 * each entry, then passes it to qor_ColourGadgets. qor_ColourGadgets recurses through every child:
 * progress bars get black text, tables have their columns coloured rather than the table itself,
 * and other gadgets take the gadget and text colours. qor_SetGuiResolution sets the GUI resolution
 * first and then moves only the panels that have no parent.
 */
#include "gui/GuiTheme.h"

#include "gui/QorText.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TTable.h"

void qor_SetGuiColour(const std::string& panel, const std::string& gadget, const std::string& text, float alpha,
                      const std::string& mouse) {
    int mr = 0, mg = 0, mb = 0;
    qor_HexColour(mouse, mr, mg, mb);   // accepted; the drawn cursor images carry their own colours
    for (size_t i = 0; i < qor_GUI::gPanels.size(); ++i) {
        qor_TPanel* p = qor_GUI::gPanels[i];
        p->HexColour(panel, 0, 0);
        p->HexTextColour(text, 0, 0);
        p->SetAlpha(alpha, 0, 0);
        qor_ColourGadgets(p, gadget, text, panel, alpha);
    }
    for (size_t i = 0; i < qor_GUI::gExtras.size(); ++i) {
        qor_TGadget* e = qor_GUI::gExtras[i];
        // Extras take the gadget colour, not the panel colour, and get no alpha. Their children
        // are coloured the same way as a panel's.
        e->HexColour(gadget, 0, 0);
        e->HexTextColour(text, 0, 0);
        qor_ColourGadgets(e, gadget, text, panel, alpha);
    }
}

void qor_ColourGadgets(qor_TGadget* parent, const std::string& gadget, const std::string& text,
                       const std::string& panel, float alpha) {
    // The column shade is 0.9 as a single-precision constant, scaled in double and truncated.
    const double shade = static_cast<double>(0.9f);
    for (qor_TGadget* child : parent->gChildren) {
        // A progress bar keeps its own colour; only its text is set, to black, whatever text
        // colour the scheme gives.
        if (auto* bar = dynamic_cast<qor_TProgressBar*>(child)) {
            bar->HexTextColour("000000", 0, 0);
        } else if (auto* table = dynamic_cast<qor_TTable*>(child)) {
            int r = 0, g = 0, b = 0;
            for (qor_TTableColumn& col : table->gColumns) {
                qor_HexColour(gadget, r, g, b);
                // Each channel is scaled and truncated. A gadget red of 200 gives 200 *
                // 0.89999997... = 179.99999..., which truncates to 179, not 180.
                col.SetColour(static_cast<int>(r * shade), static_cast<int>(g * shade), static_cast<int>(b * shade), 0);
                qor_HexColour(text, r, g, b);
                col.SetTextColour(r, g, b, 0);
                col.SetAlpha(alpha, 0);
            }
        } else {
            child->HexColour(gadget, 0, 0);
            child->HexTextColour(text, 0, 0);
        }
        // The recursion runs for every child whatever its kind, so children nested under tables
        // and bars are coloured too.
        qor_ColourGadgets(child, gadget, text, panel, alpha);
    }
}

void qor_SetGuiResolution(int w, int h) {
    qor_GUI::SetRes(w, h, 0);
    // On a 1024x768 display dx = (1024 - 800) / 2 = 112 and dy = (768 - 600) / 2 = 84. At or below
    // 800x600 the offsets are 0.
    const int dx = w > 800 ? (w - 800) / 2 : 0;
    const int dy = h > 600 ? (h - 600) / 2 : 0;
    for (qor_TPanel* p : qor_GUI::gPanels) {
        // Only panels with no parent move. Each call adds the offset again, so a second call
        // shifts them twice.
        if (p->gParent) continue;
        p->gX += dx;
        p->gY += dy;
    }
}
