#pragma once
// The stable's place in a career: its data for a new career and its block of the save file. The stable
// registers its reader, writer and check at start-up (TScreen_Stable::RegisterSaveBlock); a career run
// without the stable (the career's own tests) has no horses, writes an empty stable block ("//" alone)
// and skips a loaded block up to its "//".
#include <functional>
#include <string>
#include <vector>

#include "platform/Stream.h"

class TStableBlock {
public:
    using Reader = std::function<int(plat::TStream* stream)>;   // null stream: a new career's stable
    using Writer = std::function<int(plat::TStream& stream)>;   // writes the records and "//"

    // Whether a save's stable block (its lines before "//") can be read whole; checked before anything of
    // the running career is replaced.
    using Checker = std::function<bool(const std::vector<std::string>& lines)>;

    static void Register(Reader reader, Writer writer, Checker checker = nullptr);
    static bool CheckBlock(const std::vector<std::string>& lines);
    static int LoadData(plat::TStream* stream);
    static int SaveData(plat::TStream& stream);

private:
    static Reader reader;
    static Writer writer;
    static Checker checker;
};
