#pragma once
// The element a layout parser is looking at: its attributes by name (a missing one reads as empty).
#include <string>

class qor_XMLReader {
public:
    explicit qor_XMLReader(void* reader) : reader_(reader) {}
    std::string Attribute(const std::string& name) const;
    int IntAttribute(const std::string& name) const;
    float FloatAttribute(const std::string& name) const;

private:
    void* reader_;   // the libxml2 text reader, positioned on the element
};

// Layout integers: optional blanks and sign, then decimal digits ("$" hexadecimal, "%" binary) up to the
// first other character; no digits give 0.
int qor_XMLInt(const std::string& text);
