/*
 * Loads and creates cube maps stored as a horizontal strip of six equal faces, and uploads them as
 * one GL cube-map texture. Loading follows the flat loader's path of lookup, filter flags, cache
 * check and decode before caching; FillFaces then cuts the strip into six power-of-two
 * frame_images, which UploadCubeMap sends up as level 0 of each face.
 */
#include "engine3d/TTexture_CubeMap.h"

#include "engine3d/TTexture.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "services/AppLog.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstring>


namespace {

// Strip face i is uploaded to entry i of this table.
const GLenum kFaceTargets[6] = {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
                                GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
                                GL_TEXTURE_CUBE_MAP_POSITIVE_Y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y};

// Copies strip column index, width pixels wide and height rows tall; the column must lie inside
// the strip.
plat::PixmapPtr Face(const plat::TPixmap& strip, int index, int width, int height) {
    auto out = plat::CreatePixmap(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(out->data() + size_t(y) * width * 4,
                    strip.data() + (size_t(y) * strip.width() + size_t(index) * width) * 4, size_t(width) * 4);
    return out;
}

// Face i is the strip's column i * width, width by the strip's height.
void FillFaces(TTexture& tex, const plat::TPixmap& strip, int width) {
    // frame_images holds the six faces while no_frames stays 1, because together they form one
    // texture under one GL name.
    tex.frame_images.clear();
    for (int i = 0; i < 6; ++i)
        tex.frame_images.push_back(TTexture::AdjustPixmap(Face(strip, i, width, strip.height())));
    tex.width = tex.frame_images[0]->width();
    tex.height = tex.frame_images[0]->height();
    tex.no_frames = 1;
    // Faces have level 0 only, whatever the record held before and whatever the mipmap flag says.
    tex.no_mipmaps = 0;
    tex.gltex.assign(1, 0u);
}

}  // namespace

std::shared_ptr<TTexture> LoadCubeMapTexture(const std::string& file_in, int flags, std::shared_ptr<TTexture> tex) {
    std::string file = file_in;
    if (file.find("::") == std::string::npos && !TTexture::FileFind(file)) {
        AppLog("Cannot find cube map: " + file);
        return nullptr;
    }
    if (!tex) tex = std::make_shared<TTexture>();
    const std::string prev_file = tex->file, prev_abs = tex->file_abs;
    const int prev_flags = tex->flags;
    tex->file = file;
    // FileAbs leaves any name containing ':' unchanged, so an embedded "::" name is kept as given,
    // as in the flat loader.
    tex->file_abs = TTexture::FileAbs(file);
    tex->flags = flags;
    tex->FilterFlags();
    // A cached cube map is returned without reading its file again.
    if (auto hit = tex->TexInList(); hit && hit != tex) return hit;
    // Decoded before the record enters the cache: a strip that cannot be used leaves no broken entry.
    auto image = plat::LoadPixmap(file);
    // A strip narrower than 6 pixels would give faces 0 pixels wide. A 600-wide strip gives side
    // 100; a height other than side is only logged.
    if (!image || image->width() < 6) {
        AppLog("Cannot use cube map strip: " + file);
        tex->file = prev_file;
        tex->file_abs = prev_abs;
        tex->flags = prev_flags;
        return nullptr;
    }
    const int side = image->width() / 6;
    if (side != image->height()) AppLog("Cube map faces are not square: " + file);
    tex->pixmap = TTexture::PrepareAlpha(image, tex->flags);
    FillFaces(*tex, *tex->pixmap, side);
    // Reloading into a record already in the cache does not list it twice.
    if (std::find(TTexture::tex_list.begin(), TTexture::tex_list.end(), tex) == TTexture::tex_list.end())
        TTexture::tex_list.push_back(tex);
    tex->Upload();
    return tex;
}

std::shared_ptr<TTexture> CreateCubeMapTexture(int width, int height, int flags, std::shared_ptr<TTexture> tex) {
    if (width < 1 || height < 1) return nullptr;
    if (!tex) {
        tex = std::make_shared<TTexture>();
        TTexture::tex_list.push_back(tex);
    }
    tex->flags = flags;
    // The strip holds six faces side by side, cleared to 0 before it is cut up.
    tex->pixmap = plat::CreatePixmap(width * 6, height);
    tex->pixmap->Clear(0);
    FillFaces(*tex, *tex->pixmap, width);
    tex->Upload();
    return tex;
}

void UploadCubeMap(TTexture& tex) {
    // Needs an open context and exactly six face images; otherwise existing names are left as they
    // are.
    if (!plat::GraphicsOpen() || tex.frame_images.size() != 6) return;
    tex.DeleteGLNames();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_CUBE_MAP, name);
    for (int i = 0; i < 6; ++i) {
        const auto& img = tex.frame_images[size_t(i)];
        glPixelStorei(GL_UNPACK_ROW_LENGTH, img->width());
        glTexImage2D(kFaceTargets[i], 0, GL_RGBA8, img->width(), img->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img->data());
    }
    // One name covers all six faces, so gltex has a single slot and frame 0 is the only one GLName
    // serves.
    tex.gltex.assign(1, name);
    tex.gl_generation = plat::ContextGeneration();
}

