// Saving and loading a full career: 130 players, a season of fixtures and news, the shop and profile.
// Prints the mean and best time of each in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "career/TFixture.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "shell/Globals.h"
#include "shell/TCipher.h"

namespace {

// Converts any steady_clock duration to fractional milliseconds.
double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes the times by value, so sorting leaves the caller's vector alone. After the sort, front()
// is the best time and the middle element is the median, the upper middle for even counts: with 50
// runs it is index 25.
void Report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (double t : times) sum += t;
    std::printf("%-6s mean %.3f ms  best %.3f ms  median %.3f ms  (%zu runs)\n", what, sum / times.size(),
                times.front(), times[times.size() / 2], times.size());
}

}  // namespace

int main(int argc, char** argv) {
    // A missing argument gives 50 runs. A non-numeric or zero argument makes atoi return 0, which
    // is raised to 1, so the timing vectors are never empty.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    // mkdtemp rewrites the XXXXXX in place, so the name must be a writable array and not a string
    // literal.
    char folder[] = "/tmp/cv-bench-career-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    gAppLoc = CV_DATA_ROOT_DIR;
    gSaveLoc = std::string(folder) + "/";
    plat::CreateDir(gSaveLoc + "Save");
    gSaveCipher = TCipher::Create(CSAVECIPHERSEED);

    gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, "bench");
    // A season of fixtures: every tournament's full draw, played.
    int fixtureId = 0;
    for (const auto& t : TVirodo_Tournament::list) {
        // A knockout of n entrants has n-1 matches, so each tournament gets entrants-1 fixtures,
        // at least one.
        for (int f = 0; f < std::max(t->entrants - 1, 1); ++f) {
            // Player ids stay in 1..130: at f=125 they are 126 and 3. The result alternates
            // between 1 and 2 with f.
            TFixture::Create(++fixtureId, t->id, 1, {f % 130 + 1, (f + 7) % 130 + 1},
                             {{{6, 4}, {4, 6}, {7, 6}, {-1, -1}, {-1, -1}}}, 1 + f % 2);
        }
    }
    const int today = gMyProfile->dateGame.GetJulian();
    for (int n = 0; n < 300; ++n) {
        // The 300 items are dated over the last 89 days, several per day.
        TNews::Create(today - n % 89, "News item " + std::to_string(n) + ", with the week's results", 0);
    }
    std::printf("career: %zu players, %zu tournaments, %zu fixtures, %zu news\n", TVirodo_Player::list.size(),
                TVirodo_Tournament::list.size(), TFixture::list.size(), TNews::list.size());

    std::vector<double> saves, loads;
    // Each run saves, then loads into a fresh profile. The loaded profile replaces gMyProfile, so
    // the next save writes what was just loaded.
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        if (gMyProfile->SaveProfile() != 0) return 2;
        const auto t1 = std::chrono::steady_clock::now();
        auto loaded = std::make_shared<TProfile>();
        if (!loaded->TryLoadProfile("bench")) return 3;
        const auto t2 = std::chrono::steady_clock::now();
        gMyProfile = loaded;
        saves.push_back(Millis(t1 - t0));
        loads.push_back(Millis(t2 - t1));
    }
    // The share of a save that is the disk: the same bytes written atomically (temporary file, fsync,
    // rename) without building them.
    std::string bytes;
    // Reads back the file the last save wrote.
    plat::LoadBytes(TProfile::SavePath("bench"), bytes);
    std::vector<double> writes;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        // Writes the same path each run, so only the write itself is timed, not the building of
        // the bytes.
        plat::WriteFileAtomic(TProfile::SavePath("bench"), bytes);
        writes.push_back(Millis(std::chrono::steady_clock::now() - t0));
    }
    std::printf("file: %zu bytes\n", bytes.size());
    Report("save", saves);
    Report("disk", writes);
    Report("load", loads);
    plat::DeleteFile(TProfile::SavePath("bench"));
    plat::DeleteFile(gSaveLoc + "Save");
    return 0;
}
