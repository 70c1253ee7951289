#pragma once
// One reel of the fruit machine: a strip of eight fruit cells scrolling down behind a window 86 by 192 at
// design y 203, slowing by 0.1 a frame, and coming to rest on the first half of a cell once its time is up.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Image.h"

class TSlotStrip {
public:
    static constexpr int WindowY = 203;
    static constexpr int WindowW = 86;
    static constexpr int WindowH = 192;
    static const std::array<std::string, 8> FruitKeys;   // "Orange" .. "Strawberry"

    plat::ImagePtr imgStrip;
    plat::ImagePtr imgStripCasino;
    int reelH = 0;        // one turn of the reel in pixels
    int fruitCount = 0;   // 8 once set up
    int xPos = 0;
    float yPos1 = 0;      // the reel's offset: top of the first strip copy
    float yPos2 = 0;      // the copy one reel height above
    float yVel = 0;       // pixels per frame
    int64_t spintime = 0;
    int spinlength = 0;
    int reelstopped = 0;
    int fruit = 0;
    int nudgedFrom = -1;  // the fruit a nudged reel left: it rests on another, however slow the frames;
                      // cleared by a spin, by SetUp and when the reel rests

    // A reel with its strip loaded; no strip in use until SetUp.
    static std::shared_ptr<TSlotStrip> Create();
    void SetUp(int x);
    void Update();
    void Nudge();
    void Spin(int n);   // 1 left, 2 middle, 3 right
    void Draw();        // leaves the viewport clipped to the window

private:
    void Settle(int cell);
};

using TSlotStripPtr = std::shared_ptr<TSlotStrip>;
