#include "gui/LayoutReader.h"

#include <libxml/parser.h>

#include "gui/GuiDebug.h"
#include "gui/LayoutParsers.h"
#include "gui/LayoutTextReader.h"
#include "gui/qor_GUI.h"
#include "gui/qor_Link.h"
#include "gui/qor_TGadget.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_XMLReader.h"
#include "platform/FileSystem.h"
#include "services/Locale.h"

namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool EndsInXml(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && name.substr(dot + 1) == "xml";
}

using FileParser = void (*)(const std::string& path, const std::string& shown);

// Depth first, in sorted order, by full paths: the process's current folder is never changed (a writer on
// another thread may be resolving paths meanwhile). Each file is named by its bare name, as it would be from
// inside its folder.
void WalkDir(const std::string& folder, FileParser parse) {
    if (plat::FileType(folder) != plat::FILETYPE_DIR) return;
    for (const std::string& entry : plat::ReadDir(folder)) {
        const std::string path = folder + "/" + entry;
        const int type = plat::FileType(path);
        if (type == plat::FILETYPE_DIR) WalkDir(path, parse);
        else if (type == plat::FILETYPE_FILE && EndsInXml(entry)) parse(path, entry);
    }
}

void ApplyCommon(qor_TGadget* g, const qor_XMLReader& a) {
    const std::string colour = a.Attribute("colour");
    if (!colour.empty()) g->HexColour(colour, 0, 0);
    const std::string textcolour = a.Attribute("textcolour");
    if (!textcolour.empty()) g->HexTextColour(textcolour, 0, 0);
    if (!a.Attribute("alpha").empty()) g->SetAlpha(a.FloatAttribute("alpha"), 0, 0);
    if (!a.Attribute("textalpha").empty()) g->SetTextAlpha(a.FloatAttribute("textalpha"), 0, 0);
    if (a.Attribute("hide") == "true") g->Hide();
    const std::string font = a.Attribute("font");
    if (!font.empty()) g->SetFont(font);
}

// One nesting level: its elements up to its end tag, each element's content one level deeper. The parser
// refuses nesting past its depth limit (no XML_PARSE_HUGE), so a hostile file cannot deepen this recursion
// without bound; once a read fails, every open level ends at its next read.
void ParseGadgets(qor_TGadget* parent, LayoutTextReader& r, const std::string& folder) {
    const int first = r.Read();
    if (first != 1) {
        qor_DebugLog("Problem: VAL = " + std::to_string(first));
        return;
    }
    while (r.NodeType() != LayoutTextReader::END_TAG) {
        if (r.NodeType() == LayoutTextReader::ELEMENT) {
            const qor_XMLReader a(r.Handle(), folder);
            const std::string element = r.LocalName();
            const std::string name = a.Attribute("name");
            const int x = qor_LayoutNumber(a.IntAttribute("x"));
            const int y = qor_LayoutNumber(a.IntAttribute("y"));
            const int w = qor_LayoutNumber(a.IntAttribute("w"));
            const int h = qor_LayoutNumber(a.IntAttribute("h"));
            std::string text = a.Attribute("text");
            if (!text.empty()) text = GetLocaleText(text);
            qor_TGadget* gadget = nullptr;
            // Every entry of the name runs; the last result is the element's gadget.
            for (size_t i = 0; i < TGadgetType::gTypeList.size(); ++i) {
                const TGadgetType& t = TGadgetType::gTypeList[i];
                if (t.gName == element) gadget = t.fFunction(name, x, y, w, h, text, parent, a);
            }
            if (gadget) {
                ApplyCommon(gadget, a);
                qor_DebugLog("Created gadget: " + gadget->gName);
            }
            if (!r.IsEmptyElement()) ParseGadgets(gadget, r, folder);
        }
        if (r.Read() != 1) return;
    }
}
}  // namespace

void xmlqorgui_Init() {
    static bool done = false;
    if (done) return;
    done = true;
    xmlInitParser();
    qorgui_Init();
    qor_Link::Links.clear();
}

void qor_Initialise_XML() {
    // Once: a second registration would run every parser twice and leave each element's first gadget
    // unreachable.
    static bool done = false;
    if (done) return;
    done = true;
    TGadgetType::Create("panel", qor_Parse_Panel);
    TGadgetType::Create("button", qor_Parse_Button);
    TGadgetType::Create("imagebutton", qor_Parse_ImageButton);
    TGadgetType::Create("textfield", qor_Parse_TextField);
    TGadgetType::Create("scrollbar", qor_Parse_ScrollBar);
    TGadgetType::Create("label", qor_Parse_Label);
    TGadgetType::Create("checkbox", qor_Parse_Checkbox);
    TGadgetType::Create("progressbar", qor_Parse_ProgressBar);
    TGadgetType::Create("combobox", qor_Parse_ComboBox);
    TGadgetType::Create("comboitem", qor_Parse_ComboItem);
    TGadgetType::Create("image", qor_Parse_Image);
    TGadgetType::Create("table", qor_Parse_Table);
    TGadgetType::Create("tablecolumn", qor_Parse_TableColumn);
    TGadgetType::Create("searchbox", qor_Parse_SearchBox);
    TGadgetType::Create("canvas", qor_Parse_Canvas);
    TGadgetType::Create("date", qor_Parse_Date);
    TGadgetType::Create("slider", qor_Parse_Slider);
    TGadgetType::Create("group", qor_Parse_Group);
}

void qor_XML_AddGadget(const std::string& name, qor_ElementParser parser) {
    if (name.empty()) return;
    TGadgetType::Create(name, std::move(parser));
}

void qor_ParseGUI() {
    qor_ParseFonts();
    qor_ParsePanels();
    qor_ParseScreens();
}

void qor_ParseFonts() { qor_ParseFontFile(qor_GUI::gSkin + "/Fonts/Fonts.xml"); }
void qor_ParsePanels() { qor_ParsePanelDir(qor_GUI::gSkin + "/Panels"); }

void qor_ParseScreens() {
    qor_ParseScreenDir(qor_GUI::gSkin + "/Screens");
    qor_Link::CreateAll();
}

void qor_ParseFontFile(const std::string& path) {
    LayoutTextReader r(path);
    if (!r.IsOpen()) return;
    qor_DebugLog("Parsing file: " + path);
    // A fault ends the list; the fonts added before it stay.
    if (r.Read() != 1) return;
    while (r.NodeType() != LayoutTextReader::END_TAG) {
        if (r.NodeType() == LayoutTextReader::ELEMENT && r.LocalName() == "font") {
            const qor_XMLReader a(r.Handle());
            const std::string name = a.Attribute("name");
            if (!name.empty()) qor_AddFont(name, a.Attribute("url"), a.IntAttribute("size"));
        }
        if (r.Read() != 1) return;
    }
}

namespace {
// The debug line names the file as its caller did (the folder walk gives bare names).
void ParsePanelFileAs(const std::string& path, const std::string& shown) {
    LayoutTextReader r(path);
    if (!r.IsOpen()) return;
    qor_DebugLog("Parsing file: " + shown);
    // A fault ends the file where it is met: the gadgets made before it stay.
    ParseGadgets(nullptr, r, FolderOf(path));
}

void ParseScreenFileAs(const std::string& path, const std::string& shown) {
    LayoutTextReader r(path);
    if (!r.IsOpen()) return;
    qor_DebugLog("Parsing file: " + shown);
    if (r.Read() != 1 || r.LocalName() != "screen") return;
    const qor_XMLReader a(r.Handle());
    const std::string name = a.Attribute("name");
    if (name.empty()) return;
    qor_TScreen* screen = qor_CreateScreen(name, a.Attribute("family"));
    if (!screen) return;
    // A fault ends the file; the screen keeps the panels added before it.
    while (r.Read() == 1 && r.NodeType() != LayoutTextReader::END_TAG) {
        if (r.NodeType() == LayoutTextReader::ELEMENT && r.LocalName() == "panel") {
            // The reader now stands on the panel element: its own name.
            if (qor_TPanel* p = qor_GUI::GetPanel(a.Attribute("name"))) screen->AddPanel(p);
        }
    }
}
}  // namespace

void qor_ParsePanelDir(const std::string& folder) { WalkDir(folder, ParsePanelFileAs); }
void qor_ParseScreenDir(const std::string& folder) { WalkDir(folder, ParseScreenFileAs); }
void qor_ParsePanelFile(const std::string& path) { ParsePanelFileAs(path, path); }
void qor_ParseScreenFile(const std::string& path) { ParseScreenFileAs(path, path); }
