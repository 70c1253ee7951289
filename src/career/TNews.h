#pragma once
// The career's dated news feed, newest first on the home screen; the career (and its save) keeps the last
// 90 days.
#include <list>
#include <memory>
#include <string>

namespace plat {
class TStream;
}

class TNews;
using TNewsPtr = std::shared_ptr<TNews>;

class TNews {
public:
    int date = 0;        // Julian Day Number of the day it was posted
    int itemorder = 0;   // order of posting, for items of one day
    std::string news;

    using List = std::list<TNewsPtr>;
    static List list;
    static int sortby;      // 12 by date, then order
    static int newsorder;   // order number of the next item

    static constexpr int KEPTDAYS = 90;   // items this many days old or older are dropped

    static int Create(int date, const std::string& text, int sound);
    // Drops the items posted KEPTDAYS or more days before today; returns how many went.
    static int Trim(int today);
    static int ClearNewsList();
    // Returns 0; -1 when the stream ended before the block's "//" line.
    static int LoadData(plat::TStream* stream);
    static int SaveData(plat::TStream& stream);
    static int UpdateNewsTable();

    int Compare(const TNews& other) const;
    static void SortList(List& items, bool ascending);
};
