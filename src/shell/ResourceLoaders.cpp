#include "shell/ResourceLoaders.h"

#include "engine3d/TSprite.h"
#include "engine3d/TTexture.h"
#include "platform/FileSystem.h"
#include "services/AppLog.h"
#include "shell/Globals.h"

namespace {

// The two nouns of a loader's log lines: "Loading <noun>: ..." and "<Noun> loaded".
struct Nouns {
    const char* lower;
    const char* upper;
};

// Completes the path and looks for the file. False (after the warning line) when the file is not there.
bool Prepare(std::string& path, const Nouns& nouns, bool& embedded) {
    embedded = path.find("incbin") != std::string::npos;
    if (embedded) return true;
    if (path.find(gSaveLoc) == std::string::npos && path.find(gAppLoc) == std::string::npos) path = gAppLoc + path;
    if (plat::FileType(path) != plat::FILETYPE_FILE) {
        AppLog(std::string("WARNING! >>>>>>>>>>>> Cannot see ") + nouns.lower + ": " + path);
        return false;
    }
    AppLog(std::string("Loading ") + nouns.lower + ": " + path);
    return true;
}

template <class T>
T Finish(T object, const std::string& path, const Nouns& nouns) {
    if (object) {
        AppLog(std::string(nouns.upper) + " loaded");
    } else {
        AppLog(std::string("ERROR! >>>>>>>>>>>>>> ") + nouns.upper + " could not be loaded: " + path);
    }
    return object;
}

// Runs the load call for a completed path that exists (or is embedded), with the loader's log lines.
template <class Load>
auto LoadLogged(std::string path, const Nouns& nouns, Load load) -> decltype(load(path)) {
    bool embedded = false;
    if (!Prepare(path, nouns, embedded)) return nullptr;
    return Finish(load(path), path, nouns);
}

}  // namespace

plat::ImagePtr LoadMyImage(const std::string& path, int flags) {
    return LoadLogged(path, {"image", "Image"}, [&](const std::string& p) { return plat::LoadImage(p, flags); });
}

plat::ImagePtr LoadMyAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                               int cellCount, int flags) {
    return LoadLogged(path, {"anim image", "Anim Image"}, [&](const std::string& p) {
        return plat::LoadAnimImage(p, cellWidth, cellHeight, firstCell, cellCount, flags);
    });
}

plat::ImageFontPtr LoadMyImageFont(const std::string& path, int size, int style) {
    return LoadLogged(path, {"font", "Font"},
                      [&](const std::string& p) { return plat::LoadImageFont(p, size, style); });
}

plat::PixmapPtr LoadMyPixmapPNG(const std::string& path) {
    return LoadLogged(path, {"pixmap", "Pixmap"}, [](const std::string& p) { return plat::LoadPixmapPNG(p); });
}

plat::SoundPtr LoadMySound(const std::string& path, int flags) {
    return LoadLogged(path, {"sound", "Sound"}, [&](const std::string& p) { return plat::LoadSound(p, flags); });
}

// Textures and sprites load through the engine (its texture cache and filters apply).
TTexturePtr LoadMyTexture(const std::string& path, int flags) {
    return LoadLogged(path, {"texture", "Texture"},
                      [&](const std::string& p) { return TTexture::LoadTexture(p, flags); });
}

TSpritePtr LoadMySprite(const std::string& path, int flags, const TEntityPtr& parent) {
    // A sprite whose image cannot be loaded is no sprite: the texture comes first (a cache hit for the sprite).
    return LoadLogged(path, {"sprite", "Sprite"}, [&](const std::string& p) -> TSpritePtr {
        if (!TTexture::LoadTexture(p, flags)) return nullptr;
        return TSprite::LoadSprite(p, flags, parent);
    });
}
