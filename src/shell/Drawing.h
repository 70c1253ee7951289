#pragma once
// Helpers over the 2D drawing layer (state reset, hex colours, aligned text, blurred screen grab) and small
// plane geometry in degrees.
#include <array>
#include <string>

#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "shell/TVector.h"

// Sets colour, scale (both axes), alpha, rotation and blend in one call. The standard reset that drawing
// routines end with is ResetDrawing("FFFFFF", 1, 1, 0, 3).
void ResetDrawing(const std::string& colour, float scale, float alpha, float rotation, int blend);
void SetHexColour(const std::string& colour);   // black unless the text holds a colour
// "RRGGBB", or nine characters starting "$FF"; shorter texts leave r, g, b unchanged.
void HexColour(const std::string& colour, int& r, int& g, int& b);
std::string ColourToHex(const std::array<int, 3>& rgb, const std::string& prefix);
// halign/valign: 0 left/top, 1 centre, 2 right/bottom. x + y == 0 centres on the display. No font: fnt_Small.
// Ends with the standard reset; the image font stays set.
void DrawMyText(const std::string& text, float x, float y, int halign, int valign, float scale, float alpha,
                int r, int g, int b, const plat::ImageFontPtr& font = nullptr);

void ValidateMinMax(int& value, int min, int max);
void ValidateMinMaxFloat(float& value, float min, float max);
void ValidateMinMaxDouble(double& value, double min, double max);

float GetDistance(float x1, float y1, float x2, float y2);
float GetDirection(float x1, float y1, float x2, float y2);                  // [0, 360)
float GetDiffBetweenTwoAngles(float angle1, float angle2, int absolute);    // [-180, 180]
float perp_dot(const shell::TVector& p, const shell::TVector& q);
void VerifyAngle(float& angle);

// A blurred copy of the back buffer (also left on the back buffer); the same image object every call.
plat::ImagePtr GrabScreenBlurred(float radius, float alpha);
