// Writes the fuzz targets' seed corpora with the game's own writers: a saved career, the settings writer's
// files, the built language table and data tables, the skin's layouts, pictures from the pixmap writers,
// a sound from the sound generator's encoder and a wave file. Run after a format changes:
//     build-fuzz/fuzz/fuzz_corpus_writer fuzz/corpus
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../bench/TourSeason.h"
#include "career/TShopItem.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/FileSystem.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"
#include "services/Random.h"
#include "shell/SettingsFile.h"
#include "soundgen/OggWriter.h"
#include "support/FuzzSupport.h"
#include "tests/engine3d/ModelBytes.h"

namespace {

std::string gOut;

bool Put(const std::string& target, const std::string& name, const std::string& bytes) {
    const std::string path = gOut + "/" + target + "/" + name;
    const bool ok = fuzz::WriteFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::printf("%s %s (%zu bytes)\n", ok ? "wrote" : "FAILED", path.c_str(), bytes.size());
    return ok;
}

std::string Load(const std::string& path) {
    std::string bytes;
    if (!plat::LoadBytes(path, bytes)) std::fprintf(stderr, "missing: %s\n", path.c_str());
    return bytes;
}

void Saves() {
    gSaveLoc = fuzz::ScratchDir();
    plat::CreateDir(gSaveLoc + "Save", true);
    SeedRnd(77);
    TScreen_Stable::RegisterSaveBlock();   // the career's horses are saved as the game saves them
    toursim::StartCareer(fuzz::DataRoot(), 2010);
    TShopItem::LoadData(nullptr);
    toursim::Stats stats;
    for (int day = 0; day < 10; ++day) toursim::PlayDay(stats, false);
    gMyProfile->savename = "career";
    gMyProfile->SaveProfile();
    Put("save", "career", Load(TProfile::SavePath("career")));
    // The same profile with every table empty: the smallest whole save.
    TVirodo_Player::list.clear();
    TVirodo_Tournament::list.clear();
    TFixture::list.clear();
    TNews::ClearNewsList();
    TShopItem::list->clear();
    gMyProfile->savename = "empty";
    gMyProfile->SaveProfile();
    Put("save", "empty", Load(TProfile::SavePath("empty")));
    gMyProfile.reset();
}

void Config() {
    Put("config", "settings_default", DefaultSettingsText());
    plat::DisplayMode mode;
    mode.width = 1280;
    mode.height = 720;
    mode.depth = 32;
    mode.hertz = 60;
    Put("config", "settings_dialog", SettingsText(&mode, 1, 0, "en", 1));
    Put("config", "engine", Load(fuzz::DataRoot() + "Settings/Engine.ini"));
}

void Language() {
    const std::string table = Load(fuzz::DataRoot() + "Languages/Languages.kvt");
    Put("language", "full", table);
    // The head of the same table with its root closed: small and quick.
    size_t cut = table.find("</tag>");
    for (int i = 0; i < 8 && cut != std::string::npos; ++i) cut = table.find("</tag>", cut + 1);
    const size_t close = table.rfind('<');
    if (cut != std::string::npos && close != std::string::npos) Put("language", "head", table.substr(0, cut + 6) + "\n" + table.substr(close));
}

void Tables() {
    const char* const tables[] = {"Media/Data/Nations.txt", "Media/Data/Players.csv", "Media/Data/Tournaments.csv",
                                  "Media/Data/ShopItems.ini", "Media/Data/Names/XFNames.dat"};
    for (int i = 0; i < 5; ++i) {
        const std::string path = tables[i];
        Put("tables", path.substr(path.find_last_of('/') + 1), std::string(1, char(i)) + Load(fuzz::DataRoot() + path));
    }
}

void Layout() {
    const std::string skin = fuzz::DataRoot() + "Skin/";
    const std::string fonts = Load(skin + "Fonts/Fonts.xml");
    Put("layout", "settings", fonts + "\n---\n" + Load(skin + "Panels/settings.xml") + "\n---\n" +
                                  Load(skin + "Screens/settings.xml"));
}

void Images() {
    for (auto [w, h] : {std::pair{3, 2}, {16, 9}}) {
        plat::PixmapPtr p = plat::CreatePixmap(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p->WritePixel(x, y, 0x80000000u | uint32_t(x * 40) << 16 | uint32_t(y * 60) << 8);
        const std::string base = fuzz::ScratchDir() + "img_" + std::to_string(w);
        plat::SavePixmapPNG(*p, base + ".png");
        plat::SavePixmapJPeg(*p, base + ".jpg", 50);
        Put("image", "rgba_" + std::to_string(w) + ".png", Load(base + ".png"));
        Put("image", "rgb_" + std::to_string(w) + ".jpg", Load(base + ".jpg"));
    }
}

void Sounds() {
    std::vector<float> tone(2205);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.4f * std::sin(float(i) * 0.06f);
    const std::string ogg = fuzz::ScratchDir() + "tone.ogg";
    snd::writeOgg(ogg, tone, 22050, 0.1f, 1234);
    Put("ogg", "tone", Load(ogg));
    // PCM WAVE, 16-bit stereo and 8-bit mono.
    for (auto [bits, channels] : {std::pair{16, 2}, {8, 1}}) {
        const int frames = 64;
        const int block = channels * bits / 8;
        std::string w = "RIFF";
        auto u32 = [&w](uint32_t v) { for (int i = 0; i < 4; ++i) w += char((v >> (8 * i)) & 0xFF); };
        auto u16 = [&w](uint32_t v) { for (int i = 0; i < 2; ++i) w += char((v >> (8 * i)) & 0xFF); };
        u32(uint32_t(36 + frames * block));
        w += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(uint32_t(channels));
        u32(22050);
        u32(uint32_t(22050 * block));
        u16(uint32_t(block));
        u16(uint32_t(bits));
        w += "data";
        u32(uint32_t(frames * block));
        for (int i = 0; i < frames * channels; ++i) {
            if (bits == 8) w += char(128 + int(60 * std::sin(i * 0.3)));
            else u16(uint32_t(int16_t(8000 * std::sin(i * 0.3))) & 0xFFFF);
        }
        Put("wav", "pcm" + std::to_string(bits) + "_" + std::to_string(channels), w);
    }
}

// A model whose dropped surfaces once kept their vertex range, so the weights after them wrote past the
// end of their arrays.
void Models() {
    Put("model", "dropped-surfaces.qmd", e3d::test::DroppedSurfacesThenWeights());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    gOut = argv[1];
    fuzz::QuietStart();
    Saves();
    Config();
    Language();
    Tables();
    Layout();
    Images();
    Sounds();
    Models();
    return 0;
}
