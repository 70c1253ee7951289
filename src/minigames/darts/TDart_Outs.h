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

    // Empties the three lists and reads "Media/Data/Outs_1.txt" .. "Outs_3.txt" from the data root. A
    // file with a damaged line, or a line that is no checkout, is replaced whole by the table built into
    // the program, with a logged line.
    static void LoadOuts();
    static void LoadOut(int n);
    // Whether a line can be thrown as written: a remaining score of 1..501 and targets that are each a
    // dart the board has ("" any single, 1..20 or 25, T1..T20, D1..D20, BULL). A blank line is harmless.
    static bool IsLegalLine(const std::string& line);
    static bool IsLegalTarget(const std::string& text);
    // Whether a legal line, in the table for `darts` darts in hand, is a checkout of its score: the first
    // target, hit, finishes the score or leaves one the other darts can finish; where those darts cannot
    // finish it, a set-up that leaves 2 or more. A finish needs no double. A blank line is harmless.
    static bool IsCheckoutLine(const std::string& line, int darts);
    // Reads table lines from a text (line feeds end lines, carriage returns are dropped) into list n.
    static void ReadOutLines(const std::string& text, std::list<TDart_OutsPtr>& into);
    // The target for the dart (1..3) about to be thrown with `remaining` points left: the first line of the
    // table for the darts in hand, else "T20" above 120 and "" (any single) at 120 or less.
    static std::string GetOut(int remaining, int dart);
    // A target text as a board number and score type: "T20" treble, "D16" double, "BULL" 50, "19" single,
    // anything without a number a random single 1..20.
    static void ParseOutString(const std::string& text, int& number, int& scoreType);
    // The text read as a whole number: leading blanks, an optional sign, the digits up to the first other
    // character; 0 without digits.
    static int ReadInt(const std::string& text);
};
