#pragma once
// The nine-slice skin panel: cut once from "Skin/Graphics/panel.png", drawn at any size, tint and alpha.
#include <string>
#include <vector>

#include "platform/Image.h"

extern std::vector<plat::ImagePtr> imgPanel;   // 9 tiles of 10 by 10, row-major from the top-left

void SetUpPanel();
// colour: six hex digits; alpha 0..1. Ends with the standard drawing reset.
void DrawPanel(int x, int y, int w, int h, const std::string& colour, float alpha);
