// Drawing the track (ground, track tiles, objects), the minimap and the race HUD with the start lights.
#include <algorithm>

#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "platform/Draw2D.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"

namespace {

// A null image draws nothing. After drawing, the handle goes back to top-left and rotation to 0,
// so later draws are unaffected.
void DrawCentred(const plat::ImagePtr& image, float cx, float cy, float rotation) {
    if (!image) return;
    plat::MidHandleImage(image);
    plat::SetRotation(rotation);
    plat::DrawImage(image, cx, cy, 0);
    plat::SetImageHandle(image, 0.0f, 0.0f);
    plat::SetRotation(0.0f);
}

}  // namespace

int TTrack::Draw(float tween) {
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    // Blends the previous and current origin by tween: originx 100, oldoriginx 80 and tween 0.25
    // give 85.
    const float ox = TEngine_Driving::originx * tween + TEngine_Driving::oldoriginx * (1.0f - tween);
    const float oy = TEngine_Driving::originy * tween + TEngine_Driving::oldoriginy * (1.0f - tween);
    if (!tileset) return 0;
    const auto& base = tileset->basetile_array;
    const auto& track = tileset->tracktile_array;
    // The ground id of cell (0,0) is clamped to at least 0 and tiled over the whole screen as the
    // backdrop that the per-cell tiles cover.
    const int b = std::max(tile_level[0][0][0].id, 0);
    if (b < static_cast<int>(base.size()) && base[static_cast<size_t>(b)]->img) {
        plat::TileImage(base[static_cast<size_t>(b)]->img, ox, oy, 0);
    }
    // Level 0 draws ground tiles from basetile_array and level 1 draws track tiles from
    // tracktile_array, so track lies over ground.
    for (int level = 0; level < 2; ++level) {
        const auto& tiles = level == 0 ? base : track;
        // The left and top cull margin is 512 for ground and 1024 for track tiles. The right and
        // bottom margin is 512 for both.
        const float limit = level == 0 ? -512.0f : -1024.0f;
        for (int c = 0; c < trackw; ++c) {
            for (int r = 0; r < trackh; ++r) {
                const TTileData& cell = tile_level[static_cast<size_t>(level)][static_cast<size_t>(c)][static_cast<size_t>(r)];
                // Ground tile 0 is the repeated ground; ids outside the tile arrays are no tile.
                if (cell.id < (level == 0 ? 1 : 0) || cell.id >= static_cast<int>(tiles.size())) continue;
                const plat::ImagePtr& p = tiles[static_cast<size_t>(cell.id)]->img;
                if (!p) continue;
                ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
                // A tile's centre is the origin, plus its column times tilesize, plus half its
                // scaled width. For example, ox 0, c 2, tilesize 128, width 256 and scale 0.5 give
                // 320.
                const float cx = ox + static_cast<float>(c) * tilesize + static_cast<float>(plat::ImageWidth(p)) * scale / 2;
                const float cy = oy + static_cast<float>(r) * tilesize + static_cast<float>(plat::ImageHeight(p)) * scale / 2;
                if (cx > limit && cy > limit && cx < static_cast<float>(gScreenW) + 512 && cy < static_cast<float>(gScreenH) + 512) {
                    DrawCentred(p, cx, cy, static_cast<float>(cell.rotation));
                }
            }
        }
    }
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    const auto& objects = tileset->objecttile_array;
    // Objects sit at their parent position times scale, not on the tile grid. Ids outside
    // objecttile_array are skipped, and the same 512 cull margin applies.
    for (const TTileData& ob : l_objects) {
        if (ob.id < 0 || ob.id >= static_cast<int>(objects.size())) continue;
        const float cx = ox + static_cast<float>(ob.parentx) * scale;
        const float cy = oy + static_cast<float>(ob.parenty) * scale;
        if (cx > -512 && cy > -512 && cx < static_cast<float>(gScreenW) + 512 && cy < static_cast<float>(gScreenH) + 512) {
            DrawCentred(objects[static_cast<size_t>(ob.id)]->img, cx, cy, static_cast<float>(ob.rotation));
        }
    }
    return 0;
}

// Draws level 1 tiles at 20% alpha on a 16-pixel grid from the map offset. A tile with no mini
// image borrows the first track tile's. The cars are drawn last at full alpha.
int TTrack::DrawMiniMap() {
    if (!tileset) return 0;
    const auto& track = tileset->tracktile_array;
    for (int c = 0; c < trackw; ++c) {
        for (int r = 0; r < trackh; ++r) {
            const TTileData& cell = tile_level[1][static_cast<size_t>(c)][static_cast<size_t>(r)];
            if (cell.id < 0 || cell.id >= static_cast<int>(track.size())) continue;
            plat::SetAlpha(0.2f);
            plat::SetScale(1.0f, 1.0f);
            plat::SetColor(255, 255, 255);
            plat::ImagePtr m = track[static_cast<size_t>(cell.id)]->imgmini;
            if (!m && !track.empty()) m = track[0]->imgmini;
            if (!m) continue;
            // For example, mapoffsetx 20, column 3 and a mini image 16 wide give a centre x of 76.
            const float mx = static_cast<float>(mapoffsetx + 16 * c + plat::ImageWidth(m) / 2);
            const float my = static_cast<float>(mapoffsety + 16 * r + plat::ImageHeight(m) / 2);
            DrawCentred(m, mx, my, static_cast<float>(cell.rotation));
        }
    }
    plat::SetAlpha(1.0f);
    TCar::DrawAllMini();
    return 0;
}

int TTrack::DrawInfo() {
    const TCarPtr k = TCar::SelectHumanCar();
    // Draws only in mode 1 with a human car. While racestatus is 0 the control bindings show at
    // the top right and StepStartLights is stepped on each draw.
    if (!k || mode != 1) return 0;
    // When imgLights is missing, a width of 144 keeps the lights' position defined.
    const int lw = imgLights ? plat::ImageWidth(imgLights) : 144;
    const float lx = static_cast<float>(gScreenW / 2 - lw / 2);
    const float ly = static_cast<float>(gScreenH / 2 - 250);
    if (racestatus == 0) {
        lightsalpha = 1.0f;
        if (gridstarttime == 0) gridstarttime = gGameTime;
        static const char* const KEYS[] = {"drive_Accelerate", "drive_Brake", "drive_SteerLeft", "drive_SteerRight"};
        for (int i = 0; i < 4; ++i) {
            DrawMyText(GetLocaleText(KEYS[i]) + ": " + bindinglabels[static_cast<size_t>(i)], static_cast<float>(gScreenW - 20), 20.0f + 20.0f * i, 2, 1,
                       1.0f, lightsalpha, 255, 255, 255);
        }
        const int shown = StepStartLights();
        ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
        if (imgLights) {
            // Frames 0..shown are drawn over one another, so the lit lamps build up as shown
            // grows.
            for (int f = 0; f <= shown && f <= 3; ++f) plat::DrawImage(imgLights, lx, ly, f);
        }
    } else if (lightsalpha > 0.0f) {
        ResetDrawing("FFFFFF", 1.0f, lightsalpha, 0.0f, 3);
        if (imgLights) plat::DrawImage(imgLights, lx, ly, 4);
        ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    }
    // Shows laps complete plus one, capped at totallaps: with 3 laps and 3 complete it still reads
    // "3 / 3".
    const int n = std::clamp(k->lapscomplete + 1, 0, totallaps);
    DrawMyText(str_Lap + " " + std::to_string(n) + " / " + std::to_string(totallaps), static_cast<float>(gScreenW / 2), 40.0f,
               1, 1, 1.0f, 1.0f, 255, 255, 255, fnt_Medium);
    return 0;
}
