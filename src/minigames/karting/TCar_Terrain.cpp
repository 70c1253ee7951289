// The surface under a kart, read from the collision patterns of the tiles, and the player's terrain sound.
#include <algorithm>
#include <cmath>

#include "career/TCareerLinks.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"

// Returns the codes GetTerrainString names, from 0 Blank to 5 PitLane. Level 0 reads the base
// layer and any other level reads the track layer; a point off the map reads the nearest edge
// cell. It also sets nocollision when the id names Track_27.png in the track tiles.
int TCar::GetTerrain(int level, float px, float py) {
    const TTrack& t = *gTrack;
    int c = std::clamp(static_cast<int>(px / t.mastertilesize), 0, t.trackw - 1);
    int r = std::clamp(static_cast<int>(py / t.mastertilesize), 0, t.trackh - 1);
    const size_t lv = level == 0 ? 0 : 1;
    const TTileData* cell = &t.tile_level[lv][static_cast<size_t>(c)][static_cast<size_t>(r)];
    if (cell->parentx > -1) {
        // A tile larger than a cell: measure from its anchor cell (clamped: the file is outside input).
        c = std::clamp(cell->parentx, 0, t.trackw - 1);
        r = std::clamp(cell->parenty, 0, t.trackh - 1);
        cell = &t.tile_level[lv][static_cast<size_t>(c)][static_cast<size_t>(r)];
    }
    const int id = cell->id;
    // An empty cell is grass on the base layer but blank on the track layer, so UpdateTerrain
    // falls back to the base.
    if (id < 0) return level == 0 ? 3 : 0;
    if (!t.tileset) return level == 0 ? 3 : 0;
    const std::vector<TTilePtr>& tracks = t.tileset->tracktile_array;
    nocollision = (id < static_cast<int>(tracks.size()) && tracks[static_cast<size_t>(id)]->name == "Track_27.png") ? 1 : 0;
    const std::vector<TTilePtr>& tiles = level == 0 ? t.tileset->basetile_array : tracks;
    // An id past the tile set (a track file that does not match the tiles) is an empty cell.
    if (id >= static_cast<int>(tiles.size())) return level == 0 ? 3 : 0;
    const plat::PixmapPtr& pat = tiles[static_cast<size_t>(id)]->imgpat;
    if (!pat) return 3;
    const int ox = static_cast<int>(static_cast<float>(c) * t.mastertilesize);
    const int oy = static_cast<int>(static_cast<float>(r) * t.mastertilesize);
    float lx = px - static_cast<float>(ox);
    float ly = py - static_cast<float>(oy);
    const int w = pat->width();
    const int h = pat->height();
    // Rotation up to 90 is one quarter turn, up to 180 two, and beyond that three. Each turn maps
    // (x, y) to (y, w - x), the inverse of RotateTilePoint's turn for the same size; with w 64,
    // (10, 20) becomes (20, 54).
    const int turns = (cell->rotation > 0) + (cell->rotation > 90) + (cell->rotation > 180);
    for (int i = 0; i < turns; ++i) {
        const float nx = ly;
        const float ny = static_cast<float>(w - static_cast<int>(lx));
        lx = nx;
        ly = ny;
    }
    // The turn can yield w itself, and a tile may be larger than its pattern, so the read is held
    // inside the pixmap.
    lx = std::clamp(lx, 0.0f, static_cast<float>(w - 1));
    ly = std::clamp(ly, 0.0f, static_cast<float>(h - 1));
    const uint32_t p = pat->ReadPixel(static_cast<int>(lx), static_cast<int>(ly));
    // Alpha is ignored and only exact colours count; any other colour reads as grass.
    const uint32_t rgb = p & 0xFFFFFFu;
    switch (rgb) {
        case 0x000000u: return 0;
        case 0x808080u: return 1;
        case 0xFF0000u: return 2;
        case 0x00FF00u: return 3;
        case 0xFFFF00u: return 4;
        case 0x0000FFu: return 5;
        default: return 3;
    }
}

int TCar::UpdateTerrain() {
    terrain = GetTerrain(1, x, y);
    if (terrain == 0) terrain = GetTerrain(0, x, y);
    // Reversing makes the ratio negative; a volume is never below 0.
    const float v = std::clamp(TCareerLinks::Get().SoundFxVolume() / 100.0f * (speed / topspeed), 0.0f, 1.0f);
    if (chn_HumanTerrain) plat::SetChannelVolume(chn_HumanTerrain, v);
    // Only the human kart changes its terrain sound. The old channel is stopped and dropped, and a
    // new one is made for rumble (edge sound) or for grass or gravel (gravel sound).
    if (terrain != oldterrain && controller == 1) {
        if (chn_HumanTerrain) {
            plat::StopChannel(chn_HumanTerrain);
            chn_HumanTerrain.reset();
        }
        const plat::SoundPtr sound = terrain == 2 ? TEngine_Driving::snd_Edge
                                     : (terrain == 3 || terrain == 4) ? TEngine_Driving::snd_Gravel
                                                                      : nullptr;
        if (terrain >= 2 && terrain <= 4) {
            chn_HumanTerrain = plat::AllocChannel();
            plat::SetChannelVolume(chn_HumanTerrain, v);
            if (sound) plat::PlaySound(sound, chn_HumanTerrain);
        }
    }
    // This is tracked for every kart, so the human sound changes only on the update where the
    // terrain differs.
    oldterrain = terrain;
    return 0;
}

std::string TCar::GetTerrainString(int code) {
    static const char* const NAMES[] = {"Blank", "Tarmac", "Rumble", "Grass", "Gravel", "PitLane"};
    // Codes outside 0 to 5 give an empty string.
    return code >= 0 && code <= 5 ? NAMES[code] : "";
}
