#pragma once
// The running career: game date, birth date, cash and its ledger, happiness, sponsors, achievements, the
// activity planner and the gym dates. The one instance is gMyProfile (null on the title screen).
// Split by aspect: TProfile.cpp (creation, cash, happiness, lifestyle), TProfile_Save.cpp (the save file:
// SavePath, IsUsableSaveName, SaveProfile and its background form, TryLoadProfile, LoadProfile), TProfile_Rewards.cpp (sponsors,
// achievements, money grant, gym stats, season-end skill loss, injury odds).
#include <array>
#include <memory>
#include <string>

#include "career/TVirodo_Player.h"
#include "services/QorDate.h"

class TProfile {
public:
    static constexpr int playerId = TVirodo_Player::HUMANID;   // the human's id in the tour player table
    static constexpr int SPONSORS = 6;
    static constexpr int ACHIEVEMENTS = 50;
    static constexpr int PLANNERSLOTS = 15;

    std::string savename;
    QorDate dateGame;
    int stablesize = 0;
    int id = 0;
    QorDate dateDOB;
    int cash = 1000;
    int horsespend = 0;
    int horseearn = 0;
    int gamblingspend = 0;
    int gamblingwin = 0;
    int sponsorearnings = 0;
    int prizeearnings = 0;
    int othermoney = 1000;
    float happiness = 50.0f;
    std::array<int, SPONSORS> sponsor_Level{};
    std::array<int, SPONSORS> sponsor_Selected{};
    std::array<int, ACHIEVEMENTS> achievements{};   // day number earned, 0 = not earned
    std::array<int, PLANNERSLOTS> planner{};
    int lastgym_speed = 0;
    int lastgym_stamina = 0;

    // A new career: dates from "gamestartyear", fresh shop, stable, roster and calendar, the welcome news,
    // and the human's record (playerId) given the names, nation and the new-player screen's looks.
    static std::shared_ptr<TProfile> Create(const std::string& first, const std::string& last, int day, int month,
                                            int nationality, const std::string& save);

    // The first weekday-1 day strictly after 1 January of the year: where a new career starts.
    static QorDate FirstGameDay(int year);

    // Day numbers a career's dates can hold (the save clamps to them): from 1 January of year -16 (the birth
    // date of a career started in year 0) to 31 December 9999.
    static constexpr int FIRSTDAY = 1715216;
    static constexpr int LASTDAY = 5373484;
    // True when passing a day could carry the date out of that range: a season that begins in the last year
    // ends in the year after it, so the calendar stops at the start of that year.
    bool CalendarAtEnd() const;

    // Writes "Save/<savename>.sav" whole, after the loader's whole-file check passed on the new bytes; a
    // save that would not load or a failed write keeps the previous file, logs and tells the player.
    // Returns once the file is on disk (after any save still queued): 0 when written, -1 when not.
    int SaveProfile();
    // The same save, built and checked now but written by the background writer, in order after the saves
    // before it (a queued save not yet started is replaced by this newer one). 0 when queued, -1 when the
    // save would not load (reported). A failed write is reported by ReportSaveFailures or WaitForSaves.
    int SaveProfileInBackground();
    // Blocks until every queued save is on disk or failed, then reports the failures. Loading, deleting a
    // save and quitting the program come after it.
    static void WaitForSaves();
    // Reports (logs and tells the player) each queued save that failed since the last report; never blocks.
    static void ReportSaveFailures();
    // Deletes the named save once the queued saves are done; false when there was none to delete.
    static bool DeleteSave(const std::string& name);
    // Loads the named save into this profile and the career tables. A save that cannot be opened or read
    // whole shows "Could not load file: " and the path, and ends the program.
    int LoadProfile(const std::string& name);
    // The checked load behind LoadProfile: true when the save was read whole and applied. On false the
    // profile and the career tables are as they were (only the nations table is read again).
    bool TryLoadProfile(const std::string& name);
    static std::string SavePath(const std::string& name);
    // Save names a career is saved under: not empty, no folder separators, no control characters, not
    // "."/"..", at most MAXSAVENAMEBYTES bytes. A longer name from the Save folder still loads, and the career
    // goes on under the name cut to that length.
    static bool IsUsableSaveName(const std::string& name);
    // Save names the loader reads (and the title screen lists): not empty, no folder separators, no control
    // characters, not "."/".."; any length.
    static bool IsLoadableSaveName(const std::string& name);

    int GetAge() const;
    double GetSkillTotal() const;
    double GetLifestyle() const;
    // The one gate for cash changes: 1 when applied, 0 when a payment was refused (check 1).
    int UpdateCash(int amount, int check);
    int UpdateGambling(float factor, int stake);
    std::shared_ptr<TVirodo_Player> GetPlayer() const;
    int AddHappiness(float delta);

    int CheckSponsorOffers(int stagesWon);
    int CheckAchievement(int n);
    int CheckRankAchievements();
    int CheckPersonalAchievements();

    int CheckMoneyGrant();
    int CheckGymStats();
    int DoEndSeasonSkillLoss();

    // Lifestyle points of an owned catalogue item.
    static int LifestylePoints(int itemId);
    // 1 in N per daily check for an exhausted player, by difficulty.
    static int InjuryOdds(int difficulty);
};

extern std::shared_ptr<TProfile> gMyProfile;
