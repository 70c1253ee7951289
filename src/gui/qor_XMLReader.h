#pragma once
// The element a layout parser is looking at: its attributes by name (a missing one reads as empty), and the
// folder of the file it stands in.
#include <string>
#include <utility>

class qor_XMLReader {
public:
    explicit qor_XMLReader(void* reader, std::string folder = std::string())
        : reader_(reader), folder_(std::move(folder)) {}
    std::string Attribute(const std::string& name) const;
    int IntAttribute(const std::string& name) const;
    float FloatAttribute(const std::string& name) const;
    // The folder of the layout file, ending in "/"; empty for a file named without one.
    const std::string& Folder() const { return folder_; }

private:
    void* reader_;   // the libxml2 text reader, positioned on the element
    std::string folder_;
};

// Layout integers: optional blanks and sign, then decimal digits ("$" hexadecimal, "%" binary) up to the
// first other character; no digits give 0.
int qor_XMLInt(const std::string& text);
