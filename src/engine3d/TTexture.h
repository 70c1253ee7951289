#pragma once
// Textures: an image uploaded as one GL texture per frame, with the flags and layer settings the renderer
// uses, and the engine-wide texture cache and filter list.
//
// The prepared images are kept, so GL names are made on first bind when no context was current at load time,
// and made again when the context was re-created (plat::ContextGeneration).
#include "platform/Pixmap.h"

#include <list>
#include <memory>
#include <string>
#include <vector>


struct TTextureFilter {
    std::string text;
    int flags = 0;
};

class TTexture {
public:
    std::string file;
    int flags = 0;
    int blend = 2;
    int coords = 0;
    float u_scale = 1.0f, v_scale = 1.0f;
    float u_pos = 0.0f, v_pos = 0.0f;
    float angle = 0.0f;
    std::string file_abs;
    int width = 0;
    int height = 0;
    plat::PixmapPtr pixmap;
    std::vector<unsigned> gltex = std::vector<unsigned>(1, 0u);
    std::vector<plat::PixmapPtr> cube_pixmap = std::vector<plat::PixmapPtr>(7);
    int no_frames = 1;
    int no_mipmaps = 0;
    int cube_face = 0;
    int cube_mode = 1;

    // Per frame, the power-of-two image that is uploaded (level 0).
    std::vector<plat::PixmapPtr> frame_images;
    unsigned gl_generation = 0;

    ~TTexture();

    static std::list<std::shared_ptr<TTexture>> tex_list;
    static std::list<TTextureFilter> filter_list;

    static std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags = 1,
                                                 std::shared_ptr<TTexture> tex = nullptr);
    static std::shared_ptr<TTexture> LoadAnimTexture(const std::string& file, int flags, int frame_width,
                                                     int frame_height, int first_frame, int frame_count,
                                                     std::shared_ptr<TTexture> tex = nullptr);
    static std::shared_ptr<TTexture> CreateTexture(int width, int height, int flags = 1, int frames = 1,
                                                   std::shared_ptr<TTexture> tex = nullptr);
    int FreeTexture();
    static void TextureFilter(const std::string& text, int flags);
    static void ClearTextureFilters();

    static int FileFind(std::string& file);
    static std::string FileAbs(const std::string& file);
    std::shared_ptr<TTexture> TexInList() const;
    void FilterFlags();
    static plat::PixmapPtr AdjustPixmap(const plat::PixmapPtr& pixmap);
    static int Pow2Size(int n);
    static plat::PixmapPtr ApplyAlpha(const plat::TPixmap& pixmap);
    static plat::PixmapPtr MaskPixmap(const plat::TPixmap& pixmap, int r, int g, int b);
    // The alpha (2) and masked (4) preparation of a loaded image, for flat textures and cube maps alike.
    static plat::PixmapPtr PrepareAlpha(plat::PixmapPtr image, int flags);

    // Layer settings and queries (TTexture_Settings.cpp).
    int TextureBlend(int mode) { blend = mode; return 0; }
    int TextureCoords(int set) { coords = set; return 0; }
    int ScaleTexture(float u, float v);
    int PositionTexture(float u, float v);
    int RotateTexture(float ang) { angle = ang; return 0; }
    int SetCubeFace(int face) { cube_face = face; return 0; }
    int SetCubeMode(int mode) { cube_mode = mode; return 0; }
    int BackBufferToTex(int level = 0, int frame = 0);
    int TextureWidth() const { return width; }
    int TextureHeight() const { return height; }
    const std::string& TextureName() const { return file_abs; }
    int CountMipmaps() const { return no_mipmaps; }
    int MipmapWidth(int level) const;
    int MipmapHeight(int level) const;
    static std::shared_ptr<TTexture> GetBrushTexture(const class TBrush& brush, int index);

    // GL name of a frame, uploading first when needed; 0 without a context or frames.
    unsigned GLName(int frame);
    bool IsCubeMap() const { return (flags & 128) != 0; }
    // Uploads every frame under the current context (no-op without one).
    void Upload();
    void DeleteGLNames();
};

