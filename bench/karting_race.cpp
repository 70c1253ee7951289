// Kart races: a full 8-kart race on Kart_Track_01 simulated headless (every kart under the computer's
// rules), a season of races with the shipped tuning at every difficulty (does every race end, and how long
// does it take), and frames per second of the 8-kart race view at 800x600 and 1024x768 offscreen.
//   bench_karting_race [full] [races [count]] [view]   (no argument: all three; count defaults to 200)
//   bench_karting_race trace <race> <kart>   replays one race of the season, printing that kart every second
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "career/TCareerLinks.h"
#include "minigames/karting/HeldClock.h"
#include "minigames/karting/KartGrid.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TParticle.h"
#include "minigames/karting/TTrack.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "services/Locale.h"
#include "services/Random.h"
#include "shell/Drawing.h"
#include "shell/EmbeddedFiles.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"

namespace {
// The career's links as the race reads them: only the difficulty is ours to set.
class BenchLinks : public TCareerLinks {
public:
    int difficulty = 2;
    int Difficulty() override { return difficulty; }
};
BenchLinks* gBenchLinks = nullptr;
int gTraceKart = 0;   // the driver whose kart is printed every second of game time; 0 none

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

bool StartRace() {
    return karttest::StartComputerRace(8, 3);
}

// One logic step as the engine loop runs it at 60 a second: the game clock moves 67 ms every fourth step.
void Step(int step) {
    if (step % 4 == 0) gGameTime += 67;
}

// Where a kart is when its race is given up, and since when it has crossed no line.
struct Unfinished {
    int race = 0;
    int driver = 0;
    float x = 0.0f, y = 0.0f;
    int terrain = 0;
    int laps = 0;
    int line = 0;
    int waypoint = 0;
    double idle = 0.0;   // seconds of game time since its last line
};

struct Raced {
    bool ended = false;
    double seconds = 0.0;   // game time from the start to the end, or to the bound
    double longestGap = 0.0;   // the longest a kart still racing went from one line to the next, in seconds
    int gapDriver = 0;
    int gapLine = 0;           // the last line it had crossed
    std::vector<Unfinished> stuck;
};

// One race with the difficulty's field, every kart under the computer's rules (the human's too), the platform
// clock held at the game time so that it replays; given up after `bound` seconds of game time.
Raced RaceOnce(int race, int difficulty, int seed, double bound) {
    gBenchLinks->difficulty = difficulty;
    SeedRnd(seed);
    gGameTime = 100000 + 1009 * race;   // the held clock's phase differs from race to race too
    Raced out;
    const int karts = TEngine_Driving::KartCount(difficulty);
    if (!karttest::StartComputerRace(karts, 3)) return out;
    const int start = gGameTime;
    const int limit = start + static_cast<int>(bound * 1000.0);
    std::vector<int> lastLine(9, start), lineSeen(9, -1);
    const karttest::HeldClock clock;
    int step = 0;
    while (gTrack->mode == 1 && gGameTime < limit) {
        Step(step++);
        clock.Follow();
        TEngine_Driving::Update();
        for (const TCarPtr& car : TCar::list) {
            const int id = car->mydriver ? std::clamp(car->mydriver->id, 0, 8) : 0;
            if (id == gTraceKart && step % 60 == 0) {
                int near = 0;
                for (const TCarPtr& o : TCar::list) near += o != car && GetDistance(car->x, car->y, o->x, o->y) < 60.0f;
                std::printf("  %6.1f s kart %d at (%.0f, %.0f) heading %.0f speed %.2f on %s, lap %d line %d, "
                            "waypoint %d (%.0f deg off), %d karts within 60\n",
                            (gGameTime - start) / 1000.0, id, car->x, car->y, car->direction, car->speed,
                            TCar::GetTerrainString(car->terrain).c_str(), car->lapscomplete, car->lastwayline,
                            car->nextwp ? car->nextwp->id : 0, car->dir2wp, near);
            }
            const int seen = car->lapscomplete * 100 + car->lastwayline;
            const double gap = (gGameTime - lastLine[static_cast<size_t>(id)]) / 1000.0;
            if (!car->RaceIsOver() && gap > out.longestGap) {
                out.longestGap = gap;
                out.gapDriver = id;
                out.gapLine = car->lastwayline;
            }
            if (seen != lineSeen[static_cast<size_t>(id)]) {
                lineSeen[static_cast<size_t>(id)] = seen;
                lastLine[static_cast<size_t>(id)] = gGameTime;
            }
        }
    }
    out.ended = gTrack->mode == 0;
    out.seconds = (gGameTime - start) / 1000.0;
    if (!out.ended) {
        for (const TCarPtr& car : TCar::list) {
            if (car->RaceIsOver()) continue;
            Unfinished u;
            u.race = race;
            u.driver = car->mydriver ? car->mydriver->id : 0;
            u.x = car->x;
            u.y = car->y;
            u.terrain = car->terrain;
            u.laps = car->lapscomplete;
            u.line = car->lastwayline;
            u.waypoint = car->nextwp ? car->nextwp->id : 0;
            u.idle = (gGameTime - lastLine[static_cast<size_t>(std::clamp(u.driver, 0, 8))]) / 1000.0;
            out.stuck.push_back(u);
        }
        gTrack->Quit();
    }
    return out;
}

// `count` races over the three difficulties in turn, each with a seed of its own, bounded at an hour of game
// time; the figures of each difficulty, and every kart left unfinished.
void RaceSeason(int first, int count) {
    constexpr double kBound = 3600.0;
    std::vector<double> times[4];
    int races[4] = {0, 0, 0, 0};
    Raced longest[4];
    int longestRace[4] = {0, 0, 0, 0};
    std::vector<Unfinished> stuck;
    const auto start = std::chrono::steady_clock::now();
    for (int i = first; i < first + count; ++i) {
        const int difficulty = 1 + i % 3;
        const Raced r = RaceOnce(i, difficulty, 7001 + 13 * i, kBound);
        ++races[difficulty];
        if (r.ended) times[difficulty].push_back(r.seconds);
        if (r.longestGap > longest[difficulty].longestGap) {
            longest[difficulty] = r;
            longestRace[difficulty] = i;
        }
        stuck.insert(stuck.end(), r.stuck.begin(), r.stuck.end());
        for (const Unfinished& u : r.stuck) {
            std::printf("  race %d (difficulty %d, seed %d): kart %d unfinished at (%.0f, %.0f) on %s, %d laps, "
                        "line %d, heading for waypoint %d, no line for %.0f s\n",
                        u.race, difficulty, 7001 + 13 * i, u.driver, u.x, u.y, TCar::GetTerrainString(u.terrain).c_str(),
                        u.laps, u.line, u.waypoint, u.idle);
        }
    }
    std::printf("%d races with the shipped tuning, three laps, each given up after %.0f s of game time (%.1f s "
                "of wall time):\n", count, kBound, Seconds(start));
    for (int d = 1; d <= 3; ++d) {
        std::vector<double>& t = times[d];
        std::sort(t.begin(), t.end());
        const double median = t.empty() ? 0.0 : t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
        std::printf("  difficulty %d, %d karts: %d races, %zu finished, race time median %.1f s, slowest %.1f s\n", d,
                    TEngine_Driving::KartCount(d), races[d], t.size(), median, t.empty() ? 0.0 : t.back());
        std::printf("    longest a racing kart went between two lines: %.1f s (race %d, kart %d, after line %d)\n",
                    longest[d].longestGap, longestRace[d], longest[d].gapDriver, longest[d].gapLine);
    }
    std::printf("  karts unfinished at the bound: %zu\n", stuck.size());
}
}  // namespace

int main(int argc, char** argv) {
    bool runFull = argc < 2, runSeason = argc < 2, runView = argc < 2;
    int count = 200;
    int traceRace = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "races") {
            runSeason = true;
            if (i + 1 < argc && std::atoi(argv[i + 1]) > 0) count = std::atoi(argv[++i]);
        } else if (a == "view") {
            runView = true;
        } else if (a == "trace" && i + 2 < argc) {
            traceRace = std::atoi(argv[++i]);
            gTraceKart = std::atoi(argv[++i]);
        } else if (a == "full") {
            runFull = true;
        }
    }
    gAppLoc = CV_DATA_ROOT_DIR;
    // Relative data paths are completed against the data root only once a user root is set.
    gSaveLoc = "/nonexistent-user-root/";
    TEngine_Driving::updatesPerSecond = 60;
    // The race clock starts where a session's clock would be, never at 0 (0 means "not started").
    gGameTime = 100000;
    gScreenW = 800;
    gScreenH = 600;
    SeedRnd(3);
    {
        auto links = std::make_unique<BenchLinks>();
        gBenchLinks = links.get();
        TCareerLinks::Set(std::move(links));
    }
    TEngine_Driving::SetUpEngine();
    gTrack = TTrack::Create();
    if (runFull) {
        if (!StartRace()) return 1;
        int steps = 0;
        const auto start = std::chrono::steady_clock::now();
        const int limit = 60 * 60 * 10;   // ten minutes of race: a race that never ends is reported, not waited on
        while (gTrack->mode == 1 && steps < limit) {
            Step(steps);
            TEngine_Driving::Update();
            ++steps;
        }
        std::printf("full 8-kart race simulated headless: %.3f s (%d steps, %.1f s of race time)%s\n", Seconds(start),
                    steps, steps / 60.0, gTrack->mode == 1 ? " - NOT FINISHED" : "");
        if (gTrack->mode == 1) gTrack->Quit();
    }
    if (gTraceKart > 0) {
        RaceSeason(traceRace, 1);
        return 0;
    }
    if (runSeason) RaceSeason(0, count);
    if (!runView) return 0;

    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        plat::GraphicsSettings s;
        s.width = w;
        s.height = h;
        if (!plat::OpenGraphics(s)) {
            std::printf("no display\n");
            return 0;
        }
        gScreenW = w;
        gScreenH = h;
        RegisterEmbeddedFiles();
        fnt_Small = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 18);
        fnt_Medium = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 34);
        TParticle::SetUpParticleImage();
        // Pictures belong to the display they were loaded for.
        TCar::img_HiLite.reset();
        TTrack::imgLights.reset();
        gTrack = TTrack::Create();
        StartRace();
        int frames = 0;
        const auto view = std::chrono::steady_clock::now();
        while (Seconds(view) < 3.0) {
            if (gTrack->mode != 1) StartRace();
            Step(frames);
            TEngine_Driving::Update();
            plat::Begin2D();
            plat::Cls();
            TEngine_Driving::Render(0.5f);
            plat::Flip(0);
            ++frames;
        }
        std::printf("8-kart race view %dx%d offscreen: %.0f frames/s\n", w, h, frames / Seconds(view));
        TCar::ClearAll();
        gTrack.reset();
        fnt_Small.reset();
        fnt_Medium.reset();
        plat::CloseGraphics();
    }
    return 0;
}
