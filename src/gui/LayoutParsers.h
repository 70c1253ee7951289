#pragma once
// The built-in element parsers of the layout files: each makes one gadget (or adds to its parent).
#include <string>

class qor_TGadget;
class qor_XMLReader;

#define QOR_ELEMENT_PARSER(fn)                                                                           \
    qor_TGadget* fn(const std::string& name, int x, int y, int w, int h, const std::string& text,        \
                    qor_TGadget* parent, const qor_XMLReader& a)

QOR_ELEMENT_PARSER(qor_Parse_Panel);
QOR_ELEMENT_PARSER(qor_Parse_Button);
QOR_ELEMENT_PARSER(qor_Parse_ImageButton);
QOR_ELEMENT_PARSER(qor_Parse_TextField);
QOR_ELEMENT_PARSER(qor_Parse_ScrollBar);
QOR_ELEMENT_PARSER(qor_Parse_Label);
QOR_ELEMENT_PARSER(qor_Parse_Checkbox);
QOR_ELEMENT_PARSER(qor_Parse_ProgressBar);
QOR_ELEMENT_PARSER(qor_Parse_ComboBox);
QOR_ELEMENT_PARSER(qor_Parse_ComboItem);
QOR_ELEMENT_PARSER(qor_Parse_Image);
QOR_ELEMENT_PARSER(qor_Parse_Table);
QOR_ELEMENT_PARSER(qor_Parse_TableColumn);
QOR_ELEMENT_PARSER(qor_Parse_SearchBox);
QOR_ELEMENT_PARSER(qor_Parse_Canvas);
QOR_ELEMENT_PARSER(qor_Parse_Date);
QOR_ELEMENT_PARSER(qor_Parse_Slider);
QOR_ELEMENT_PARSER(qor_Parse_Group);

// The data root, taken as the folder that holds the skin folder; relative image paths are resolved there.
std::string qor_LayoutDataRoot();
