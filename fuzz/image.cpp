// PNG and JPEG decoding, the way every picture file reaches the game.
#include <cstddef>
#include <cstdint>

#include "platform/Pixmap.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    fuzz::SetInput(data, size);
    plat::PixmapPtr pixmap = plat::LoadPixmap(fuzz::kInput);
    if (pixmap && (pixmap->width() <= 0 || pixmap->height() <= 0)) __builtin_trap();
    return 0;
}
