#include "career/TNews.h"

#include "career/TProfile.h"
#include "services/TableFields.h"
#include "platform/Audio.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "shell/SoundBank.h"
#include "shell/SaveLine.h"

TNews::List TNews::list;
int TNews::sortby = 0;
int TNews::newsorder = 1;

namespace {

// A save line holds one item: line breaks inside a text become spaces, or the rest of the text would
// be read as further items (or end the block).
std::string OneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            line += ' ';
        } else if (c != '\0') {
            line += c;
        }
    }
    return line;
}

}  // namespace

int TNews::Create(int date, const std::string& text, int sound) {
    auto item = std::make_shared<TNews>();
    list.push_back(item);
    item->date = date;
    AppLog("News:" + std::to_string(newsorder) + "  " + text);
    item->itemorder = newsorder;
    newsorder += 1;
    item->news = text;
    if (sound != 0 && snd_News) plat::PlaySound(snd_News, chn_FX);
    return 0;
}

int TNews::ClearNewsList() {
    list.clear();
    return 0;
}

int TNews::LoadData(plat::TStream* stream) {
    newsorder = 1;
    list.clear();
    if (!stream) return 0;
    while (!stream->Eof()) {
        const std::string line = MyReadLine(*stream);
        if (line == "//") return 0;
        if (!line.empty() && line[0] == ';') continue;
        const size_t comma = line.find(',');
        if (comma == std::string::npos) Create(0, line, 0);
        else Create(FieldInt(line.substr(0, comma)), line.substr(comma + 1), 0);
    }
    AppLog("News block ended without //");
    return -1;
}

int TNews::Trim(int today) {
    const size_t before = list.size();
    list.remove_if([today](const TNewsPtr& item) { return item->date <= today - KEPTDAYS; });
    return static_cast<int>(before - list.size());
}

int TNews::SaveData(plat::TStream& stream) {
    sortby = 12;
    SortList(list, true);
    // The running career keeps what its save keeps, so the list does not grow for the length of a career.
    if (gMyProfile) Trim(gMyProfile->dateGame.GetJulian());
    for (const TNewsPtr& item : list) MyWriteLine(stream, std::to_string(item->date) + "," + OneLine(item->news));
    MyWriteLine(stream, "//");
    return 0;
}

int TNews::UpdateNewsTable() {
    // The home screen's news table is filled by the screen from this order.
    sortby = 12;
    SortList(list, false);
    return 0;
}

int TNews::Compare(const TNews& other) const {
    if (sortby != 12) return 0;
    if (date != other.date) return date > other.date ? 1 : -1;
    if (itemorder != other.itemorder) return itemorder > other.itemorder ? 1 : -1;
    return 0;
}

void TNews::SortList(List& items, bool ascending) {
    items.sort([ascending](const TNewsPtr& a, const TNewsPtr& b) {
        const int order = a->Compare(*b);
        return ascending ? order < 0 : order > 0;
    });
}
