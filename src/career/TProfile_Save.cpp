// The career save file: profile lines, then the shop, stable, players, tournaments, fixtures and news
// blocks (each ending "//"), then 50 spare lines; every line through the save-line scrambler. The file is
// built and checked in memory and replaces the old one in a single atomic write, done by the background
// writer in the order the saves were made. A load checks the whole file before
// anything of the running career is replaced.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "career/TCareerLinks.h"
#include "career/TFixture.h"
#include "career/TNation.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TSaveBuffer.h"
#include "career/TShopItem.h"
#include "career/TStableBlock.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "services/TableFields.h"
#include "platform/BackgroundWrites.h"
#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "services/AppLog.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/Names.h"
#include "shell/SaveLine.h"

namespace {

constexpr int PROFILELINES = 92;
constexpr int HAPPINESSLINE = 13;   // the one real among the profile lines
constexpr int SPARELINES = 50;
constexpr int MAXSTALLS = 8;
constexpr int FIRSTDAY = TProfile::FIRSTDAY;
constexpr int LASTDAY = TProfile::LASTDAY;

// The shape of each block's record lines, in file order: shop, stable, players, tournaments, fixtures, news.
// A line holds minFields to maxFields fields (0: no upper bound; a last text field may hold more ","). Kinds
// per field: 'i' a whole number, 'r' a real, 't' a text, 'd' a career day number, '*' any (a block whose
// writer lives elsewhere and checks its own lines). Fields past the end are of the last kind; a last text
// takes the rest of the line.
struct BlockShape {
    int minFields;
    int maxFields;
    const char* kinds;
};
// Players: the reader needs 64 fields, the writer writes 70 (the whole points table).
constexpr std::array<BlockShape, 6> BLOCKS{{{5, 5, "itiii"},
                                            {14, 0, "*"},
                                            {64, 70, "ittiiiiiriiiiiiiiii"},
                                            {10, 10, "iiittttiii"},
                                            {16, 16, "i"},
                                            {2, 0, "dt"}}};
constexpr size_t STABLEBLOCK = 1;
// A save of the shipped tour is well under a megabyte, and one of a tour many times its size stays far
// below this; a longer file is not a save and is refused without being read.
constexpr size_t MAXSAVEBYTES = size_t{64} << 20;

// The profile's values in file order, as references into one profile.
std::vector<int*> IntLines(TProfile& p) {
    std::vector<int*> lines{&p.dateGame.gDate, &p.stablesize,      &p.id,           &p.dateDOB.gDate,
                            &p.cash,           &p.horsespend,      &p.horseearn,    &p.gamblingspend,
                            &p.gamblingwin,    &p.sponsorearnings, &p.prizeearnings, &p.othermoney};
    lines.push_back(nullptr);   // line 13, happiness
    lines.push_back(&p.lastgym_speed);
    lines.push_back(&p.lastgym_stamina);
    for (int k = 0; k < TProfile::SPONSORS; ++k) {
        lines.push_back(&p.sponsor_Level[static_cast<size_t>(k)]);
        lines.push_back(&p.sponsor_Selected[static_cast<size_t>(k)]);
    }
    for (int& a : p.achievements) lines.push_back(&a);
    for (int& slot : p.planner) lines.push_back(&slot);
    return lines;
}

bool IsWholeInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == digits) return false;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i == text.size();
}

bool IsWholeReal(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    while (*end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

// A day a career can hold: a news line whose first field is not one was never written as news.
bool IsDayNumber(const std::string& text) {
    if (!IsWholeInt(text)) return false;
    const long long day = std::strtoll(text.c_str(), nullptr, 10);
    return day >= FIRSTDAY && day <= LASTDAY;
}

size_t FieldCount(const std::string& line) {
    return static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

// Every number of a record line parses whole: a damaged field is refused, never read as part of a number.
bool FieldsAreWhole(const std::string& line, const char* kinds) {
    const size_t count = std::strlen(kinds);
    size_t start = 0;
    for (size_t field = 0;; ++field) {
        const char kind = kinds[std::min(field, count - 1)];
        if (kind == '*' || (kind == 't' && field >= count - 1)) return true;
        const size_t comma = line.find(',', start);
        const std::string text = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (kind == 'i' && !IsWholeInt(text)) return false;
        if (kind == 'r' && !IsWholeReal(text)) return false;
        if (kind == 'd' && !IsDayNumber(text)) return false;
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

bool HasShape(const std::string& line, const BlockShape& shape) {
    const size_t fields = FieldCount(line);
    if (fields < static_cast<size_t>(shape.minFields)) return false;
    if (shape.maxFields > 0 && fields > static_cast<size_t>(shape.maxFields)) return false;
    return FieldsAreWhole(line, shape.kinds);
}

// The whole file is there: every profile line a number, every block closed by "//" with record lines of its
// own shape, all spare lines present, the last line ended and nothing after it. A block end moved, doubled or
// lost shifts lines into a neighbour whose shape they do not have, or changes the count of lines after the
// last block.
bool SaveIsWhole(TSaveBuffer& in) {
    const std::string& bytes = in.Bytes();
    if (bytes.empty() || bytes.back() != '\n') return false;
    in.Seek(0);
    for (int line = 1; line <= PROFILELINES; ++line) {
        if (in.Eof()) return false;
        const std::string text = MyReadLine(in);
        if (!(line == HAPPINESSLINE ? IsWholeReal(text) : IsWholeInt(text))) return false;
    }
    for (size_t block = 0; block < BLOCKS.size(); ++block) {
        std::vector<std::string> lines;
        for (;;) {
            if (in.Eof()) return false;
            std::string text = MyReadLine(in);
            if (text == "//") break;
            if (!text.empty() && text[0] == ';') continue;
            if (!HasShape(text, BLOCKS[block])) return false;
            if (block == STABLEBLOCK) lines.push_back(std::move(text));
        }
        if (block == STABLEBLOCK && !TStableBlock::CheckBlock(lines)) return false;
    }
    for (int i = 0; i < SPARELINES; ++i) {
        if (in.Eof()) return false;
        MyReadLine(in);
    }
    return in.Eof();
}

// Values that index tables or drive the calendar are brought into their ranges.
void ClampLoaded(TProfile& p) {
    p.dateGame.gDate = std::clamp(p.dateGame.gDate, FIRSTDAY, LASTDAY);
    p.dateDOB.gDate = std::clamp(p.dateDOB.gDate, FIRSTDAY, LASTDAY);
    p.stablesize = std::clamp(p.stablesize, 0, MAXSTALLS);
    p.id = TProfile::playerId;
    p.cash = std::max(p.cash, 0);
    p.happiness = std::isfinite(p.happiness) ? std::clamp(p.happiness, 0.0f, 100.0f) : 50.0f;
    for (int k = 0; k < TProfile::SPONSORS; ++k) {
        int& level = p.sponsor_Level[static_cast<size_t>(k)];
        level = std::clamp(level, 0, 6);
        int& chosen = p.sponsor_Selected[static_cast<size_t>(k)];
        if (chosen != 0 && (chosen < 6 * k + 1 || chosen > 6 * k + 6)) chosen = 0;
    }
    for (int& day : p.achievements) day = std::max(day, 0);
    p.achievements[0] = 0;
    for (int& code : p.planner) {
        if (!((code >= 0 && code <= 6) || code >= 101)) code = 0;
    }
}

// A name that can only mean a file inside the Save folder (of any length: the folder may hold older ones).
bool IsSafeSaveName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        if (c < 32 || c == 127 || c == '/' || c == '\\') return false;
    }
    return true;
}

// The name cut to MAXSAVENAMEBYTES bytes, never inside a UTF-8 character.
std::string CappedSaveName(const std::string& name) {
    if (name.size() <= MAXSAVENAMEBYTES) return name;
    size_t end = MAXSAVENAMEBYTES;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0u) == 0x80u) --end;
    return name.substr(0, end);
}

// A save name that cannot be saved under is refused before anything is built (logged and told).
bool UsableForSaving(const std::string& name) {
    if (TProfile::IsUsableSaveName(name)) return true;
    AppLog("ERROR! >>>>>>>>>>>>>> Career not saved, unusable save name: " + name);
    TCareerLinks::Get().Message("CMESSAGE_SAVEFAILED", MESSAGE_OK, name);
    return false;
}

// The file keeps the previous save; the player is told which career was not saved.
void ReportFailedSave(const plat::FailedWrite& write) {
    std::string why = write.error != 0 ? std::string(" (") + std::strerror(write.error) + ")" : std::string();
    AppLog("ERROR! >>>>>>>>>>>>>> Career could not be saved: " + write.path + why);
    TCareerLinks::Get().Message("CMESSAGE_SAVEFAILED", MESSAGE_OK, write.tag);
}

// The save's bytes, checked with the loader's own whole-file check: false (logged and told) when they would
// not load.
bool BuildSave(TProfile& p, std::string& bytes) {
    TSaveBuffer out;
    for (int* value : IntLines(p)) {
        MyWriteLine(out, value ? std::to_string(*value) : RealToString(p.happiness));
    }
    TShopItem::SaveData(out);
    TStableBlock::SaveData(out);
    TVirodo_Player::SaveData(out);
    TVirodo_Tournament::SaveData(out);
    TFixture::SaveData(out);
    TNews::SaveData(out);
    for (int i = 0; i < SPARELINES; ++i) MyWriteLine(out, "SPARE");
    if (!SaveIsWhole(out)) {
        AppLog("ERROR! >>>>>>>>>>>>>> Career not saved, the new save would not load: " + TProfile::SavePath(p.savename));
        TCareerLinks::Get().Message("CMESSAGE_SAVEFAILED", 0, p.savename);
        return false;
    }
    bytes = out.TakeBytes();
    return true;
}

}  // namespace

std::string TProfile::SavePath(const std::string& name) {
    return gSaveLoc + "Save/" + name + ".sav";
}

bool TProfile::IsLoadableSaveName(const std::string& name) {
    return IsSafeSaveName(name);
}

bool TProfile::IsUsableSaveName(const std::string& name) {
    return IsSafeSaveName(name) && name.size() <= MAXSAVENAMEBYTES;
}

int TProfile::SaveProfile() {
    AppLog("SaveProfile");
    std::string bytes;
    if (!UsableForSaving(savename) || !BuildSave(*this, bytes)) return -1;
    const uint64_t id = plat::QueueWriteFileAtomic(SavePath(savename), std::move(bytes), savename);
    plat::WaitForFileWrites();
    bool failed = false;
    for (const plat::FailedWrite& write : plat::TakeFailedFileWrites()) {
        ReportFailedSave(write);
        failed = failed || write.id == id;
    }
    return failed ? -1 : 0;
}

int TProfile::SaveProfileInBackground() {
    AppLog("SaveProfile (background)");
    ReportSaveFailures();
    std::string bytes;
    if (!UsableForSaving(savename) || !BuildSave(*this, bytes)) return -1;
    plat::QueueWriteFileAtomic(SavePath(savename), std::move(bytes), savename);
    return 0;
}

void TProfile::WaitForSaves() {
    plat::WaitForFileWrites();
    ReportSaveFailures();
}

void TProfile::ReportSaveFailures() {
    for (const plat::FailedWrite& write : plat::TakeFailedFileWrites()) ReportFailedSave(write);
}

bool TProfile::DeleteSave(const std::string& name) {
    WaitForSaves();
    if (!IsSafeSaveName(name)) return false;
    return plat::DeleteFile(SavePath(name));
}

bool TProfile::TryLoadProfile(const std::string& name) {
    WaitForSaves();
    TNation::LoadData();
    const std::string path = SavePath(name);
    AppLog("LoadProfile:" + path);
    std::string bytes;
    if (!IsSafeSaveName(name)) return false;
    // A FIFO would hold the load for ever and a device never end: only a regular file is read.
    if (plat::FileType(path) != plat::FILETYPE_FILE) {
        AppLog("ERROR! >>>>>>>>>>>>>> Save is not a regular file: " + path);
        return false;
    }
    if (plat::FileSize(path) > static_cast<long long>(MAXSAVEBYTES)) {
        AppLog("ERROR! >>>>>>>>>>>>>> Save file is too large to be a career save: " + path);
        return false;
    }
    if (!plat::LoadBytes(path, bytes, MAXSAVEBYTES)) {
        AppLog("ERROR! >>>>>>>>>>>>>> Save file could not be read: " + path);
        return false;
    }
    TSaveBuffer in(std::move(bytes));
    if (!SaveIsWhole(in)) {
        AppLog("ERROR! >>>>>>>>>>>>>> Save file is incomplete or damaged: " + path);
        return false;
    }
    in.Seek(0);
    TProfile loaded;
    for (int* value : IntLines(loaded)) {
        const std::string text = MyReadLine(in);
        if (value) {
            *value = FieldInt(text);
        } else {
            loaded.happiness = static_cast<float>(FieldReal(text));
        }
    }
    ClampLoaded(loaded);
    // A name too long to save under again goes on under its first MAXSAVENAMEBYTES bytes.
    loaded.savename = CappedSaveName(name);
    // The blocks were checked whole above, so every reader finds its "//".
    TShopItem::LoadData(&in);
    for (const auto& item : *TShopItem::list) {
        item->m_Value = std::max(item->m_Value, 0);
        item->m_Owned = std::max(item->m_Owned, 0);
    }
    TStableBlock::LoadData(&in);
    TVirodo_Player::LoadData(&in);
    TVirodo_Tournament::LoadData(&in);
    TFixture::LoadData(&in);
    TNews::LoadData(&in);
    *this = loaded;
    return true;
}

int TProfile::LoadProfile(const std::string& name) {
    if (!TryLoadProfile(name)) {
        const std::string text = "Could not load file: " + SavePath(name);
        AppLog(text);
        plat::NotifyFatal(text);
        plat::EndProgram(1);
    }
    return 0;
}
