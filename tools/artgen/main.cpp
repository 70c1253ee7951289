// artgen: draws the game's pictures. Usage:
//   artgen <group> <gen dir>          draw one group into <gen dir>/data and <gen dir>/incbin
//   artgen sheet <gen dir> <out.png> [group...]   a contact sheet of what the groups wrote
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "Groups.h"

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "sheet") == 0) {
        std::vector<std::string> groups(argv + 4, argv + argc);
        return art::contactSheet(argv[2], argv[3], groups) ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen <group> <gen dir> | artgen sheet <gen dir> <out.png> [group...]\n");
        return 2;
    }
    const std::string group = argv[1];
    struct Entry {
        const char* name;
        void (*fn)(art::Output&);
    };
    const Entry table[] = {{"backgrounds", art::drawBackgrounds}, {"interface", art::drawInterface},
                           {"shop", art::drawShop},               {"flags", art::drawFlags},
                           {"cards", art::drawCards},             {"skin", art::drawSkin},
                           {"casino", art::drawCasino},           {"darts", art::drawDarts},
                           {"stable", art::drawStable},           {"ball", art::drawBall},
                           {"stadium", art::drawStadium},
                           {"court", art::drawCourt},             {"players", art::drawPlayers}};
    for (const Entry& e : table)
        if (group == e.name) {
            art::Output out(argv[2], group);
            e.fn(out);
            return 0;
        }
    std::fprintf(stderr, "artgen: unknown group %s\n", group.c_str());
    return 2;
}
