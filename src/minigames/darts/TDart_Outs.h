#pragma once
// One checkout entry and the three checkout tables (for one, two and three darts in hand), one entry per
// line of "Media/Data/Outs_<n>.txt", in file order.
#include <array>
#include <list>
#include <memory>
#include <string>

class TDart_Outs;
using TDart_OutsPtr = std::shared_ptr<TDart_Outs>;

class TDart_Outs {
public:
    int remainingscore = 0;
    std::string outstring;               // everything after the first comma
    std::array<std::string, 3> target;   // the darts that finish the score, first dart first

    static std::list<TDart_OutsPtr> list_1;
    static std::list<TDart_OutsPtr> list_2;
    static std::list<TDart_OutsPtr> list_3;

    // One line cut at its first three commas: score, then the targets; a field whose closing comma is
    // missing is empty, and the third target is everything after the last comma found (the whole line
    // when there is none). Every line, an empty one too, makes an entry.
    static TDart_OutsPtr FromLine(const std::string& line);
};
