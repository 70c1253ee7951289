#include "minigames/darts/TDart_Outs.h"

#include <algorithm>
#include <array>

#include "minigames/darts/TDart.h"
#include "platform/FileStream.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "services/Random.h"
#include "services/TableFields.h"
#include "shell/Globals.h"

std::list<TDart_OutsPtr> TDart_Outs::list_1;
std::list<TDart_OutsPtr> TDart_Outs::list_2;
std::list<TDart_OutsPtr> TDart_Outs::list_3;

TDart_OutsPtr TDart_Outs::FromLine(const std::string& line) {
    auto out = std::make_shared<TDart_Outs>();
    const size_t c1 = line.find(',');
    const size_t c2 = c1 == std::string::npos ? std::string::npos : line.find(',', c1 + 1);
    const size_t c3 = c2 == std::string::npos ? std::string::npos : line.find(',', c2 + 1);
    if (c1 != std::string::npos) {
        out->remainingscore = FieldInt(line.substr(0, c1));
        out->outstring = line.substr(c1 + 1);
    }
    if (c2 != std::string::npos) out->target[0] = line.substr(c1 + 1, c2 - c1 - 1);
    if (c3 != std::string::npos) out->target[1] = line.substr(c2 + 1, c3 - c2 - 1);
    const size_t last = c3 != std::string::npos ? c3 : c2 != std::string::npos ? c2 : c1;
    out->target[2] = last == std::string::npos ? line : line.substr(last + 1);
    return out;
}

int TDart_Outs::ReadInt(const std::string& text) {
    return FieldInt(text);
}

void TDart_Outs::ReadOutLines(const std::string& text, std::list<TDart_OutsPtr>& into) {
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = text.find('\n', i);
        line = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        into.push_back(FromLine(line));
        if (end == std::string::npos) break;
        i = end + 1;
    }
}

void TDart_Outs::LoadOuts() {
    list_1.clear();
    list_2.clear();
    list_3.clear();
    LoadOut(1);
    LoadOut(2);
    LoadOut(3);
}

namespace {

// A whole number of 1 or 2 digits (after an optional letter) within [low, high].
bool SmallNumber(const std::string& digits, int low, int high) {
    if (digits.empty() || digits.size() > 2) return false;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    const int n = std::stoi(digits);
    return n >= low && n <= high;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The points of a target as written, -1 for one that aims at no single number ("" and "25" throw at a
// random single). Only targets that pass IsLegalTarget are asked.
int TargetPoints(const std::string& raw) {
    const std::string text = Trimmed(raw);
    if (text == "BULL") return 50;
    if (text.empty() || text == "25") return -1;
    if (text[0] == 'T') return 3 * std::stoi(text.substr(1));
    if (text[0] == 'D') return 2 * std::stoi(text.substr(1));
    return std::stoi(text);
}

// Whether `score` can be finished with at most `darts` darts (up to 3), none of them leaving 1 or less than
// 0 on the way (a finish needs no double). Worked out once for every score a table can hold.
bool CanFinish(int score, int darts) {
    static const auto table = [] {
        std::array<std::array<bool, 502>, 4> t{};
        for (int d = 1; d <= 3; ++d) {
            for (int s = 1; s <= 501; ++s) {
                const auto finishes = [&t, d, s](int points) {
                    return points == s || (s - points >= 2 && t[static_cast<size_t>(d - 1)][static_cast<size_t>(s - points)]);
                };
                bool can = finishes(50);
                for (int n = 1; n <= 20 && !can; ++n) can = finishes(n) || finishes(2 * n) || finishes(3 * n);
                t[static_cast<size_t>(d)][static_cast<size_t>(s)] = can;
            }
        }
        return t;
    }();
    if (darts <= 0 || score <= 0 || score > 501) return false;
    return table[static_cast<size_t>(std::min(darts, 3))][static_cast<size_t>(score)];
}

// The first line of a text that fails the check for a table of `darts` darts in hand, from 1; 0 when
// every line passes.
int FirstDamagedLine(const std::string& text, int darts) {
    int number = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = text.find('\n', i);
        std::string line = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        ++number;
        if (!TDart_Outs::IsLegalLine(line) || !TDart_Outs::IsCheckoutLine(line, darts)) return number;
        if (end == std::string::npos) break;
        i = end + 1;
    }
    return 0;
}

}  // namespace

bool TDart_Outs::IsLegalTarget(const std::string& raw) {
    const std::string text = Trimmed(raw);
    if (text.empty() || text == "BULL" || text == "25") return true;
    if (text[0] == 'T' || text[0] == 'D') return SmallNumber(text.substr(1), 1, 20);
    return SmallNumber(text, 1, 20);
}

bool TDart_Outs::IsLegalLine(const std::string& line) {
    if (Trimmed(line).empty()) return true;
    const size_t comma = line.find(',');
    if (comma == std::string::npos) return false;
    const std::string score = Trimmed(line.substr(0, comma));
    if (score.empty() || score.size() > 3 || score.find_first_not_of("0123456789") != std::string::npos) return false;
    const int remaining = std::stoi(score);
    if (remaining < 1 || remaining > 501) return false;
    const TDart_OutsPtr out = FromLine(line);
    return std::all_of(out->target.begin(), out->target.end(), IsLegalTarget);
}

bool TDart_Outs::IsCheckoutLine(const std::string& line, int darts) {
    if (Trimmed(line).empty()) return true;
    const TDart_OutsPtr out = FromLine(line);
    const int score = out->remainingscore;
    const int points = TargetPoints(out->target[0]);
    if (CanFinish(score, darts)) {
        return points == score || (points > 0 && score - points >= 2 && CanFinish(score - points, darts - 1));
    }
    // No finish with these darts: a set-up that leaves a score to finish, whatever single a random aim hits.
    return points < 0 ? score - 20 >= 2 : score - points >= 2;
}

void TDart_Outs::LoadOut(int n) {
    AppLog("LoadOuts:" + std::to_string(n));
    std::list<TDart_OutsPtr>& into = n == 1 ? list_1 : n == 2 ? list_2 : list_3;
    const std::string name = "Outs_" + std::to_string(n) + ".txt";
    const auto file = plat::TFileStream::Open(gAppLoc + "Media/Data/" + name, true, false);
    if (!file) {
        AppLog("Could not open file: Outs.txt");
        return;
    }
    std::string bytes(static_cast<size_t>(std::max<int64_t>(file->Size(), 0)), '\0');
    bytes.resize(file->Read(bytes.data(), bytes.size()));
    std::string text = plat::Latin1ToUtf8(bytes);
    // A damaged target leaves the computer throwing at darts the board does not have, and one that is no
    // checkout (D20 for every score) a leg that never ends: the whole file gives way to the table the
    // program carries.
    if (const int bad = FirstDamagedLine(text, n)) {
        std::string builtIn;
        if (plat::LoadBytes("incbin::Inc/" + name, builtIn) && FirstDamagedLine(builtIn, n) == 0) {
            AppLog("ERROR! >>>>>>>>>>>>>> Checkout table " + name + " is damaged at line " + std::to_string(bad) +
                   "; the built-in table is used");
            text = builtIn;
        } else {
            AppLog("ERROR! >>>>>>>>>>>>>> Checkout table " + name + " is damaged at line " + std::to_string(bad) +
                   "; no table is used");
            return;
        }
    }
    ReadOutLines(text, into);
}

std::string TDart_Outs::GetOut(int remaining, int dart) {
    const std::list<TDart_OutsPtr>& table = dart == 2 ? list_2 : dart == 3 ? list_1 : list_3;
    for (const auto& out : table) {
        if (out->remainingscore == remaining) return out->target[0];
    }
    return remaining > 120 ? "T20" : std::string();
}

void TDart_Outs::ParseOutString(const std::string& text, int& number, int& scoreType) {
    AppLog("ParseOutString: " + text);
    const auto without = [&text](char c) {
        std::string s = text;
        s.erase(std::remove(s.begin(), s.end(), c), s.end());
        return s;
    };
    scoreType = TDart::SINGLE;
    if (text.find('T') != std::string::npos) {
        scoreType = TDart::TRIPLE;
        number = FieldInt(without('T'));
    } else if (text.find('D') != std::string::npos) {
        scoreType = TDart::DOUBLE;
        number = FieldInt(without('D'));
    } else if (text.find("BULL") != std::string::npos) {
        scoreType = TDart::BULLSEYE;
        number = 50;
    } else {
        number = FieldInt(text);
        if (number == 0) number = Rand(1, 20);
    }
    AppLog(TDart::GetStringScoreType(scoreType) + " " + std::to_string(number));
}
