#pragma once
// The kart track's tiles: ground, track and object pictures listed from their folders, numbered in the
// folder's sorted listing, with each ground and track tile's collision pattern and minimap picture.
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Pixmap.h"

class TTile {
public:
    int id = 0;
    std::string name;          // the picture's file name, e.g. "Track_10.png"
    plat::ImagePtr img;
    plat::ImagePtr imgmini;
    plat::PixmapPtr imgpat;    // the collision pattern, null when missing
    int setPosX = 0;           // slot of the editor palette (TTileSet::Update)
    int setPosY = 0;
};
using TTilePtr = std::shared_ptr<TTile>;

// One grid cell (or a placed object): a tile number, its rotation and the anchor of a larger tile.
struct TTileData {
    int id = -1;
    int rotation = 0;
    int parentx = -1;
    int parenty = -1;
};

class TTileSet {
public:
    std::vector<TTilePtr> basetile_array;
    std::vector<TTilePtr> tracktile_array;
    std::vector<TTilePtr> objecttile_array;
    int page = 0;

    static int tilesperpage;
    static int selectedtile;

    static std::shared_ptr<TTileSet> Create();
    // Appends the tiles of a folder of the data root; companions: load the pattern and minimap pictures.
    static int LoadTiles(const std::string& folder, std::vector<TTilePtr>& tiles, int companions);
    // Whether a listed file name is a tile picture.
    static bool IsTileName(const std::string& name);
    // The tile editor palette's input step for level 1 ground, 2 track or 3 object tiles: a right click
    // in the palette column, or a left click on its top square, turns the page; a left click on a slot
    // picks that slot's tile of the current page into selectedtile. The race never calls it.
    int Update(int level);
};
using TTileSetPtr = std::shared_ptr<TTileSet>;
