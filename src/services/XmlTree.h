#pragma once
// A parsed XML document read safely: no network, no DTD loading, no entity substitution.
#include <memory>
#include <string>

#include <libxml/tree.h>

class XmlTree {
public:
    // Null when the bytes are not a well-formed document.
    static std::unique_ptr<XmlTree> Parse(const std::string& bytes);
    ~XmlTree();
    XmlTree(const XmlTree&) = delete;
    XmlTree& operator=(const XmlTree&) = delete;

    xmlNodePtr Root() const;
    // The attribute's value; empty when missing.
    static std::string Attribute(xmlNodePtr node, const char* name);
    // All character data inside the element, descendants included; entity references are not expanded.
    static std::string Text(xmlNodePtr node);
    // Whether the node is an element with exactly this name.
    static bool IsElement(xmlNodePtr node, const char* name);

private:
    explicit XmlTree(xmlDocPtr doc) : doc_(doc) {}
    xmlDocPtr doc_;
};
