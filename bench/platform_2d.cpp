// Frames per second of a typical 2D frame at 800x600: a full-screen background, 400 images and 2,000
// characters of text. Runs under SDL's offscreen driver unless SDL_VIDEODRIVER says otherwise.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"

using namespace plat;

int main(int argc, char** argv) {
    // The last argument 0 keeps any SDL_VIDEODRIVER already set, so the offscreen driver is only
    // the default.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const int frames = argc > 1 ? std::atoi(argv[1]) : 500;
    GraphicsSettings settings;
    settings.width = 800;
    settings.height = 600;
    settings.wantAccum = false;
    if (!OpenGraphics(settings)) {
        std::fprintf(stderr, "display cannot open\n");
        return 1;
    }
    auto bgPixels = CreatePixmap(800, 600);
    // A gradient: red rises with x and green with y, blue stays 0x40 and alpha full; at x 400, red
    // is 400 * 255 / 800 = 127.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) bgPixels->WritePixel(x, y, 0xFF000000u | uint32_t(x * 255 / 800) << 16 | uint32_t(y * 255 / 600) << 8 | 0x40);
    auto background = LoadImage(bgPixels, FILTEREDIMAGE);
    ImagePtr sprites[4];
    for (int i = 0; i < 4; ++i) {
        auto p = CreatePixmap(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int dx = x - 16, dy = y - 16;
                // A filled disc of radius 15 (dx² + dy² < 225) with a clear, zero-alpha outside;
                // shifting the colour by i * 2 bits tints each of the four sprites differently.
                p->WritePixel(x, y, dx * dx + dy * dy < 225 ? 0xFF000000u | (0x3F7FBFu << (i * 2)) : 0);
            }
        sprites[i] = LoadImage(p, FILTEREDIMAGE);
        MidHandleImage(sprites[i]);
    }
    // The font comes from a fixed system path; without that file the bench ends with 1.
    auto font = LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 14);
    if (!font) return 1;
    const std::string line = "The quick brown fox jumps over the lazy dog 012345";   // 50 characters

    auto drawFrame = [&](int n) {
        SetBlend(SOLIDBLEND);
        SetColor(255, 255, 255);
        SetAlpha(1);
        DrawImage(background, 0, 0);
        SetBlend(ALPHABLEND);
        for (int i = 0; i < 400; ++i) {
            // The angle moves with the frame number, so no two frames are alike: sprite 10 in
            // frame 5 turns (70 + 5) % 360 = 75 degrees.
            SetRotation(float((i * 7 + n) % 360));
            // i / 100 gives each sprite 100 copies; x scrolls and wraps at 800, so sprite 30 in
            // frame 0 sits at 1110 % 800 = 310.
            DrawImage(sprites[i / 100], float((i * 37 + n) % 800), float((i * 53) % 600));
        }
        SetRotation(0);
        SetImageFont(font);
        SetColor(255, 255, 200);
        // 40 rows of the 50-character line make the 2,000 characters; at 15 pixels apart the last
        // row starts at 585.
        for (int row = 0; row < 40; ++row) DrawText(line, 10, float(row * 15));
        // The offscreen driver's swap does not wait for rendering; reading a pixel does, as a real swap would.
        GrabPixmap(0, 0, 1, 1);
        Flip(0);
    };

    // These 20 frames are not timed.
    for (int i = 0; i < 20; ++i) drawFrame(i);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) drawFrame(i);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("platform_2d: %d frames in %.3f s: %.1f fps (%.2f ms per frame) [driver %s]\n", frames, seconds,
                frames / seconds, seconds * 1000.0 / frames, VideoDriverName().c_str());
    CloseGraphics();
    return 0;
}
