/*
 * Builds each built-in gadget kind from one layout element. Every parser receives the name, the
 * position and size already clamped by the reader, the localised text, the parent and the
 * attribute reader. It calls the matching create function, then applies the element's optional
 * attributes, most of them only when they are non-empty. Numbers read here go through the same
 * clamps as the common ones. A parser returns the new gadget, or null when creation fails or when
 * the element only adds to its parent (combo items and table columns).
 */
#include "gui/LayoutParsers.h"

#include <algorithm>

#include "gui/qor_GUI.h"
#include "gui/qor_Link.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TCheckBox.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TDate.h"
#include "gui/qor_TSearchBox.h"
#include "gui/qor_TGroup.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TScrollBar.h"
#include "gui/qor_TSlider.h"
#include "gui/qor_TTable.h"
#include "gui/qor_TTextField.h"
#include "gui/qor_TImage.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_XMLReader.h"

// Clamps to plus or minus 2^20: an attribute of 5000000 becomes 1048576, and -5000000 becomes
// -1048576.
int qor_LayoutNumber(int value) { return std::clamp(value, -MAXCOORDINATE, MAXCOORDINATE); }
// Negative heights become 0, and anything above 4096 becomes 4096.
int qor_LayoutRowHeight(int value) { return std::clamp(value, 0, MAXROWHEIGHT); }

namespace {
int Number(const qor_XMLReader& a, const char* name) { return qor_LayoutNumber(a.IntAttribute(name)); }
int RowHeight(const qor_XMLReader& a) { return qor_LayoutRowHeight(a.IntAttribute("ih")); }

// An image button's file is named relative to the layout file that holds it (the folder being read).
std::string FromLayoutFolder(const std::string& url, const qor_XMLReader& a) {
    // An empty url, one starting with '/', or one holding "::" is kept as it is. Any other url,
    // such as "icons/ok.png", gets the folder of the file being read put in front of it.
    if (url.empty() || url[0] == '/' || url.find("::") != std::string::npos) return url;
    return a.Folder() + url;
}
}  // namespace

QOR_ELEMENT_PARSER(qor_Parse_Panel) {
    (void)text;
    qor_TPanel* p = qor_CreatePanel(name, x, y, w, h, parent);
    if (!p) return nullptr;
    // Only the exact value "false" turns the border or background off; any other value leaves them
    // as created.
    if (a.Attribute("border") == "false") p->BorderOff();
    if (a.Attribute("background") == "false") p->BackgroundOff();
    return p;
}

QOR_ELEMENT_PARSER(qor_Parse_Button) {
    qor_TButton* b = qor_CreateButton(name, text, x, y, w, h, parent);
    const std::string link = a.Attribute("link");
    // The link is only recorded here. The links are made after every screen file has been read.
    if (!link.empty()) qor_Link::Add(b, link);
    return b;
}

QOR_ELEMENT_PARSER(qor_Parse_ImageButton) {
    (void)text;
    const std::string url = FromLayoutFolder(a.Attribute("url"), a);
    // With circle="1", w and h are ignored and the clamped radius sizes the button.
    if (a.Attribute("circle") == "1") return qor_CreateCircleButton(name, url, x, y, Number(a, "radius"), parent);
    return qor_CreateImageButton(name, url, x, y, w, h, parent);
}

QOR_ELEMENT_PARSER(qor_Parse_Label) {
    qor_TLabel* l = qor_CreateLabel(name, text, x, y, w, h, a.IntAttribute("xalign"), a.IntAttribute("yalign"), parent);
    if (l && a.Attribute("background") == "true") l->SetBackground(1);
    return l;
}

QOR_ELEMENT_PARSER(qor_Parse_Image) {
    (void)text;
    const std::string url = a.Attribute("url");
    // Unlike image buttons, image urls are taken from the skin root rather than the layout's
    // folder. With no url the path is empty.
    const std::string path = url.empty() ? std::string() : qor_GUI::gSkin + "/" + url;
    // Fitting is on unless the attribute is exactly "false".
    const int fit = a.Attribute("fit") == "false" ? 0 : 1;
    qor_TImage* img = qor_CreateImage(name, path, x, y, w, h, fit, parent);
    if (!img) return nullptr;
    // Each alignment is set only when given, so otherwise the image keeps what the create function
    // set.
    if (!a.Attribute("xalign").empty()) img->SetXAlign(a.IntAttribute("xalign"));
    if (!a.Attribute("yalign").empty()) img->SetYAlign(a.IntAttribute("yalign"));
    return img;
}

QOR_ELEMENT_PARSER(qor_Parse_Canvas) {
    (void)text;
    qor_TCanvas* c = qor_CreateCanvas(name, x, y, w, h, parent);
    if (!c) return nullptr;
    if (a.Attribute("background") == "false") c->SetBackground(0);
    if (a.Attribute("events") == "true") c->SetEvents(1);
    return c;
}

QOR_ELEMENT_PARSER(qor_Parse_TextField) {
    return qor_CreateTextField(name, text, x, y, w, h, a.Attribute("search") == "true" ? 1 : 0, parent);
}

QOR_ELEMENT_PARSER(qor_Parse_ScrollBar) {
    (void)w;
    (void)h;
    (void)text;
    // A scroll bar is sized by its length and align rather than by w and h. Max and range pass
    // through the coordinate clamp.
    return qor_CreateScrollBar(name, x, y, Number(a, "length"), a.IntAttribute("align"), Number(a, "max"),
                               Number(a, "range"), parent);
}

QOR_ELEMENT_PARSER(qor_Parse_Checkbox) {
    (void)w;
    (void)h;
    qor_TCheckBox* c = qor_CreateCheckBox(name, text, x, y, a.IntAttribute("align"), parent);
    if (c && a.Attribute("checked") == "true") c->SetState(1);
    return c;
}

QOR_ELEMENT_PARSER(qor_Parse_ProgressBar) {
    qor_TProgressBar* p = qor_CreateProgressBar(name, text, x, y, w, h, parent);
    if (!p) return nullptr;
    p->SetValue(a.IntAttribute("value"));
    const std::string fill = a.Attribute("fillcolour");
    // fillcolour sets colour part 1 of the bar. The common colour attribute, applied later by the
    // reader, sets part 0.
    if (!fill.empty()) p->HexColour(fill, 1, 0);
    return p;
}

QOR_ELEMENT_PARSER(qor_Parse_ComboBox) {
    // The row height goes through the 0..4096 clamp; mw and mh go through the coordinate clamp.
    qor_TComboBox* c = qor_CreateComboBox(name, text, x, y, w, h, Number(a, "mw"), Number(a, "mh"), RowHeight(a),
                                          parent);
    if (c && !a.Attribute("iconwidth").empty()) c->SetIconWidth(Number(a, "iconwidth"));
    return c;
}

QOR_ELEMENT_PARSER(qor_Parse_ComboItem) {
    (void)name;
    (void)x;
    (void)y;
    (void)w;
    (void)h;
    // An item whose parent is not a combo box is dropped. Returning null means the reader applies
    // no common attributes for this element.
    if (auto* c = dynamic_cast<qor_TComboBox*>(parent)) c->AddItem(text, a.IntAttribute("data"), {}, nullptr);
    return nullptr;
}

namespace {
// Applies a table's or one column's per-part attributes: part 2 takes the head* names, part 1 the
// select* names and part 0 the plain names. Each attribute is applied only when it is non-empty.
// The table element passes column -1.
void ApplyPartColours(qor_TTable* t, const qor_XMLReader& a, int column, bool withRows) {
    struct Part {
        const char* colour;
        const char* text;
        const char* alpha;
        const char* textalpha;
        int part;
    };
    const Part parts[3] = {{"headcolour", "headtext", "headalpha", "headtextalpha", 2},
                           {"selectcolour", "selecttext", "selectalpha", "selecttextalpha", 1},
                           {"colour", "textcolour", "alpha", "textalpha", 0}};
    for (const Part& p : parts) {
        // Part 0 is skipped for the table element, where the reader's common pass already reads
        // the same colour, textcolour, alpha and textalpha names. Columns apply it here.
        if (p.part == 0 && !withRows) continue;
        if (!a.Attribute(p.colour).empty()) t->HexColour(a.Attribute(p.colour), p.part, column);
        if (!a.Attribute(p.text).empty()) t->HexTextColour(a.Attribute(p.text), p.part, column);
        if (!a.Attribute(p.alpha).empty()) t->SetAlpha(a.FloatAttribute(p.alpha), p.part, column);
        if (!a.Attribute(p.textalpha).empty()) t->SetTextAlpha(a.FloatAttribute(p.textalpha), p.part, column);
    }
}
}  // namespace

QOR_ELEMENT_PARSER(qor_Parse_Table) {
    (void)text;
    // h comes before the heading and w after it, in the create function's own order; the last flag
    // is fixed at 1.
    qor_TTable* t = qor_CreateTable(name, x, y, h, a.Attribute("heading"), w, nullptr, Number(a, "imagewidth"),
                                    RowHeight(a), 1, parent);
    if (!t) return nullptr;
    ApplyPartColours(t, a, -1, false);
    // background sets setting 0 and headbackground sets setting 1, each from its integer
    // attribute.
    if (!a.Attribute("background").empty()) t->SetBackground(0, a.IntAttribute("background"));
    if (!a.Attribute("headbackground").empty()) t->SetBackground(1, a.IntAttribute("headbackground"));
    if (a.Attribute("header") == "false") t->SetHeader(0);
    if (a.Attribute("highlight") == "false") t->SetItemHighlight(0);
    return t;
}

QOR_ELEMENT_PARSER(qor_Parse_TableColumn) {
    (void)name;
    (void)x;
    (void)y;
    (void)h;
    (void)text;
    // A column whose parent is not a table is dropped. The new column is taken to be the last one,
    // so with two columns before it, its colours go to index 2.
    auto* t = dynamic_cast<qor_TTable*>(parent);
    if (!t) return nullptr;
    t->AddColumn(w, a.Attribute("heading"), nullptr, Number(a, "imagewidth"), a.IntAttribute("centre"));
    ApplyPartColours(t, a, t->CountColumns() - 1, true);
    return nullptr;
}

QOR_ELEMENT_PARSER(qor_Parse_Slider) {
    (void)w;
    (void)h;
    (void)text;
    return qor_CreateSlider(name, x, y, Number(a, "length"), a.IntAttribute("align"), Number(a, "start"),
                            Number(a, "end"), Number(a, "inc"), parent);
}

QOR_ELEMENT_PARSER(qor_Parse_Group) {
    (void)text;
    qor_TGroup* g = qor_CreateGroup(name, x, y, w, h, a.IntAttribute("xalign"), a.IntAttribute("yalign"), parent);
    if (!g) return nullptr;
    // Each gap is set while keeping the group's current value of the other, so xgap and ygap can
    // be given independently.
    if (!a.Attribute("xgap").empty()) g->SetGap(Number(a, "xgap"), g->gYGap);
    if (!a.Attribute("ygap").empty()) g->SetGap(g->gXGap, Number(a, "ygap"));
    return g;
}

QOR_ELEMENT_PARSER(qor_Parse_SearchBox) {
    (void)text;
    qor_TSearchBox* b = qor_CreateSearchBox(name, x, y, w, h, Number(a, "pw"), Number(a, "ph"), RowHeight(a),
                                            a.IntAttribute("null"), parent);
    if (b && !a.Attribute("iconwidth").empty()) b->SetIconWidth(Number(a, "iconwidth"));
    return b;
}

QOR_ELEMENT_PARSER(qor_Parse_Date) {
    (void)text;
    // start and end pass through the coordinate clamp, like positions.
    return qor_CreateDate(name, x, y, w, h, Number(a, "start"), Number(a, "end"), parent);
}
