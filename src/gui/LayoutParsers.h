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

// Numbers that gadgets compute with (positions, sizes, lengths, gaps, value ranges) are held to a range far
// beyond any screen, in which sums and differences of them never overflow.
constexpr int MAXCOORDINATE = 1 << 20;
int qor_LayoutNumber(int value);
// Row heights are held to what a screen can show, so that rows times their pitch stay in range however many
// rows a list holds; a negative height reads as none given.
constexpr int MAXROWHEIGHT = 4096;
int qor_LayoutRowHeight(int value);
