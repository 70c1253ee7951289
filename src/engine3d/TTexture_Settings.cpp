/*
 * Stores texture layer scale and position, answers mipmap size and brush layer queries, and copies
 * the back buffer into a texture.
 */
#include "engine3d/TBrush.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TTexture.h"
#include "platform/Graphics.h"

#include <GL/glew.h>

// Stores the reciprocal: a scale of 2 gives u_scale 0.5.
int TTexture::ScaleTexture(float u, float v) {
    u_scale = 1.0f / u;
    v_scale = 1.0f / v;
    return 0;
}

int TTexture::PositionTexture(float u, float v) {
    u_pos = -u;
    v_pos = -v;
    return 0;
}

namespace {

// Halves size once per level, never below 1; a level outside 0..last gives 0. Width 256 at level 3
// is 32, and with no_mipmaps 0 only level 0 answers.
int LevelSize(int size, int level, int last) {
    if (level < 0 || level > last) return 0;
    for (int i = 0; i < level && size > 1; ++i) size /= 2;
    return size;
}

}  // namespace

int TTexture::MipmapWidth(int level) const { return LevelSize(width, level, no_mipmaps); }
int TTexture::MipmapHeight(int level) const { return LevelSize(height, level, no_mipmaps); }

std::shared_ptr<TTexture> TTexture::GetBrushTexture(const TBrush& brush, int index) {
    if (index < 0 || index >= TBrush::kLayers) return nullptr;
    return brush.tex[size_t(index)];
}

int TTexture::BackBufferToTex(int level, int frame) {
    if (!plat::GraphicsOpen() || width <= 0 || height <= 0) return 0;
    // GL copies from a bottom-left origin, so this y puts the copied rectangle's top at row
    // TGlobal::height: with 600 and a 256-high texture it reads rows 344 to 599.
    const int y = TGlobal::height - height;
    if (IsCubeMap()) {
        static const GLenum kCopyTargets[6] = {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
                                               GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
                                               GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Y};
        if (cube_face < 0 || cube_face > 5) return 0;
        const unsigned name = GLName(0);
        if (!name) return 0;
        glBindTexture(GL_TEXTURE_CUBE_MAP, name);
        glCopyTexImage2D(kCopyTargets[cube_face], level, GL_RGBA8, 0, y, width, height, 0);
        return 0;
    }
    const unsigned name = GLName(frame);
    if (!name) return 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glCopyTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, 0, y, width, height, 0);
    return 0;
}
