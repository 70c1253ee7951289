/*
 * Wraps a libxml2 document. Parse reads bytes into a tree that the object then owns and frees. The
 * static helpers read attributes, gathered text and element names from its nodes and keep no
 * state.
 */
#include "services/XmlTree.h"

#include <climits>
#include <cstring>

#include <libxml/parser.h>

std::unique_ptr<XmlTree> XmlTree::Parse(const std::string& bytes) {
    // xmlReadMemory takes an int length, so larger inputs are refused rather than cut short.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options);
    if (!doc) return nullptr;
    // A document without a root element is freed here and reported as null, the same as a parse
    // failure.
    if (!xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    return std::unique_ptr<XmlTree>(new XmlTree(doc));
}

XmlTree::~XmlTree() {
    xmlFreeDoc(doc_);
}

xmlNodePtr XmlTree::Root() const {
    return xmlDocGetRootElement(doc_);
}

std::string XmlTree::Attribute(xmlNodePtr node, const char* name) {
    xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value) return std::string();
    std::string out(reinterpret_cast<const char*>(value));
    // xmlGetNoNsProp returns a copy that the caller must free, so it is copied into a std::string
    // before the free.
    xmlFree(value);
    return out;
}

namespace {

// Appends text and CDATA content depth-first in document order. Comments, processing instructions
// and other node kinds add nothing.
void Collect(xmlNodePtr node, std::string& out) {
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content) out += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            Collect(child, out);
        }
    }
}

}  // namespace

std::string XmlTree::Text(xmlNodePtr node) {
    std::string out;
    if (node) Collect(node, out);
    return out;
}

bool XmlTree::IsElement(xmlNodePtr node, const char* name) {
    return node && node->type == XML_ELEMENT_NODE && node->name &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}
