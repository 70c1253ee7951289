/*
 * Wraps a libxml2 text reader for one layout file, opened only when the path is a regular file.
 * Read keeps the first result other than 1 in last_ and returns it on every later call without
 * touching the parser again. The node queries give -1, an empty name or false when no reader was
 * opened.
 */
#include "gui/LayoutTextReader.h"

#include <libxml/xmlreader.h>

#include "platform/FileSystem.h"

namespace {
// No network, no DTD loading, no entity substitution; faults are seen in the read results, not printed.
constexpr int kLayoutXmlOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

xmlTextReaderPtr AsXmlReader(void* reader) { return static_cast<xmlTextReaderPtr>(reader); }
}  // namespace

LayoutTextReader::LayoutTextReader(const std::string& path) {
    if (plat::FileType(path) != plat::FILETYPE_FILE) return;
    reader_ = xmlReaderForFile(path.c_str(), nullptr, kLayoutXmlOptions);
}

LayoutTextReader::~LayoutTextReader() {
    if (reader_) xmlFreeTextReader(AsXmlReader(reader_));
}

int LayoutTextReader::Read() {
    if (!reader_) return -1;
    // Once last_ is 0 or -1 the parser is not read again, so an end of 0 stays 0 and an error
    // stays -1.
    if (last_ != 1) return last_;
    last_ = xmlTextReaderRead(AsXmlReader(reader_));
    return last_;
}

int LayoutTextReader::NodeType() const { return reader_ ? xmlTextReaderNodeType(AsXmlReader(reader_)) : -1; }

std::string LayoutTextReader::LocalName() const {
    const xmlChar* n = reader_ ? xmlTextReaderConstLocalName(AsXmlReader(reader_)) : nullptr;
    return n ? std::string(reinterpret_cast<const char*>(n)) : std::string();
}

bool LayoutTextReader::IsEmptyElement() const {
    return reader_ && xmlTextReaderIsEmptyElement(AsXmlReader(reader_)) == 1;
}
