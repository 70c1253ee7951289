// The kit: one body texture per player and match, composed from the base figure and layers for skin,
// hair and six kit items in the colours of the human's sponsors (or drawn at random for everyone else),
// plus the racquet strings.
#include <array>
#include <cstdlib>
#include <unistd.h>

#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "match/TEngine_Match.h"
#include "platform/FileSystem.h"
#include "platform/Pixmap.h"
#include "services/AppLog.h"
#include "services/Random.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

namespace {

const char* const CKIT = "Media/Models/Kit/";
constexpr int CTEXTUREFLAGS = 1;   // colour

const std::array<const char*, 7> CCOLOURS = {"Grey", "White", "Green", "Yellow", "Blue", "Red", "Black"};

// Which colours have a layer of their own per item; the others show the base image's own paint.
struct KitItem {
    const char* prefix;
    std::array<bool, 7> layered;
};
const KitItem CSHIRT = {"Shirt_", {true, false, true, true, true, true, true}};
const KitItem CSHORTS = {"Shorts_", {true, true, true, true, false, true, true}};
const KitItem CSOCKS = {"Socks_", {true, true, true, true, true, true, true}};
const KitItem CBANDS = {"Sweatbands_", {true, true, true, true, false, true, true}};
const KitItem CSHOES = {"Shoe_", {true, false, true, true, true, true, true}};
const KitItem CRACQUET = {"Racquet_", {true, true, true, true, true, false, true}};

std::string KitLayer(const KitItem& item, int colour) {
    if (colour < 0 || colour > 6 || !item.layered[static_cast<size_t>(colour)]) return std::string();
    return std::string(CKIT) + item.prefix + CCOLOURS[static_cast<size_t>(colour)] + ".png";
}

std::string SkinLayer(int skin) {
    if (skin < 2 || skin > 4) return std::string();
    return std::string(CKIT) + "Skin_" + std::to_string(skin) + ".png";
}

std::string HairLayer(int hair) {
    static const std::array<const char*, 6> names = {nullptr, "Black", "Blond", nullptr, "Grey", "Red"};
    if (hair < 1 || hair > 5 || !names[static_cast<size_t>(hair)]) return std::string();
    return std::string(CKIT) + "Hair_" + names[static_cast<size_t>(hair)] + ".png";
}

}  // namespace

// A layer of another size would be read off its own grid, so it is left out.
bool TVirodo_Player::LayKitLayer(plat::TPixmap& base, const plat::TPixmap& layer) {
    if (layer.width() != base.width() || layer.height() != base.height()) return false;
    const size_t n = static_cast<size_t>(base.width()) * static_cast<size_t>(base.height());
    uint8_t* out = base.data();
    const uint8_t* in = layer.data();
    for (size_t i = 0; i < n; ++i, out += 4, in += 4) {
        if (in[0] == 255 && in[1] == 0 && in[2] == 255) continue;
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
    }
    return true;
}

namespace {

int SponsorColour(const TVirodo_Player& p, int slot) {
    if (gMyProfile && p.id == gMyProfile->id) {
        const size_t s = static_cast<size_t>(slot);
        if (gMyProfile->sponsor_Level[s] == 0 || gMyProfile->sponsor_Selected[s] == 0) return 0;
        const int level = gMyProfile->sponsor_Selected[s] % 6;
        return level == 0 ? 6 : level;
    }
    return Rand(1, 6);
}

}  // namespace

int TVirodo_Player::GetColourShirt() const { return SponsorColour(*this, 0); }
int TVirodo_Player::GetColourShorts() const { return SponsorColour(*this, 1); }
int TVirodo_Player::GetColourShoes() const { return SponsorColour(*this, 2); }
int TVirodo_Player::GetColourSocks() const { return SponsorColour(*this, 3); }
int TVirodo_Player::GetColourSweatBands() const { return SponsorColour(*this, 4); }
int TVirodo_Player::GetColourRacquet() const { return SponsorColour(*this, 5); }

int TVirodo_Player::CreateTexture() {
    const plat::PixmapPtr base = LoadMyPixmapPNG(std::string(CKIT) + "Base.png");

    const int shirt = GetColourShirt();
    const int shorts = GetColourShorts();
    int socks = GetColourSocks();
    if (controller == 0 || !gMyProfile) socks = Rand(1, 2) == 1 ? shirt : shorts;
    const int bands = GetColourSweatBands();
    const int shoes = GetColourShoes();
    const int racquet = GetColourRacquet();

    tex = nullptr;
    if (base) {
        const std::array<std::string, 8> layers = {SkinLayer(skin),         HairLayer(hair),
                                                   KitLayer(CSHIRT, shirt),  KitLayer(CSHORTS, shorts),
                                                   KitLayer(CSOCKS, socks),  KitLayer(CBANDS, bands),
                                                   KitLayer(CSHOES, shoes),  KitLayer(CRACQUET, racquet)};
        for (const std::string& path : layers) {
            if (path.empty()) continue;
            const plat::PixmapPtr layer = LoadMyPixmapPNG(path);
            if (layer && !LayKitLayer(*base, *layer)) AppLog("Kit layer of another size skipped: " + path);
        }

        // The engine loads textures from files: a file of our own, made exclusively so that nothing else
        // can stand in its place, and removed on every path.
        std::string name = gSaveLoc + "Tex_" + std::to_string(id) + "_XXXXXX.jpg";
        const int fd = mkstemps(name.data(), 4);
        if (fd < 0) {
            AppLog("Kit texture: no temporary file in " + gSaveLoc);
        } else {
            close(fd);
            if (plat::SavePixmapJPeg(*base, name, 75)) tex = LoadMyTexture(name, CTEXTUREFLAGS);
            else AppLog("Kit texture: could not write " + name);
            plat::DeleteFile(name);
        }
    }
    EntityTexture(mesh, tex, 0, 0);

    // The strings: a masked second layer, white over the figure (which it leaves as it is) and black between
    // the strings of the racquet head, where the figure is cut away.
    stringtex = LoadMyTexture(std::string(CKIT) + "Strings.png", 4);
    EntityTexture(mesh, stringtex, 0, 1);
    EntityFX(mesh, gEntityFX);
    return 0;
}
