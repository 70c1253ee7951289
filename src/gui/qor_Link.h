#pragma once
// A button's link to a screen by name, resolved once every layout file is read.
#include <string>
#include <vector>

class qor_TGadget;

class qor_Link {
public:
    qor_TGadget* gadget = nullptr;
    std::string screen;

    static std::vector<qor_Link> Links;
    static void Add(qor_TGadget* gadget, const std::string& screen);
    static void CreateAll();
};
