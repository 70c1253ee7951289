// The skin's layout files: a font list, a panel file and a screen file (the input holds the three, split by
// lines of "---"), read as the game reads its skin, then a few frames of the first screen under the pointer.
// The fonts the list names are the program's own embedded files: they are not rasterised again for every
// input (that was nearly all of a run's time), so a named font reads as one that could not be loaded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/LayoutReader.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TScreen.h"
#include "platform/FileSystem.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "platform/Stream.h"
#include "shell/EmbeddedFiles.h"
#include "support/FuzzSupport.h"

namespace {

void Start() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEmbeddedFiles();
    qorgui_Init();
    xmlqorgui_Init();
    qor_Initialise_XML();
}

void Frame(int x, int y, bool down) {
    plat::InjectMouseMove(x, y);
    plat::InjectMouseButton(1, down);
    qor_Refresh();
    while (qor_PollEvent() != 0) {
    }
}

plat::ImageFontPtr DefaultFont() {
    static plat::ImageFontPtr font = [] {
        plat::ImageFontPtr f = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 12, plat::SMOOTHFONT);
        plat::RegisterStreamProtocol("incbin", [](const std::string&, bool, bool) -> plat::StreamPtr { return nullptr; });
        return f;
    }();
    return font;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    Start();
    const plat::ImageFontPtr font = DefaultFont();
    const std::string skin = fuzz::ScratchDir() + "Skin";
    const char* const files[] = {"/Fonts/Fonts.xml", "/Panels/fuzz.xml", "/Screens/fuzz.xml"};
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t end = i < 2 ? text.find("\n---\n", start) : std::string::npos;
        if (end == std::string::npos) end = text.size();
        const std::string part = start < text.size() ? text.substr(start, end - start) : std::string();
        if (!fuzz::WriteFile(skin + files[i], reinterpret_cast<const uint8_t*>(part.data()), part.size())) return 0;
        start = end + 5;
    }
    qor_GUI::Reset();
    qor_GUI::AddLoadedFont("default", font);
    qor_GUI::gSkin = skin;
    qor_ParseGUI();
    if (!qor_GUI::gScreens.empty()) {
        qor_SetScreen(qor_GUI::gScreens.front(), 0);
        const int points[][2] = {{10, 10}, {400, 300}, {120, 80}, {700, 500}};
        for (const auto& p : points) {
            Frame(p[0], p[1], true);
            Frame(p[0], p[1], false);
        }
    }
    qor_GUI::Reset();
    return 0;
}
