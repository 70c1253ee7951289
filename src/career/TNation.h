#pragma once
// The nations of the game world: id, name, three-letter code and nationality adjective, read from
// "Media/Data/Nations.txt" each time the new-player screen opens and each time a career is loaded.
#include <list>
#include <memory>
#include <string>

class TNation {
public:
    int id = 0;
    std::string name;
    std::string tla;
    std::string nationality;

    using List = std::list<std::shared_ptr<TNation>>;
    static std::unique_ptr<List> list;   // null until the first load
    static int sortby;                   // 1 name, 2 nationality, anything else: all equal

    static int LoadData();
    static int Create(int id, const std::string& name, const std::string& tla, const std::string& nationality);
    static std::shared_ptr<TNation> SelectById(int id);
    // Falls back to a random nation among ids 1 to 210 (one draw) when the id is missing.
    static std::shared_ptr<TNation> GetNationById(int id);
    static std::shared_ptr<TNation> SelectByNationality(const std::string& nationality);
    static std::shared_ptr<TNation> GetNationByTLA(const std::string& tla);
    // Sorts the table ascending by Compare; equal nations keep their order.
    static void Sort();

    // 1 when this sorts after other, -1 when before or equal, 0 for the same object or a neutral sortby.
    int Compare(const TNation& other) const;
};
