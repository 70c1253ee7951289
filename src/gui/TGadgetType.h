#pragma once
// One registered layout element: its name and the parser that turns it into a gadget.
#include <functional>
#include <string>
#include <vector>

class qor_TGadget;
class qor_XMLReader;

using qor_ElementParser = std::function<qor_TGadget*(const std::string& name, int x, int y, int w, int h,
                                                     const std::string& text, qor_TGadget* parent,
                                                     const qor_XMLReader& reader)>;

class TGadgetType {
public:
    std::string gName;
    qor_ElementParser fFunction;

    static std::vector<TGadgetType> gTypeList;
    static void Create(const std::string& name, qor_ElementParser parser);
};
