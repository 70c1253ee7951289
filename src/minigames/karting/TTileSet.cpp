/*
 * Builds a tile set by listing three tile folders into TTile records and runs the tile palette's
 * paging and picking from mouse input. Each picture gets an id that counts on from the tiles
 * already in its vector, and a 64-pixel slot in a column at the right screen edge. Ground and
 * track folders also load each tile's pattern and minimap companions; object tiles load none.
 * tilesperpage and selectedtile are static and shared by every set, and each LoadTiles call
 * recomputes tilesperpage from the screen height.
 */
#include "minigames/karting/TTileSet.h"

#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "services/AppLog.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

int TTileSet::tilesperpage = 0;
int TTileSet::selectedtile = 0;

bool TTileSet::IsTileName(const std::string& name) {
    // Only .png files count, and any name containing "Pat" or "Mini" is a companion rather than a
    // tile, so "PatTrack_10.png" is skipped.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) return false;
    return name.find("Pat") == std::string::npos && name.find("Mini") == std::string::npos;
}

std::shared_ptr<TTileSet> TTileSet::Create() {
    AppLog("CreateTileSet");
    auto set = std::make_shared<TTileSet>();
    LoadTiles("Driving/Media/Tiles/Base/", set->basetile_array, 1);
    LoadTiles("Driving/Media/Tiles/Track/", set->tracktile_array, 1);
    LoadTiles("Driving/Media/Tiles/Objects/", set->objecttile_array, 0);
    return set;
}

int TTileSet::LoadTiles(const std::string& folder, std::vector<TTilePtr>& tiles, int companions) {
    AppLog("LoadTiles:" + folder);
    // One 64-pixel slot per tile below the top square: a screen 720 high gives 720 / 64 - 1 = 10
    // tiles a page.
    tilesperpage = gScreenH / 64 - 1;
    // Ids carry on from the tiles already in the vector, so each id matches its index.
    int n = static_cast<int>(tiles.size());
    int slotY = 64;
    // The listing is sorted byte-wise, the order the track file's tile numbers were made for; a folder that
    // cannot be listed holds no tiles.
    for (const std::string& name : plat::ReadDir(gAppLoc + folder)) {
        if (!IsTileName(name)) continue;
        auto tile = std::make_shared<TTile>();
        tile->id = n;
        tile->setPosX = gScreenW - 64;
        tile->setPosY = slotY;
        tile->img = LoadMyImage(folder + name, -1);
        tile->name = name;
        if (companions) {
            tile->imgpat = LoadMyPixmapPNG(folder + "Pat" + name);
            // A companion's name is the tile's name with "Pat" or "Mini" in front.
            tile->imgmini = LoadMyImage(folder + "Mini" + name, -1);
        }
        tiles.push_back(tile);
        ++n;
        slotY += 64;
        // The slot goes back to the top at each page's first tile, so every page uses the same
        // slots: with 10 a page, tile 10 sits at y 64 like tile 0.
        if (tilesperpage > 0 && n % tilesperpage == 0) slotY = 64;
    }
    return 0;
}

int TTileSet::Update(int level) {
    // Any other level has no tiles, but a click can still turn the page.
    const std::vector<TTilePtr>* tiles = level == 1   ? &basetile_array
                                         : level == 2 ? &tracktile_array
                                         : level == 3 ? &objecttile_array
                                                      : nullptr;
    const int count = tiles ? static_cast<int>(tiles->size()) : 0;
    const int mx = plat::MouseX();
    const int my = plat::MouseY();
    const bool inColumn = mx >= gScreenW - 64 && mx < gScreenW;
    // A click is read once: the left one only here when it is on the column's top square.
    if (inColumn && ((my >= 0 && my < 64 && plat::MouseHit(1) > 0) || plat::MouseHit(2) > 0)) {
        ++page;
        // A display too low for one slot has no pages to turn.
        if (tilesperpage <= 0 || page > count / tilesperpage) page = 0;
    }
    if (!tiles) return 0;
    // The first tile whose slot is under the mouse is a page-0 tile, and adding the page moves the
    // pick onto the shown page: on page 1, slot 3 selects 3 + 10 = 13.
    for (int i = 0; i < count; ++i) {
        const TTile& tile = *(*tiles)[static_cast<size_t>(i)];
        if (mx >= tile.setPosX && mx < gScreenW && my >= tile.setPosY && my < tile.setPosY + 64 &&
            plat::MouseHit(1) > 0) {
            selectedtile = i + page * tilesperpage;
            break;
        }
    }
    return 0;
}
