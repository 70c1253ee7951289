#pragma once
// The keys of one area's English language file, with the file's form checked on the way.
#include <set>
#include <string>

namespace cvtest {

// Keys of data/lang/<area>.en.tsv. A missing file, a line without a tab or without text after it, and a key
// given twice each fail the calling test (naming the line); the keys read are returned all the same.
std::set<std::string> EnglishKeys(const std::string& area);

}  // namespace cvtest
