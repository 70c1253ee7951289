// Builds the language table "Languages/Languages.kvt" from the hand-written text lists data/lang/*.tsv.
// Each list line is: key TAB text (\n in a text is a line break); blank lines and lines starting with '#' are
// skipped. The file's name ends in ".<language>.tsv". Output is sorted by key, so builds are byte-identical.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Escapes the four characters that matter inside double-quoted XML attributes and element text, in
// one pass. For example, a<"b" becomes a&lt;&quot;b&quot;. Apostrophes pass through unchanged.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Only a backslash followed by n becomes a newline; every other backslash is kept, including one
// at the very end, because of the i + 1 bound check.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// "career.en.tsv" -> "en"
std::string LanguageOf(const fs::path& file) {
    // stem() drops only ".tsv". A file named "en.tsv" has stem "en" with no dot, so the result is
    // empty and main reports the file.
    const std::string stem = file.stem().string();
    const auto dot = stem.rfind('.');
    return dot == std::string::npos ? std::string() : stem.substr(dot + 1);
}

}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 2 for wrong usage, 1 for bad lists or a failed write, 0 on success.
    if (argc != 3) {
        std::cerr << "usage: langtable <folder of .tsv lists> <output .kvt>\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(argv[1]))
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
    // Directory order is unspecified, so sorting fixes the order of error messages and which
    // duplicate text is stored last.
    std::sort(files.begin(), files.end());

    // Both levels are std::map, so keys and languages come out sorted whatever order the files
    // were read in.
    std::map<std::string, std::map<std::string, std::string>> table;  // key -> language -> text
    bool ok = true;
    for (const auto& file : files) {
        const std::string lang = LanguageOf(file);
        if (lang.empty()) {
            std::cerr << file << ": the file name must end in .<language>.tsv\n";
            ok = false;
            continue;
        }
        // Binary mode leaves any "\r" in place on every platform, so CRLF files are handled by the
        // strip below.
        std::ifstream in(file, std::ios::binary);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            const auto tab = line.find('\t');
            // Only the first tab splits the line; later tabs belong to the text. A tab at position
            // 0 would mean an empty key. "key<TAB>" is accepted with empty text.
            if (tab == std::string::npos || tab == 0) {
                std::cerr << file.string() << ":" << number << ": expected key<TAB>text\n";
                ok = false;
                continue;
            }
            const std::string key = line.substr(0, tab);
            auto& texts = table[key];
            // Two files of the same language, such as a.en.tsv and b.en.tsv, also collide here.
            // The later text overwrites the earlier one, but ok is cleared so nothing is written.
            if (texts.count(lang)) {
                std::cerr << file.string() << ":" << number << ": key " << key << " is given twice\n";
                ok = false;
            }
            texts[lang] = Unescape(line.substr(tab + 1));
        }
    }
    // Any error stops the build before output, so the old table file is left as it was.
    if (!ok) return 1;

    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvt default=\"en\">\n";
    for (const auto& [key, texts] : table) {
        xml += "\t<tag name=\"" + Escape(key) + "\">\n";
        for (const auto& [lang, text] : texts)
            xml += "\t\t<trans lang=\"" + Escape(lang) + "\">" + Escape(text) + "</trans>\n";
        xml += "\t</tag>\n";
    }
    xml += "</kvt>\n";

    const fs::path out(argv[2]);
    // Missing output folders are created first.
    fs::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << xml;
    // Reports failure if the stream went bad while opening or writing.
    return file.good() ? 0 : 1;
}
