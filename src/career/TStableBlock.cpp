/*
 * Hands the stable's save block to the reader, writer and checker set by Register. With none
 * registered, a load skips lines up to "//", a save writes "//" alone, and every block passes the
 * check.
 */
#include "career/TStableBlock.h"

#include <utility>

#include "services/AppLog.h"
#include "shell/SaveLine.h"

TStableBlock::Reader TStableBlock::reader;
TStableBlock::Writer TStableBlock::writer;
TStableBlock::Checker TStableBlock::checker;

void TStableBlock::Register(Reader r, Writer w, Checker c) {
    reader = std::move(r);
    writer = std::move(w);
    checker = std::move(c);
}

bool TStableBlock::CheckBlock(const std::vector<std::string>& lines) {
    return !checker || checker(lines);
}

int TStableBlock::LoadData(plat::TStream* stream) {
    if (reader) return reader(stream);
    if (!stream) return 0;
    while (!stream->Eof()) {
        if (MyReadLine(*stream) == "//") break;
    }
    return 0;
}

int TStableBlock::SaveData(plat::TStream& stream) {
    if (writer) return writer(stream);
    AppLog("HorseCount:0");
    MyWriteLine(stream, "//");
    return 0;
}
