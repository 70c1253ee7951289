/*
 * Collects 2D drawing helpers over the platform layer. Colours given as hexadecimal text are
 * parsed into channels and written back, text is aligned and drawn with a chosen font, values are
 * clamped, and plane geometry works in degrees. The drawing calls finish by resetting the shared
 * state to white, scale 1, alpha 1, no rotation and blend 3.
 */
#include "shell/Drawing.h"

#include <cmath>

#include "platform/Draw2D.h"
#include "services/AppLog.h"
#include "shell/Globals.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A pair read as a hexadecimal literal: it stops at the first non-digit; a missing character is a space.
int HexPair(const std::string& text, size_t at) {
    int value = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const int d = i < text.size() ? HexDigit(text[i]) : -1;
        if (d < 0) break;
        // Reads up to two digits: "3G" gives 3 and "FF" gives 255.
        value = value * 16 + d;
    }
    return value;
}

float FontWidth(const plat::ImageFontPtr& font, const std::string& text) {
    return font ? plat::FontTextWidth(font, text) : plat::TextWidth(text);
}

float FontHeightOf(const plat::ImageFontPtr& font, const std::string& text) {
    return font ? static_cast<float>(plat::FontHeight(font)) : plat::TextHeight(text);
}

}  // namespace

void ResetDrawing(const std::string& colour, float scale, float alpha, float rotation, int blend) {
    SetHexColour(colour);
    plat::SetScale(scale, scale);
    plat::SetAlpha(alpha);
    plat::SetRotation(rotation);
    plat::SetBlend(blend);
}

void SetHexColour(const std::string& colour) {
    int r = 0, g = 0, b = 0;
    HexColour(colour, r, g, b);
    plat::SetColor(r, g, b);
}

void HexColour(const std::string& colour, int& r, int& g, int& b) {
    // Shorter text leaves r, g and b as the caller set them, so SetHexColour then sets black.
    if (colour.size() < 6) return;
    // Longer text skips three leading characters, which matches what ColourToHex writes with
    // "$FF". For example, "$FF336699" gives 0x33, 0x66 and 0x99.
    const std::string text = colour.size() > 6 ? colour.substr(3) : colour;
    r = HexPair(text, 0);
    g = HexPair(text, 2);
    b = HexPair(text, 4);
}

std::string ColourToHex(const std::array<int, 3>& rgb, const std::string& prefix) {
    static const char* const digits = "0123456789ABCDEF";
    std::string text = prefix;
    for (int channel : rgb) {
        // Only the low byte of each channel counts, so 256 writes "00" and -1 writes "FF". The
        // channels {255, 128, 0} with "$FF" give "$FFFF8000".
        const unsigned v = static_cast<unsigned>(channel) & 0xFFu;
        text += digits[v >> 4];
        text += digits[v & 0xFu];
    }
    return text;
}

void DrawMyText(const std::string& text, float x, float y, int halign, int valign, float scale, float alpha,
                int r, int g, int b, const plat::ImageFontPtr& font) {
    // A position whose coordinates sum to zero, such as (0, 0), is replaced by the screen centre.
    if (x + y == 0.0f) {
        x = static_cast<float>(gScreenW / 2);
        y = static_cast<float>(gScreenH / 2);
    }
    const plat::ImageFontPtr use = font ? font : fnt_Small;
    plat::SetImageFont(use);
    const int width = static_cast<int>(FontWidth(use, text));
    const int height = static_cast<int>(FontHeightOf(use, text));
    // halign and valign use 1 to centre and 2 to align right or bottom. The size is halved in
    // integers, so a width of 101 shifts the text by 50 times the scale.
    if (halign == 1) x -= static_cast<float>(width / 2) * scale;
    if (halign == 2) x -= static_cast<float>(width) * scale;
    if (valign == 1) y -= static_cast<float>(height / 2) * scale;
    if (valign == 2) y -= static_cast<float>(height) * scale;
    ResetDrawing(ColourToHex({r, g, b}, "$FF"), scale, alpha, 0.0f, 3);
    plat::DrawText(text, x, y);
    // Resetting after drawing keeps this call's colour, scale and alpha away from later drawing.
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
}

void ValidateMinMax(int& value, int min, int max) {
    if (value < min) value = min;
    if (value > max) value = max;
}

void ValidateMinMaxFloat(float& value, float min, float max) {
    // A NaN fails the lower test and becomes min.
    if (!(value >= min)) value = min;
    if (value > max) value = max;
}

void ValidateMinMaxDouble(double& value, double min, double max) {
    if (!(value >= min)) value = min;
    if (value > max) value = max;
}

float GetDistance(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

float GetDirection(float x1, float y1, float x2, float y2) {
    double a = std::atan2(static_cast<double>(y2 - y1), static_cast<double>(x2 - x1)) * kDegreesPerRadian;
    // Degrees run from 0 up to below 360. From (0, 0) to (0, -1), atan2 gives -90, which is stored
    // as 270.
    if (a < 0.0) a += 360.0;
    return static_cast<float>(a);
}

float perp_dot(const shell::TVector& p, const shell::TVector& q) {
    return p.x * q.y - p.y * q.x;
}

float GetDiffBetweenTwoAngles(float angle1, float angle2, int absolute) {
    const double r1 = angle1 / kDegreesPerRadian;
    const double r2 = angle2 / kDegreesPerRadian;
    shell::TVector p;
    p.x = static_cast<float>(std::cos(r1) * 10.0);
    p.y = static_cast<float>(std::sin(r1) * 10.0);
    shell::TVector q;
    q.x = static_cast<float>(std::cos(r2) * 10.0);
    q.y = static_cast<float>(std::sin(r2) * 10.0);
    // atan2 of the perpendicular dot and the dot product gives the signed turn from angle1 to
    // angle2 in -180..180, whatever the vector length of 10. For example, 350 to 10 gives 20 and
    // 10 to 350 gives -20.
    float result = static_cast<float>(
        std::atan2(static_cast<double>(perp_dot(p, q)), static_cast<double>(p.Dot(q))) * kDegreesPerRadian);
    if (absolute != 0) result = std::fabs(result);
    return result;
}

// Wraps by whole turns: 725 becomes 5 and -30 becomes 330.
void VerifyAngle(float& angle) {
    if (!std::isfinite(angle)) return;   // would never leave the loops
    while (angle < 0.0f) angle += 360.0f;
    while (angle > 359.0f) angle -= 360.0f;
}

plat::ImagePtr GrabScreenBlurred(float radius, float alpha) {
    // The two images are created once, at the screen size of the first call, and reused. Each call
    // therefore overwrites the image that the previous call returned.
    static plat::ImagePtr source;
    static plat::ImagePtr result;
    AppLog("GrabScreenBlurred");
    if (!source) source = plat::CreateImage(gScreenW, gScreenH, 1, plat::MASKEDIMAGE | plat::DYNAMICIMAGE);
    if (!result) result = plat::CreateImage(gScreenW, gScreenH, 1, plat::MASKEDIMAGE | plat::DYNAMICIMAGE);
    plat::GrabImage(source, 0, 0);
    const int reach = static_cast<int>(std::trunc(radius));
    // With radius 0, only the offset (0, 0) is drawn and its alpha is 0. The divisor only avoids a
    // division by zero.
    const float divisor = radius == 0.0f ? 1.0f : radius;
    for (int i = -reach; i <= reach; i += 2) {
        for (int j = -reach; j <= reach; j += 2) {
            const float d = std::sqrt(static_cast<float>(i * i + j * j));
            if (d > radius) continue;
            // Copies at even offsets fade linearly with distance. For radius 4, (0, 0) gets the
            // full alpha, (2, 2) gets about 0.29 of it, and (4, 4), at distance 5.66, is skipped.
            plat::SetAlpha((radius - d) / divisor * alpha);
            plat::DrawImage(source, static_cast<float>(i - 7), static_cast<float>(j - 1));
        }
    }
    plat::GrabImage(result, 0, 0);
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    return result;
}
