#pragma once
// The stable's place in a career: its data for a new career and its block of the save file. The stable
// registers its reader and writer once it exists; until then a career has no horses, the save file holds
// an empty stable block ("//" alone) and a loaded block is skipped up to its "//".
#include <functional>

#include "platform/Stream.h"

class TStableBlock {
public:
    using Reader = std::function<int(plat::TStream* stream)>;   // null stream: a new career's stable
    using Writer = std::function<int(plat::TStream& stream)>;   // writes the records and "//"

    static void Register(Reader reader, Writer writer);
    static int LoadData(plat::TStream* stream);
    static int SaveData(plat::TStream& stream);

private:
    static Reader reader;
    static Writer writer;
};
