#pragma once
// One column of a table: heading, width and the reduction taken for the scroll bar, centring, image width
// and the column's own colours per part (0 rows, 1 selected row, 2 header).
#include <array>
#include <string>
#include <vector>

#include "platform/Image.h"

class qor_TTableColumn {
public:
    std::string gHeading;
    plat::ImagePtr gImage;
    int gCentre = 0;
    int gWidth = 0;
    int gReduction = 0;
    int gX = 0;
    int gImageY = 0;
    int gImageWidth = 0;
    std::array<std::vector<int>, 3> gColour;
    std::array<std::vector<int>, 3> gTextColour;
    std::array<float, 3> gAlpha{-1, -1, -1};
    std::array<float, 3> gTextAlpha{-1, -1, -1};

    static qor_TTableColumn Create(int width, const std::string& heading, const plat::ImagePtr& image,
                                   int imageWidth, int centre);
    void Refresh(int ih);
    int GetWidth() const { return gWidth - gReduction; }
    void SetColour(int r, int g, int b, int part);
    void SetTextColour(int r, int g, int b, int part);
    void SetAlpha(float alpha, int part);
    void SetTextAlpha(float alpha, int part);
    void ResetColours(int part);
    int HasColour(int part) const { return Valid(part) && !gColour[part].empty() ? 1 : 0; }
    int HasTextColour(int part) const { return Valid(part) && !gTextColour[part].empty() ? 1 : 0; }
    int HasAlpha(int part) const { return Valid(part) && gAlpha[part] >= 0 ? 1 : 0; }
    int HasTextAlpha(int part) const { return Valid(part) && gTextAlpha[part] >= 0 ? 1 : 0; }

private:
    static bool Valid(int part) { return part >= 0 && part < 3; }
};
