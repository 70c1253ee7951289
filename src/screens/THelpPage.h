#pragma once
// The help pop-up's page. For now only its display lines: the loaded help text, one entry per line.
#include <list>
#include <string>

class THelpPage {
public:
    static std::list<std::string> l_page;
};
