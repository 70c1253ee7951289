#pragma once
// Shared internals of the graphics half of the platform layer. GL headers stay in src/platform/.
#include <GL/glew.h>

#include <cstdint>
#include <string>

#include "platform/Pixmap.h"

namespace plat::gfx {

// Errors of the graphics layer go to standard error; the layer has no log of its own.
void LogError(const std::string& text);

// True while a window and its GL context exist and are current.
bool ContextReady();

// The 2D batch: drawn on Flip, grabs, state changes that GL holds (viewport, line width) and Flush2D.
void FlushBatch();
// Drops queued geometry without drawing it (the context is going away).
void DiscardBatch();
// Sets the 2D drawing state of a new display.
void ResetDrawState();
// Forgets which GL state the 2D layer last set; the next flush sets it again.
void InvalidateGLState();

// Builds the power-of-two texture for pixels (the image in its top-left part, edges repeated into the
// padding so filtering does not bleed). Reuses the GL name `existing` when not 0, so queued draws keep a valid
// texture. Returns the GL name; texW/texH receive the texture size.
GLuint UploadTexture(GLuint existing, const unsigned char* rgba, int width, int height, bool filtered, bool mipmapped,
                     int& texW, int& texH);
int NextPow2(int n);

// Image decoding: whether a declared size is one the game may allocate, and the decoders of SDL's formats
// (null, logged, for a file they cannot read).
bool ImageSizeIsSane(uint64_t width, uint64_t height);
std::string ImageSizeText(uint64_t width, uint64_t height);
PixmapPtr DecodeBMP(const std::string& bytes, const std::string& path);
PixmapPtr DecodeTGA(const std::string& bytes, const std::string& path);

// The colour that masked images make transparent (SetMaskColor).
void MaskColor(int& r, int& g, int& b);

}  // namespace plat::gfx
