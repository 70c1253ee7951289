#pragma once
// One row of the embedded language-code list.
#include <string>

class TLanguage {
public:
    std::string iso;        // the code
    std::string language;   // English name
    std::string native;     // the language's own name; may be empty

    static TLanguage Create(const std::string& iso, const std::string& language, const std::string& native);
    // The native name, or the English name when there is none.
    std::string getNative() const;
};
