/*
 * Loads the embedded language list into a static map and answers name lookups and code listings
 * from it. Until loadLanguages has run, GetLanguage returns the code itself and getLocales returns
 * nothing.
 */
#include "services/TLanguages.h"

#include "platform/Stream.h"
#include "services/AppLog.h"
#include "services/XmlTree.h"

std::map<std::string, TLanguage> TLanguages::languages;

void TLanguages::loadLanguages() {
    std::map<std::string, TLanguage> rows;
    std::string bytes;
    std::unique_ptr<XmlTree> tree;
    if (plat::LoadBytes("incbin::languages.xml", bytes)) tree = XmlTree::Parse(bytes);
    if (tree) {
        for (xmlNodePtr node = tree->Root()->children; node; node = node->next) {
            if (!XmlTree::IsElement(node, "lang")) continue;
            const std::string iso = XmlTree::Attribute(node, "iso");
            // insert_or_assign means a repeated iso keeps its last row.
            rows.insert_or_assign(iso, TLanguage::Create(iso, XmlTree::Attribute(node, "language"),
                                                         XmlTree::Attribute(node, "native")));
        }
    } else {
        AppLog("ERROR! >>>>>>>>>>>>>> Language list could not be read: incbin::languages.xml");
    }
    // The map is built on the side and moved in at the end, so a failed read also empties the
    // table held before.
    languages = std::move(rows);
}

std::string TLanguages::GetLanguage(const std::string& code, int native) {
    const auto it = languages.find(code);
    if (it == languages.end()) return code;
    return native ? it->second.getNative() : it->second.language;
}

std::vector<std::string> TLanguages::getLocales() {
    std::vector<std::string> codes;
    codes.reserve(languages.size());
    // std::map iteration yields the codes in sorted order.
    for (const auto& entry : languages) codes.push_back(entry.first);
    return codes;
}
