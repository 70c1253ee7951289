// The career's horses: the new-career roster from the horse file, the stable block of the save file, and
// the daily care.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "career/TCareerLinks.h"
#include "services/TableFields.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/FileSystem.h"
#include "services/AppLog.h"
#include "shell/Drawing.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "services/Utf8.h"
#include "shell/SaveLine.h"

namespace {

// Fields of one record: id, name, energy, health, strength, five form places, prize, owned, last
// ran and colour.
constexpr int BLOCKFIELDS = 14;

// One record as read from a save, before clamping.
struct HorseRecord {
    int id = 0;
    std::string name;
    float energy = 0.0f;
    float health = 0.0f;
    float strength = 0.0f;
    std::array<int, 5> form{};
    int prize = 0;
    int owned = 0;
    int lastran = 0;
    int colour = 0;
};

// True only when the whole text is one base-10 number that fits in 32 bits: "12" gives 12, while
// "12a", an empty text and "99999999999" fail.
bool WholeInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE) return false;
    // long may be 64 bits wide, so the 32-bit range is checked apart from ERANGE.
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return std::isdigit(static_cast<unsigned char>(text.back())) != 0;
}

// Rejects text that is not all number, infinities and NaN, and values such as 1e300 that are
// finite as a double but overflow a float.
bool WholeReal(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return false;
    out = static_cast<float>(value);
    return std::isfinite(out);
}

// One record line of the block: 13 fields up to their "," and the colour as the rest of the line.
bool ParseHorseLine(const std::string& line, HorseRecord& h) {
    std::string rest = line;
    std::vector<std::string> fields;
    // A line with fewer than 13 commas is no record; the name cannot hold a comma, since names are
    // cleaned before saving.
    for (int i = 0; i < BLOCKFIELDS - 1; ++i) {
        if (rest.find(',') == std::string::npos) return false;
        fields.push_back(NextField(rest));
    }
    // Any extra comma stays in the colour text and makes it fail WholeInt.
    fields.push_back(rest);
    if (!WholeInt(fields[0], h.id)) return false;
    h.name = fields[1];
    if (!WholeReal(fields[2], h.energy) || !WholeReal(fields[3], h.health) || !WholeReal(fields[4], h.strength)) {
        return false;
    }
    for (size_t i = 0; i < 5; ++i) {
        if (!WholeInt(fields[5 + i], h.form[i])) return false;
    }
    return WholeInt(fields[10], h.prize) && WholeInt(fields[11], h.owned) && WholeInt(fields[12], h.lastran) &&
           WholeInt(fields[13], h.colour);
}

// Values from a save brought into their ranges before anything indexes with them.
void ClampRecord(HorseRecord& h) {
    // Energy and health stay within 1 to 100 and strength within 30 to 100, the bounds
    // DoDailyUpdate holds; owned is -1 for sale, 0 neither, 1 the player's; colour is 1 to 4, as a
    // new roster draws it.
    ValidateMinMaxFloat(h.energy, 1.0f, 100.0f);
    ValidateMinMaxFloat(h.health, 1.0f, 100.0f);
    ValidateMinMaxFloat(h.strength, 30.0f, 100.0f);
    for (int& place : h.form) ValidateMinMax(place, 0, 99);
    h.prize = std::max(h.prize, 0);
    ValidateMinMax(h.owned, -1, 1);
    h.lastran = std::max(h.lastran, 0);
    ValidateMinMax(h.colour, 1, 4);
}

bool IsRecordLine(const std::string& line) {
    // Every line but the terminator "//" and ";" comments counts as a record, so a blank line
    // fails parsing and the block is refused.
    return line != "//" && !(!line.empty() && line[0] == ';');
}

// Gives every horse of the roster a name of its own: a repeated name gets " (2)", " (3)" ... Each name
// remembers the number it reached, so a roster of one repeated name costs no more than any other.
class UniqueNames {
public:
    std::string Take(const std::string& name) {
        // A first use keeps the name as it is.
        if (taken.insert(name).second) return name;
        // Each base name has its own counter starting at 2; a candidate already taken, such as a
        // horse really bearing that suffixed name, is skipped and the count goes on.
        int& n = next.try_emplace(name, 2).first->second;
        for (;; ++n) {
            std::string candidate = name + " (" + std::to_string(n) + ")";
            if (taken.insert(candidate).second) {
                // The counter moves past the number used, so the next repeat starts searching
                // after it.
                ++n;
                return candidate;
            }
        }
    }

private:
    std::unordered_set<std::string> taken;
    std::unordered_map<std::string, int> next;
};

// A name as the roster keeps it: clean, and cut to MAXHORSENAME characters with a logged line.
std::string RosterName(const std::string& name) {
    // Length is counted in UTF-8 characters, not bytes; the cut comes before cleaning, and
    // cleaning turns a two-byte control into one space, so the result never exceeds the limit.
    if (qor_Utf8Length(name) <= TScreen_Stable::MAXHORSENAME) return TScreen_Stable::CleanName(name);
    const std::string cut = TScreen_Stable::CleanName(qor_Utf8Left(name, TScreen_Stable::MAXHORSENAME));
    AppLog("ERROR! >>>>>>>>>>>>>> Horse name cut to " + std::to_string(TScreen_Stable::MAXHORSENAME) +
           " characters: " + cut);
    return cut;
}

int CountRecords(const std::vector<std::string>& lines) {
    int n = 0;
    // Counted before parsing, so an oversized block is refused without building any records.
    for (const std::string& line : lines) n += IsRecordLine(line) ? 1 : 0;
    return n;
}

// The horses and the race day belong to one career: a race prepared on the old roster goes with it.
void ClearRoster() {
    // Runs before a roster is loaded or made and at career end; the day's race count, race flag
    // and bet type are reset with it.
    THorse::list.clear();
    THorse::runners.clear();
    TScreen_Stable::racenumber = 0;
    TScreen_Stable::racestatus = 0;
    TScreen_Stable::mybettype = 0;
}

std::string RecordLine(const THorse& h) {
    // Fields come in the order ParseHorseLine reads them; roster names are cleaned, so no comma
    // breaks the line.
    std::string line = std::to_string(h.m_Id) + "," + h.m_Name + "," + RealToString(h.m_Energy) + "," +
                       RealToString(h.m_Health) + "," + RealToString(h.m_Strength);
    for (int place : h.m_Form) line += "," + std::to_string(place);
    line += "," + std::to_string(h.m_Prize) + "," + std::to_string(h.m_Owned) + "," + std::to_string(h.m_LastRan) +
            "," + std::to_string(h.m_Colour);
    return line;
}

}  // namespace

std::string TScreen_Stable::CleanName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // C1 controls arrive as UTF-8 "\xC2\x80".."\xC2\x9F".
        if (c == 0xC2 && i + 1 < name.size()) {
            const unsigned char next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                out += ' ';
                ++i;
                continue;
            }
        }
        // Bytes from 0x80 up, other than the C1 pairs, are kept, so UTF-8 letters pass through,
        // while a comma or tab becomes a space: "A,B" reads "A B".
        out += (c < 32 || c == 127 || c == ',') ? ' ' : static_cast<char>(c);
    }
    return out;
}

bool TScreen_Stable::CheckBlock(const std::vector<std::string>& lines) {
    // The whole block is checked before anything is cleared, so a refused save leaves the current
    // roster in place.
    if (CountRecords(lines) > MAXHORSES) {
        AppLog("ERROR! >>>>>>>>>>>>>> Stable block holds more than " + std::to_string(MAXHORSES) + " horses");
        return false;
    }
    std::set<int> ids;
    for (const std::string& line : lines) {
        if (!IsRecordLine(line)) continue;
        HorseRecord h;
        // A negative id or an id seen twice refuses the block.
        if (!ParseHorseLine(line, h) || h.id < 0 || !ids.insert(h.id).second) return false;
    }
    return true;
}

int TScreen_Stable::LoadData(plat::TStream* stream) {
    AppLog("LoadHorseData");
    if (stream) {
        std::vector<std::string> lines;
        // Lines after the "//" stay in the stream for whatever is read next; a stream that ends
        // without "//" gives every line to the block.
        while (!stream->Eof()) {
            std::string line = MyReadLine(*stream);
            if (line == "//") break;
            lines.push_back(std::move(line));
        }
        // On failure the stream has already moved past the block.
        if (!CheckBlock(lines)) {
            AppLog("ERROR! >>>>>>>>>>>>>> Stable block is damaged; roster left as it was");
            return -1;
        }
        ClearRoster();
        UniqueNames names;
        for (const std::string& line : lines) {
            if (!IsRecordLine(line)) continue;
            HorseRecord h;
            // CheckBlock passed, so each parse here succeeds.
            ParseHorseLine(line, h);
            ClampRecord(h);
            THorse::Create(h.id, names.Take(RosterName(h.name)), h.energy, h.health, h.strength, h.form,
                           h.prize, h.owned, h.lastran, h.colour);
        }
        // A save keeps its owned and for-sale marks, so the sale draw below is for a new roster
        // only.
        return 0;
    }
    ClearRoster();
    const std::string path = gAppLoc + "Media/Data/Horse.ini";
    plat::StreamPtr file = plat::ReadStream(path);
    // If the file cannot be opened the new roster is empty, though the sale draw still runs.
    if (!file) {
        AppLog("ERROR! >>>>>>>>>>>>>> Horse file could not be opened: " + path);
    } else {
        UniqueNames names;
        int next = 0;
        while (!file->Eof()) {
            // Checked before reading, so at most MAXHORSES horses are made.
            if (next == MAXHORSES) {
                AppLog("ERROR! >>>>>>>>>>>>>> Horse file holds more than " + std::to_string(MAXHORSES) +
                       " horses; the rest are left out: " + path);
                break;
            }
            std::array<int, 5> form{};
            int prize = 0;
            // Five past places from 0 to 6, and a prize summed at the owner's rates for firsts,
            // seconds and thirds: form 1, 3, 0, 2, 5 gives 50000 + 10000 + 25000 = 85000.
            for (int& place : form) {
                place = Rand(0, 6);
                if (place == 1) prize += 50000;
                if (place == 2) prize += 25000;
                if (place == 3) prize += 10000;
            }
            // A 3 is redrawn, and only a second 3 leads to colour 3 or 4, so those two come up
            // less often than 1 and 2.
            int colour = Rand(1, 3);
            if (colour == 3) {
                colour = Rand(1, 3);
                if (colour == 3) colour = Rand(3, 4);
            }
            const float strength = static_cast<float>(Rand(40, 100));
            const float health = static_cast<float>(Rand(80, 100));
            const float energy = static_cast<float>(Rand(80, 100));
            const std::string name = names.Take(RosterName(plat::ReadLine(*file)));
            // Ids run from 0 in file order; every new horse starts unowned, with last ran 0.
            THorse::Create(next, name, energy, health, strength, form, prize, 0, 0, colour);
            ++next;
        }
    }
    SetUpHorsesForSale();
    return 0;
}

int TScreen_Stable::EndCareer() {
    AppLog("StableEndCareer");
    ClearRoster();
    return 0;
}

int TScreen_Stable::SaveData(plat::TStream& stream) {
    AppLog("HorseCount:" + std::to_string(THorse::list.size()));
    for (const THorsePtr& h : THorse::list) MyWriteLine(stream, RecordLine(*h));
    // The terminator LoadData stops on.
    MyWriteLine(stream, "//");
    return 0;
}

int TScreen_Stable::SetUpHorsesForSale() {
    AppLog("SetUpHorsesForSale");
    for (const THorsePtr& h : THorse::list) {
        // Only the player's horses keep their mark; every other horse is redrawn, with a 1 from
        // Rand(1, 5) putting it up for sale (-1) and anything else giving 0.
        if (h->m_Owned < 1) h->m_Owned = Rand(1, 5) == 1 ? -1 : 0;
    }
    return 0;
}

int TScreen_Stable::CountHorsesOwned() {
    int count = 0;
    for (const THorsePtr& h : THorse::list) count += h->m_Owned == 1 ? 1 : 0;
    return count;
}

THorsePtr TScreen_Stable::GetSelectedHorse(const std::string& name) {
    // Names are unique across the roster through UniqueNames, so a name finds one horse.
    return THorse::GetHorseByName(name);
}

int TScreen_Stable::DoDailyUpdate() {
    // A new day allows six races again.
    racenumber = 0;
    for (const THorsePtr& h : THorse::list) {
        // For-sale horses drift by up to 5 energy and 0.5 health either way; the player's horses
        // gain 5 energy and lose 0.5 health, and below 70 health they also lose 0.05 strength a
        // day; all others recover 5 energy and 0.5 health.
        if (h->m_Owned == -1) {
            h->m_Energy += static_cast<float>(Rnd(-5.0, 5.0));
            h->m_Health += static_cast<float>(Rnd(-0.5, 0.5));
        } else if (h->m_Owned == 1) {
            const float before = h->m_Health;
            h->m_Energy += 5.0f;
            h->m_Health -= 0.5f;
            if (h->m_Health < 70.0f) {
                h->m_Strength -= 0.05f;
                // The message comes only on the day health crosses below 70: 70.2 to 69.7 sends
                // it, 69.7 to 69.2 does not.
                if (before >= 70.0f) TCareerLinks::Get().Message("CMESSAGE_HORSEBECOMESILL", 0, h->m_Name);
            }
        } else {
            h->m_Energy += 5.0f;
            h->m_Health += 0.5f;
        }
    }
    // Clamping comes after the changes, so energy 98 plus 5 ends at 100.
    for (const THorsePtr& h : THorse::list) {
        ValidateMinMaxFloat(h->m_Energy, 1.0f, 100.0f);
        ValidateMinMaxFloat(h->m_Health, 1.0f, 100.0f);
        ValidateMinMaxFloat(h->m_Strength, 30.0f, 100.0f);
    }
    return 0;
}
