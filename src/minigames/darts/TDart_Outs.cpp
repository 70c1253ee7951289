#include "minigames/darts/TDart_Outs.h"

#include <algorithm>

#include "minigames/darts/TDart.h"
#include "platform/FileStream.h"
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

void TDart_Outs::LoadOut(int n) {
    AppLog("LoadOuts:" + std::to_string(n));
    std::list<TDart_OutsPtr>& into = n == 1 ? list_1 : n == 2 ? list_2 : list_3;
    const auto file = plat::TFileStream::Open(gAppLoc + "Media/Data/Outs_" + std::to_string(n) + ".txt", true, false);
    if (!file) {
        AppLog("Could not open file: Outs.txt");
        return;
    }
    std::string bytes(static_cast<size_t>(std::max<int64_t>(file->Size(), 0)), '\0');
    bytes.resize(file->Read(bytes.data(), bytes.size()));
    ReadOutLines(plat::Latin1ToUtf8(bytes), into);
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
