/*
 * Reads one area's English language file and collects, from each line, the text before its first
 * tab as a key. Malformed lines and repeated keys are reported as test failures that do not stop
 * the reading.
 */
#include "support/LanguageKeys.h"

#include <gtest/gtest.h>

#include <fstream>

namespace cvtest {

std::set<std::string> EnglishKeys(const std::string& area) {
    const std::string path = std::string(CV_TEST_FIXTURES_DIR) + "/../data/lang/" + area + ".en.tsv";
    std::set<std::string> keys;
    std::ifstream file(path);
    if (!file.good()) {
        ADD_FAILURE() << "cannot read " << path;
        return keys;
    }
    std::string line;
    while (std::getline(file, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            ADD_FAILURE() << "no tab: " << line;
            continue;
        }
        EXPECT_GT(line.size(), tab + 1) << line;
        // insert reports false for a key already in the set, and the key from the first line
        // stays.
        EXPECT_TRUE(keys.insert(line.substr(0, tab)).second) << "twice: " << line;
    }
    return keys;
}

}  // namespace cvtest
