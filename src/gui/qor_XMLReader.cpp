/*
 * Reads element attributes through the libxml2 text reader and parses layout numbers. IntAttribute
 * goes through qor_XMLInt and FloatAttribute through strtod, so a missing attribute, read as
 * empty, gives 0 for both.
 */
#include "gui/qor_XMLReader.h"

#include <libxml/xmlreader.h>

#include <cstdlib>

std::string qor_XMLReader::Attribute(const std::string& name) const {
    xmlChar* v = xmlTextReaderGetAttribute(static_cast<xmlTextReaderPtr>(reader_),
                                           reinterpret_cast<const xmlChar*>(name.c_str()));
    if (!v) return std::string();
    // The libxml2 copy is owned here, so it is copied into the std::string and then freed with
    // xmlFree.
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

int qor_XMLReader::IntAttribute(const std::string& name) const { return qor_XMLInt(Attribute(name)); }

float qor_XMLReader::FloatAttribute(const std::string& name) const {
    return static_cast<float>(std::strtod(Attribute(name).c_str(), nullptr));
}

int qor_XMLInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    long long value = 0;
    // Digits stop at the first character that is not valid in the base; for example, "$1G" gives 1
    // and "%102" gives 2.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0 || d >= base) break;
        value = value * base + d;
        if (value > 0xFFFFFFFFLL) value &= 0xFFFFFFFFLL;   // wraps like a 32-bit reader, never overflows
    }
    // Signed in 64 bits, then the low 32 bits as the reader always gave them: "-2147483648" is INT_MIN.
    const long long signedValue = negative ? -value : value;
    // For example, "$FFFFFFFF" gives -1, and "4294967297" wraps during reading to 1.
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(signedValue)));
}
