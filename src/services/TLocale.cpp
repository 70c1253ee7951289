#include "services/TLocale.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>
#include <stdexcept>

#include "services/TableFields.h"
#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "services/XmlTree.h"

TLocale::TextMap TLocale::textMap;
std::string TLocale::defaultLocale = "en";
std::string TLocale::currentLocale = "en";
std::set<std::string> TLocale::langMap{"en"};

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// An embedded name ("incbin::name", any case of the word) or a file; other "x::" prefixes read nothing.
bool ReadTableBytes(const std::string& path, std::string& bytes) {
    const size_t sep = path.find("::");
    if (sep != std::string::npos) {
        std::string proto = path.substr(0, sep);
        for (char& c : proto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (proto != "incbin") return false;
    }
    return plat::LoadBytes(path, bytes);
}

}  // namespace

namespace {

constexpr const char* kEnglishTable = "incbin::languages_en.kvt";
constexpr size_t kDroppedNamesLogged = 20;

// The entries of one parsed table (its root's "default" applied first); returns how many tags it held.
size_t AddEntries(const XmlTree& tree) {
    xmlNodePtr root = tree.Root();
    const std::string rootDefault = XmlTree::Attribute(root, "default");
    if (!rootDefault.empty()) {
        TLocale::defaultLocale = rootDefault;
        TLocale::currentLocale = rootDefault;
    }
    size_t tags = 0;
    for (xmlNodePtr tag = root->children; tag; tag = tag->next) {
        if (!XmlTree::IsElement(tag, "tag")) continue;
        ++tags;
        const std::string key = XmlTree::Attribute(tag, "name");
        for (xmlNodePtr trans = tag->children; trans; trans = trans->next) {
            if (!XmlTree::IsElement(trans, "trans")) continue;
            TLocale::addText(key, XmlTree::Text(trans), XmlTree::Attribute(trans, "lang"),
                             XmlTree::Attribute(trans, "value"));
        }
    }
    return tags;
}

// The text of the name="..." attribute inside a tag's opening, for the log.
std::string TagName(const std::string& chunk) {
    const size_t at = chunk.find("name=\"");
    if (at == std::string::npos) return "?";
    const size_t from = at + 6;
    const size_t to = chunk.find('"', from);
    return to == std::string::npos ? "?" : chunk.substr(from, std::min<size_t>(to - from, 60));
}

// A table that does not parse as a whole: each <tag> element is read on its own, under the document's own
// declaration and root, so one damaged entry costs only itself. Returns the entries kept.
size_t AddEntriesOneByOne(const std::string& bytes, std::vector<std::string>& dropped) {
    std::string declaration;
    size_t pos = 0;
    if (bytes.compare(0, 5, "<?xml") == 0) {
        const size_t end = bytes.find("?>");
        if (end != std::string::npos) {
            declaration = bytes.substr(0, end + 2);
            pos = end + 2;
        }
    }
    // The root's opening, made empty, gives its "default" language.
    std::string root = "<kvt>";
    const size_t open = bytes.find('<', pos);
    if (open != std::string::npos && bytes.compare(open, 4, "<tag") != 0) {
        const size_t close = bytes.find('>', open);
        if (close != std::string::npos) {
            std::string start = bytes.substr(open, close - open);
            if (!start.empty() && start.back() == '/') start.pop_back();
            if (auto tree = XmlTree::Parse(declaration + start + "/>")) {
                AddEntries(*tree);
                const std::string name = reinterpret_cast<const char*>(tree->Root()->name);
                root = "<" + name + ">";
            }
        }
    }
    const std::string rootEnd = "</" + root.substr(1);
    size_t kept = 0;
    // One pass: each search starts where the last one ended, so a file of many broken entries costs no
    // more than its length.
    size_t end = bytes.find("</tag>", pos);
    size_t next = 0;
    for (size_t at = bytes.find("<tag", pos); at != std::string::npos; at = next) {
        next = bytes.find("<tag", at + 4);
        const char after = at + 4 < bytes.size() ? bytes[at + 4] : '\0';
        if (after != ' ' && after != '>' && after != '\t' && after != '\n' && after != '\r') continue;
        if (end != std::string::npos && end < at) end = bytes.find("</tag>", at);
        // An entry runs to its own end tag; one without reaches into the next entry and is dropped whole.
        const bool closed = end != std::string::npos && (next == std::string::npos || end < next);
        const size_t stop = closed ? end + 6 : next;
        const std::string chunk = bytes.substr(at, stop == std::string::npos ? std::string::npos : stop - at);
        std::unique_ptr<XmlTree> tree = closed ? XmlTree::Parse(declaration + root + chunk + rootEnd) : nullptr;
        if (tree && AddEntries(*tree) == 1) {
            ++kept;
        } else {
            dropped.push_back(TagName(chunk));
        }
    }
    return kept;
}

}  // namespace

void TLocale::LoadFromKVT(const std::string& path) {
    if (!StartsWith(path, "incbin") && plat::FileType(path) != plat::FILETYPE_FILE) {
        throw std::runtime_error("kvt file '" + path + "' not found");
    }
    std::string bytes;
    size_t entries = 0;
    if (ReadTableBytes(path, bytes)) {
        if (std::unique_ptr<XmlTree> tree = XmlTree::Parse(bytes)) {
            entries = AddEntries(*tree);
        } else {
            std::vector<std::string> dropped;
            entries = AddEntriesOneByOne(bytes, dropped);
            if (!dropped.empty()) {
                std::string names;
                for (size_t i = 0; i < dropped.size() && i < kDroppedNamesLogged; ++i) {
                    names += (i ? ", " : "") + dropped[i];
                }
                if (dropped.size() > kDroppedNamesLogged) names += ", ...";
                AppLogKept("ERROR! >>>>>>>>>>>>>> Language table " + path + ": " + std::to_string(dropped.size()) +
                           " entries could not be read and are left out (" + names + "); " +
                           std::to_string(entries) + " kept");
            }
        }
    }
    if (entries > 0 || path == kEnglishTable) return;
    // Nothing of the table reads: the English the program carries keeps every label readable.
    AppLogKept("ERROR! >>>>>>>>>>>>>> Language table could not be read: " + path +
               "; the built-in English texts are used");
    LoadFromKVT(kEnglishTable);
}

void TLocale::addText(const std::string& key, const std::string& text, const std::string& language,
                      const std::string& value) {
    const int32_t number = value.empty() ? 0 : FieldInt(value);
    const std::string& lang = language.empty() ? defaultLocale : language;
    auto it = textMap.find(key);
    if (it == textMap.end()) {
        textMap.emplace(key, TLocalizedText::create(key, text, lang, number));
    } else {
        it->second.addLocale(text, lang, number);
    }
    if (!language.empty()) addLanguage(language);
}

std::string TLocale::getText(std::string_view key, const std::string& language) {
    const auto it = textMap.find(key);
    if (it == textMap.end()) {
        std::string missing;
        missing.reserve(key.size() + 1);
        missing += '@';
        missing += key;
        return missing;
    }
    return it->second.getText(language.empty() ? currentLocale : language);
}

int32_t TLocale::getValue(std::string_view key, const std::string& language) {
    const auto it = textMap.find(key);
    if (it == textMap.end()) return 0;
    return it->second.getValue(language.empty() ? currentLocale : language);
}

void TLocale::SetDefaultLocale(const std::string& code) {
    defaultLocale = code;
}

std::string TLocale::GetDefaultLocale() {
    return defaultLocale;
}

void TLocale::SetCurrentLocale(const std::string& code) {
    currentLocale = code;
}

std::string TLocale::GetCurrentLocale() {
    return currentLocale;
}

void TLocale::initLanguages() {
    langMap.clear();
    langMap.insert(defaultLocale);
}

void TLocale::addLanguage(const std::string& code) {
    langMap.insert(code);
}

std::vector<std::string> TLocale::getLocales() {
    return std::vector<std::string>(langMap.begin(), langMap.end());
}
