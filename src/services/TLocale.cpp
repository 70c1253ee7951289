#include "services/TLocale.h"

#include <cctype>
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

void TLocale::LoadFromKVT(const std::string& path) {
    if (!StartsWith(path, "incbin") && plat::FileType(path) != plat::FILETYPE_FILE) {
        throw std::runtime_error("kvt file '" + path + "' not found");
    }
    std::string bytes;
    std::unique_ptr<XmlTree> tree;
    if (ReadTableBytes(path, bytes)) tree = XmlTree::Parse(bytes);
    if (!tree) {
        AppLog("ERROR! >>>>>>>>>>>>>> Language table could not be read: " + path);
        return;
    }
    xmlNodePtr root = tree->Root();
    const std::string rootDefault = XmlTree::Attribute(root, "default");
    if (!rootDefault.empty()) {
        defaultLocale = rootDefault;
        currentLocale = rootDefault;
    }
    for (xmlNodePtr tag = root->children; tag; tag = tag->next) {
        if (!XmlTree::IsElement(tag, "tag")) continue;
        const std::string key = XmlTree::Attribute(tag, "name");
        for (xmlNodePtr trans = tag->children; trans; trans = trans->next) {
            if (!XmlTree::IsElement(trans, "trans")) continue;
            addText(key, XmlTree::Text(trans), XmlTree::Attribute(trans, "lang"), XmlTree::Attribute(trans, "value"));
        }
    }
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
