/*
 * Makes GL textures from an image's in-memory frames on demand. Texture(frame) returns the frame's
 * texture as long as it belongs to the current context generation and its pixels are unchanged.
 * Otherwise it flushes queued draws if a texture already exists, applies the mask colour to a copy
 * of the pixels, and re-uploads through UploadTexture, which pads the frame to power-of-two sizes.
 * TexCoords gives the part of that padded texture the image fills, unless SetTexCoords has set a
 * rectangle for the frame. The destructor deletes only textures that belong to the live context.
 */
#include "platform/TImage.h"

#include <algorithm>
#include <cstring>

#include "platform/Graphics.h"

namespace plat {

namespace gfx {

// Smallest power of two not below n, and 1 for n of 1 or less: 100 gives 128, 64 stays 64.
int NextPow2(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

GLuint UploadTexture(GLuint existing, const unsigned char* rgba, int width, int height, bool filtered, bool mipmapped, int& texW,
                     int& texH) {
    // A 100×60 frame gets a 128×64 texture, with the image in its top-left corner.
    texW = NextPow2(std::max(1, width));
    texH = NextPow2(std::max(1, height));
    std::vector<unsigned char> padded(size_t(texW) * size_t(texH) * 4, 0);
    if (width > 0 && height > 0) {
        // Rows below the image repeat its last row, and columns past its width repeat its last
        // pixel. Filtering and mipmaps at the edge then blend with the image's own colours rather
        // than the zeroed padding. An empty image leaves the whole texture zero.
        for (int y = 0; y < texH; ++y) {
            const int sy = std::min(y, height - 1);
            unsigned char* dst = &padded[size_t(y) * size_t(texW) * 4];
            std::memcpy(dst, rgba + size_t(sy) * size_t(width) * 4, size_t(width) * 4);
            for (int x = width; x < texW; ++x) std::memcpy(dst + size_t(x) * 4, dst + size_t(width - 1) * 4, 4);
        }
    }
    GLuint name = existing;
    // Passing the existing name replaces a dirty frame's texture in place, with no new name.
    if (!name) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    GLint minFilter = filtered ? GL_LINEAR : GL_NEAREST;
    if (mipmapped) {
        // Set before glTexImage2D, so that GL builds the mip levels when level 0 is loaded.
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
        minFilter = filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    // Resets unpack settings other uploads may have left, so each padded row is read as exactly
    // texW*4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texW, texH, 0, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
    gfx::InvalidateGLState();   // the bound texture changed behind the 2D layer's back
    return name;
}

}  // namespace gfx

TImage::TImage(int width, int height, int frames, int flags)
    : width_(std::max(0, width)), height_(std::max(0, height)), flags_(flags) {
    // The mask colour is taken once here, so a later change of the mask colour does not alter this
    // image.
    gfx::MaskColor(maskR_, maskG_, maskB_);
    // An image always has at least one frame, even when frames is zero or negative.
    frames_.resize(size_t(std::max(1, frames)));
    for (Frame& f : frames_) f.pixels = CreatePixmap(width_, height_);
}

TImage::~TImage() {
    // Without a context there is nothing to delete, and textures of an older generation went away
    // with their context.
    if (!gfx::ContextReady()) return;
    for (Frame& f : frames_)
        if (f.texture && f.generation == ContextGeneration()) glDeleteTextures(1, &f.texture);
}

void TImage::MarkDirty(int index) {
    if (validFrame(index)) frames_[size_t(index)].dirty = true;
}

GLuint TImage::Texture(int index) {
    if (!validFrame(index) || !gfx::ContextReady()) return 0;
    Frame& f = frames_[size_t(index)];
    const unsigned generation = ContextGeneration();
    if (f.texture && f.generation == generation && !f.dirty) return f.texture;
    // Clearing the name makes UploadTexture generate a new one instead of binding a name the new
    // context never made.
    if (f.generation != generation) f.texture = 0;   // the old context took its textures with it
    // Draws still queued must show the pixels as they were when drawn.
    if (f.texture) gfx::FlushBatch();

    const TPixmap& src = *f.pixels;
    const unsigned char* pixels = src.data();
    std::vector<unsigned char> masked;
    // Masking works on a copy, so the frame keeps its colours: every pixel that matches the mask
    // exactly gets alpha 0.
    if (flags_ & MASKEDIMAGE) {
        const int mr = maskR_, mg = maskG_, mb = maskB_;
        masked.assign(src.data(), src.data() + size_t(src.width()) * size_t(src.height()) * 4);
        for (size_t i = 0; i < masked.size(); i += 4)
            if (masked[i] == mr && masked[i + 1] == mg && masked[i + 2] == mb) masked[i + 3] = 0;
        pixels = masked.data();
    }
    f.texture = gfx::UploadTexture(f.texture, pixels, src.width(), src.height(), (flags_ & FILTEREDIMAGE) != 0,
                                   (flags_ & MIPMAPPEDIMAGE) != 0, f.texWidth, f.texHeight);
    f.generation = generation;
    f.dirty = false;
    return f.texture;
}

void TImage::TexCoords(int index, float& u0, float& v0, float& u1, float& v1) {
    // The index is not checked here, so the caller must pass a valid frame.
    Frame& f = frames_[size_t(index)];
    if (f.customUV) {
        u0 = f.u0, v0 = f.v0, u1 = f.u1, v1 = f.v1;
        return;
    }
    // Worked out from the image size just as UploadTexture does, so it holds before any upload:
    // 100×60 gives u1 = 100/128 = 0.78125 and v1 = 60/64 = 0.9375.
    const int tw = gfx::NextPow2(std::max(1, width_));
    const int th = gfx::NextPow2(std::max(1, height_));
    u0 = 0;
    v0 = 0;
    u1 = float(width_) / float(tw);
    v1 = float(height_) / float(th);
}

void TImage::SetTexCoords(int index, float u0, float v0, float u1, float v1) {
    if (!validFrame(index)) return;
    Frame& f = frames_[size_t(index)];
    // From now on this rectangle replaces the computed one for this frame.
    f.customUV = true;
    f.u0 = u0, f.v0 = v0, f.u1 = u1, f.v1 = v1;
}

}  // namespace plat
