#pragma once
// A material: colour, alpha, shine, blend mode, effect bits, one texture frame and eight texture layers.
// Brushes share their textures; copies never duplicate a texture.
#include <array>
#include <memory>
#include <string>


class TTexture;
class TEntity;
class TSurface;

class TBrush {
public:
    static constexpr int kLayers = 8;

    int no_texs = 0;
    std::string name;
    float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
    float shine = 0.0f;
    int blend = 0;
    int fx = 0;
    int tex_frame = 0;
    std::array<std::shared_ptr<TTexture>, kLayers> tex{};

    std::shared_ptr<TBrush> Copy() const;
    int FreeBrush() { return 0; }
    static std::shared_ptr<TBrush> CreateBrush(float r = 255.0f, float g = 255.0f, float b = 255.0f);
    static std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags = 1, float u_scale = 1.0f,
                                             float v_scale = 1.0f);
    int BrushColor(float r, float g, float b);
    int BrushAlpha(float a) { alpha = a; return 0; }
    int BrushShininess(float s) { shine = s; return 0; }
    // A layer outside 0..7 is ignored; a null texture empties the layer and leaves the frame alone.
    int BrushTexture(const std::shared_ptr<TTexture>& texture, int frame = 0, int index = 0);
    int BrushBlend(int b) { blend = b; return 0; }
    int BrushFX(int f) { fx = f; return 0; }
    static std::shared_ptr<TBrush> GetEntityBrush(const TEntity& ent);
    static std::shared_ptr<TBrush> GetSurfaceBrush(const TSurface& surf);
    static int CompareBrushes(const TBrush* a, const TBrush* b);

    // Values (not tex_frame) of another brush, texture layers shared: what painting copies.
    void PaintFrom(const TBrush& other);
    // True when drawing this brush asks for blending (alpha < 1, blend 2 or 3, fx 32, alpha-flagged layer 0).
    bool WantsTranslucency() const;
};

