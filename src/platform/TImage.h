#pragma once
// An image: frames of pixels kept in memory, each drawn from its own GL texture. The texture is made on first
// use in a context and made again when the context was recreated or the pixels changed.
#include <vector>

#include "platform/GfxInternal.h"
#include "platform/Image.h"

namespace plat {

class TImage {
public:
    struct Frame {
        PixmapPtr pixels;
        GLuint texture = 0;
        unsigned generation = 0;   // context generation the texture belongs to
        bool dirty = true;
        int texWidth = 0;
        int texHeight = 0;
        bool customUV = false;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };

    TImage(int width, int height, int frames, int flags);
    ~TImage();
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int flags() const { return flags_; }
    int frameCount() const { return int(frames_.size()); }
    bool validFrame(int frame) const { return frame >= 0 && frame < frameCount(); }
    Frame& frame(int index) { return frames_[size_t(index)]; }

    float handleX = 0;
    float handleY = 0;

    // The frame's texture in the current context (made or refreshed as needed); 0 without a context.
    GLuint Texture(int frame);
    void MarkDirty(int frame);
    // Texture-coordinate rectangle of a frame across its whole power-of-two texture.
    void TexCoords(int frame, float& u0, float& v0, float& u1, float& v1);
    void SetTexCoords(int frame, float u0, float v0, float u1, float v1);

private:
    int width_;
    int height_;
    int flags_;
    int maskR_ = 0, maskG_ = 0, maskB_ = 0;   // the mask colour when the image was made
    std::vector<Frame> frames_;
};

}  // namespace plat
