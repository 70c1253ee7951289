/*
 * Loads, creates, caches and uploads flat textures and prepares their images. A load resolves the
 * file, applies filter flags, returns an equal cached record if there is one, decodes and checks
 * the image, then cuts it into frames rounded up to power-of-two sizes and uploads them. The
 * prepared frame images are kept, so Upload and GLName can remake GL names whenever the context
 * generation changes. Flag 128 hands work to the cube-map functions, 8 adds mipmaps, and 2 and 4
 * add alpha from brightness or a black colour key.
 */
#include "engine3d/TTexture.h"

#include "engine3d/TTexture_CubeMap.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "services/AppLog.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstring>


std::list<std::shared_ptr<TTexture>> TTexture::tex_list;
std::list<TTextureFilter> TTexture::filter_list;

namespace {

bool ContextUsable() {
    return plat::GraphicsOpen();
}

// Copies a w by h rectangle at (x0, y0) from a 4-byte-per-pixel image row by row; the rectangle
// must lie inside src, as nothing here checks bounds.
plat::PixmapPtr SubImage(const plat::TPixmap& src, int x0, int y0, int w, int h) {
    auto out = plat::CreatePixmap(w, h);
    for (int y = 0; y < h; ++y)
        std::memcpy(out->data() + size_t(y) * w * 4, src.data() + (size_t(y0 + y) * src.width() + x0) * 4,
                    size_t(w) * 4);
    return out;
}

}  // namespace

TTexture::~TTexture() {
    DeleteGLNames();
}

// A gl_generation of 0 marks a record with no upload. Names from an older context are only
// forgotten, not deleted, since that context is gone; the slots are zeroed either way.
void TTexture::DeleteGLNames() {
    if (gl_generation != 0 && gl_generation == plat::ContextGeneration() && ContextUsable()) {
        for (unsigned& name : gltex)
            if (name != 0) glDeleteTextures(1, &name);
    }
    std::fill(gltex.begin(), gltex.end(), 0u);
    gl_generation = 0;
}

// A 0 by 0 frame size with one frame takes the whole image as a single frame.
std::shared_ptr<TTexture> TTexture::LoadTexture(const std::string& file, int flags, std::shared_ptr<TTexture> tex) {
    return LoadAnimTexture(file, flags, 0, 0, 0, 1, std::move(tex));
}

std::shared_ptr<TTexture> TTexture::LoadAnimTexture(const std::string& file_in, int flags, int frame_width,
                                                    int frame_height, int first_frame, int frame_count,
                                                    std::shared_ptr<TTexture> tex) {
    if (flags & 128) return LoadCubeMapTexture(file_in, flags, std::move(tex));
    std::string file = file_in;
    // A name containing "::" skips the file lookup and is used unchanged as file_abs; FileFind may
    // rewrite file to its bare name.
    const bool embedded = file.find("::") != std::string::npos;
    if (!embedded && !FileFind(file)) {
        AppLog("Cannot find texture: " + file);
        return nullptr;
    }
    if (!tex) tex = std::make_shared<TTexture>();
    // The old names and flags are kept so a decode failure can put them back.
    const std::string prev_file = tex->file, prev_abs = tex->file_abs;
    const int prev_flags = tex->flags;
    tex->file = file;
    tex->file_abs = embedded ? file : FileAbs(file);
    tex->flags = flags;
    tex->FilterFlags();
    // An equal cached record is returned instead of the one passed in; a hit on the record itself
    // does not stop the load.
    if (auto hit = tex->TexInList(); hit && hit != tex) return hit;
    // Marks a reload into a record that is already cached, so it is not listed twice.
    const bool in_cache = std::find(tex_list.begin(), tex_list.end(), tex) != tex_list.end();

    // Decode before anything enters the cache: a file that is not an image leaves no broken entry.
    auto image = plat::LoadPixmap(file);
    if (!image) {
        AppLog("Cannot decode texture: " + file);
        tex->file = prev_file;
        tex->file_abs = prev_abs;
        tex->flags = prev_flags;
        return nullptr;
    }
    if (frame_width == 0 && frame_height == 0) {
        frame_width = image->width();
        frame_height = image->height();
    }
    if (frame_count < 1) frame_count = 1;
    if (first_frame < 0) first_frame = 0;
    if (frame_width < 1 || frame_height < 1 || frame_width > image->width() || frame_height > image->height()) {
        AppLog("Texture frames do not fit the image: " + file);
        return nullptr;
    }
    // Frames tile the image left to right, then top to bottom: a 256 by 128 image with 64 by 64
    // frames holds 4 per row, 2 rows, 8 frames, so first_frame 6 with frame_count 3 fails (9 > 8).
    const int per_row = image->width() / frame_width;
    const int rows = image->height() / frame_height;
    if (first_frame + frame_count > per_row * rows) {
        AppLog("Texture frames run past the image: " + file);
        return nullptr;
    }

    // Alpha is prepared on the whole image before slicing, and pixmap keeps the prepared image.
    image = PrepareAlpha(image, tex->flags);
    tex->pixmap = image;
    // Old names are deleted before gltex is resized so none are lost.
    tex->DeleteGLNames();
    tex->no_frames = frame_count;
    tex->gltex.assign(size_t(frame_count), 0u);
    tex->frame_images.clear();
    // With 4 frames per row, first_frame 6 starts at column 2, row 1; after the check above, %
    // rows never changes the row.
    int col = first_frame % per_row;
    int row = (first_frame / per_row) % rows;
    for (int i = 0; i < frame_count; ++i) {
        auto frame = AdjustPixmap(SubImage(*image, col * frame_width, row * frame_height, frame_width, frame_height));
        // Every frame has the same size, so width and height end as the rounded-up frame size.
        tex->width = frame->width();
        tex->height = frame->height();
        tex->frame_images.push_back(frame);
        if (++col == per_row) {
            col = 0;
            ++row;
        }
    }
    // With flag 8, levels counts halvings down to 1 by 1, the index of the smallest mipmap: 256 by
    // 64 gives 8, matching the nine levels Upload makes.
    int levels = 0;
    if (tex->flags & 8)
        for (int w = tex->width, h = tex->height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
            ++levels;
    tex->no_mipmaps = levels;
    if (!in_cache) tex_list.push_back(tex);
    tex->Upload();
    return tex;
}

std::shared_ptr<TTexture> TTexture::CreateTexture(int width, int height, int flags, int frames,
                                                  std::shared_ptr<TTexture> tex) {
    if (flags & 128) return CreateCubeMapTexture(width, height, flags, std::move(tex));
    if (width < 1 || height < 1 || frames < 1) {
        AppLog("CreateTexture: bad size");
        return nullptr;
    }
    // Only a newly made record is added to the cache here; one passed in keeps whatever cache
    // state it had.
    if (!tex) {
        tex = std::make_shared<TTexture>();
        tex_list.push_back(tex);
    }
    // Frames sit side by side in one strip width * frames wide, cleared to 0, and each is cut out
    // and rounded up like a loaded frame.
    tex->pixmap = plat::CreatePixmap(width * frames, height);
    tex->pixmap->Clear(0);
    tex->flags = flags;
    tex->DeleteGLNames();
    tex->no_frames = frames;
    tex->gltex.assign(size_t(frames), 0u);
    tex->frame_images.clear();
    for (int i = 0; i < frames; ++i) {
        auto frame = AdjustPixmap(SubImage(*tex->pixmap, i * width, 0, width, height));
        tex->width = frame->width();
        tex->height = frame->height();
        tex->frame_images.push_back(frame);
    }
    int levels = 0;
    if (flags & 8)
        for (int w = tex->width, h = tex->height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
            ++levels;
    tex->no_mipmaps = levels;
    tex->Upload();
    return tex;
}

void TTexture::Upload() {
    // Without a context a flat texture waits for GLName to upload it; cube maps go to
    // UploadCubeMap, which makes its own context check.
    if (!ContextUsable() || IsCubeMap()) {
        if (IsCubeMap()) UploadCubeMap(*this);
        return;
    }
    DeleteGLNames();
    gltex.assign(frame_images.size(), 0u);
    // RGBA rows are a multiple of 4 bytes, so 4-byte alignment and a row length of the level width
    // describe tightly packed pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (size_t i = 0; i < frame_images.size(); ++i) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        plat::PixmapPtr level_image = frame_images[i];
        int w = level_image->width(), h = level_image->height();
        // With flag 8 each level is resized from the previous one until 1 by 1: a 4 by 2 frame
        // uploads 4 by 2, 2 by 1 and 1 by 1. Without it only level 0 goes up.
        for (int level = 0;; ++level) {
            glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level_image->data());
            if (!(flags & 8) || (w == 1 && h == 1)) break;
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            level_image = plat::ResizePixmap(*level_image, w, h);
        }
        gltex[i] = name;
    }
    gl_generation = plat::ContextGeneration();
}

unsigned TTexture::GLName(int frame) {
    if (frame < 0 || frame >= int(gltex.size())) return 0;
    if (!ContextUsable()) return 0;
    // A changed generation means the names belong to a lost context; Upload resizes gltex to the
    // frame count, hence the second bound check.
    if (gl_generation != plat::ContextGeneration()) Upload();
    if (frame >= int(gltex.size())) return 0;
    return gltex[size_t(frame)];
}

int TTexture::FreeTexture() {
    // Records are matched by address, so only this one leaves the cache; other holders of the
    // pointer keep a record with no image or names.
    tex_list.remove_if([this](const std::shared_ptr<TTexture>& t) { return t.get() == this; });
    DeleteGLNames();
    pixmap.reset();
    cube_pixmap.clear();
    gltex.clear();
    frame_images.clear();
    return 0;
}

void TTexture::TextureFilter(const std::string& text, int flags) {
    // Filters accumulate in order and duplicates are kept.
    filter_list.push_back({text, flags});
}

void TTexture::ClearTextureFilters() {
    filter_list.clear();
}

// An existing path is used as given. Otherwise everything up to the last '\' and then the last '/'
// is cut and the bare name is tried: "C:\art\tex/wall.png" becomes "wall.png". file keeps the bare
// name even when that fails.
int TTexture::FileFind(std::string& file) {
    if (plat::FileType(file) != plat::FILETYPE_NONE) return 1;
    std::string bare = file;
    if (auto p = bare.find_last_of('\\'); p != std::string::npos) bare = bare.substr(p + 1);
    if (auto p = bare.find_last_of('/'); p != std::string::npos) bare = bare.substr(p + 1);
    file = bare;
    return plat::FileType(bare) != plat::FILETYPE_NONE ? 1 : 0;
}

std::string TTexture::FileAbs(const std::string& file) {
    std::string out;
    // Any ':' (a drive letter or an embedded "::" name) or a leading slash counts as absolute;
    // anything else gets the current directory prefixed. Backslashes always become '/'.
    if (file.find(':') != std::string::npos)
        out = file;
    else if (!file.empty() && (file[0] == '/' || file[0] == '\\'))
        out = file;   // already absolute here
    else
        out = plat::CurrentDir() + "/" + file;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// Returns the first cached record equal in both names, flags and every layer setting, which may be
// this record itself.
std::shared_ptr<TTexture> TTexture::TexInList() const {
    for (const auto& t : tex_list) {
        if (t->file_abs == file_abs && t->file == file && t->flags == flags && t->blend == blend &&
            t->coords == coords && t->u_scale == u_scale && t->v_scale == v_scale && t->u_pos == u_pos &&
            t->v_pos == v_pos && t->angle == angle)
            return t;
    }
    return nullptr;
}

void TTexture::FilterFlags() {
    // Every filter whose text occurs anywhere in file ORs in its flags; no flag is ever cleared
    // here.
    for (const auto& f : filter_list)
        if (file.find(f.text) != std::string::npos) flags |= f.flags;
}

// A frame already power-of-two sized is returned as the same pointer, not copied; 100 by 64 is
// resized to 128 by 64.
plat::PixmapPtr TTexture::AdjustPixmap(const plat::PixmapPtr& pixmap) {
    const int w = Pow2Size(pixmap->width()), h = Pow2Size(pixmap->height());
    if (w == pixmap->width() && h == pixmap->height()) return pixmap;
    return plat::ResizePixmap(*pixmap, w, h);
}

int TTexture::Pow2Size(int n) {
    // Smallest power of two not below n; any n up to 1 gives 1.
    int t = 1;
    while (t < n) t *= 2;
    return t;
}

plat::PixmapPtr TTexture::PrepareAlpha(plat::PixmapPtr image, int flags) {
    // Brightness becomes alpha only for an image that brought no alpha channel of its own.
    if ((flags & 2) && !image->hasAlphaChannel()) image = ApplyAlpha(*image);
    // Masking runs second and sets every alpha to 0 or 255, so with flags 2 and 4 together the
    // brightness alpha is replaced.
    if (flags & 4) image = MaskPixmap(*image, 0, 0, 0);
    return image;
}

plat::PixmapPtr TTexture::ApplyAlpha(const plat::TPixmap& src) {
    auto out = plat::CopyPixmap(src);
    const size_t n = size_t(src.width()) * src.height();
    uint8_t* p = out->data();
    // Alpha is the integer mean of red, green and blue: (255, 0, 0) gives 85.
    for (size_t i = 0; i < n; ++i) p[i * 4 + 3] = uint8_t((p[i * 4] + p[i * 4 + 1] + p[i * 4 + 2]) / 3);
    return out;
}

// Pixels exactly equal to (r, g, b) become transparent; all others get alpha 255.
plat::PixmapPtr TTexture::MaskPixmap(const plat::TPixmap& src, int r, int g, int b) {
    const int w = src.width(), h = src.height();
    auto out = plat::CopyPixmap(src);
    auto is_mask = [&](int x, int y) {
        const uint8_t* p = src.data() + (size_t(y) * w + x) * 4;
        return p[0] == r && p[1] == g && p[2] == b;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* o = out->data() + (size_t(y) * w + x) * 4;
            if (!is_mask(x, y)) {
                o[3] = 255;
                continue;
            }
            // A keyed pixel takes the mean colour of its unkeyed 8-neighbours, read from src so
            // earlier rewrites do not feed later ones, and filtering that samples it picks up
            // nearby colours rather than the key; with no such neighbour it becomes black.
            int sum[3] = {0, 0, 0}, count = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || is_mask(nx, ny)) continue;
                    const uint8_t* p = src.data() + (size_t(ny) * w + nx) * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    ++count;
                }
            for (int c = 0; c < 3; ++c) o[c] = uint8_t(count ? sum[c] / count : 0);
            o[3] = 0;
        }
    return out;
}

