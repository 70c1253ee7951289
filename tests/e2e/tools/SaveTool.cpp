// Writes and reads career saves for the end-to-end drives, through the program's own career and save code,
// in the user data root the program itself would use for the current HOME.
//   e2e_save_tool write <data dir> <save name> <cash> [stalls=<n>] [horse=<health>[:<f1-f2-f3-f4-f5>]]...
//       A new career as the new-player screen makes it, with that cash, saved whole. stalls= sets the
//       stable's stall count; each horse= makes the next horse of the roster not yet the player's the
//       player's own, with that health and form.
//   e2e_save_tool read <data dir> <save name> <key>...
//       Loads the save through the loader and prints, per key: "cash" and "stablesize" one number each;
//       "horses" one line per horse of the player: name, health (as "65.5", "90") and form ("1-2-3-4-5"),
//       separated by tabs.
// Exit status 0 on success, 1 when the save could not be written or loaded, 2 on a wrong command.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "minigames/stable/THorse.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/FileSystem.h"
#include "platform/System.h"
#include "services/Locale.h"
#include "services/Volumes.h"
#include "shell/ConfigFile.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/StartupPaths.h"
#include "shell/TCipher.h"
#include "shell/Tuning.h"

namespace {

int Usage() {
    std::cerr << "usage: e2e_save_tool write <data dir> <save name> <cash> [stalls=<n>] "
                 "[horse=<health>[:<f1-f2-f3-f4-f5>]]...\n"
                 "       e2e_save_tool read <data dir> <save name> cash|stablesize|horses...\n";
    return 2;
}

bool ToInt(const std::string& text, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return false;
    value = static_cast<int>(v);
    return true;
}

// The roots as the program sets them up at start (data root given, user data root from HOME).
void SetUpRoots(std::string data) {
    if (!data.empty() && data.back() != '/') data += '/';
    gAppLoc = data;
    std::string documents = GetUserDocumentsDir();
    if (documents.empty()) documents = plat::DocumentsDir();
    gSaveLoc = UserDataRootFor(LoadVariableStringKeepCase(gAppLoc + "Settings/Engine.ini", "saveloc"), documents,
                               CAPPTITLE);
    plat::CreateDir(gSaveLoc);
    plat::CreateDir(gSaveLoc + "Save/");
    gSaveCipher = TCipher::Create(CSAVECIPHERSEED);
    gEngineMode = 0;
    gDebugMode = 0;
    ReadTuningValues();
    locale_Init();
    LoadLocaleFile(gAppLoc + "Languages/Languages.kvt");
    SetCurrentLocale("en");
    // The stable keeps its block of the save once its screen is set up; the program does that at start.
    TScreen_Stable::RegisterSaveBlock();
}

// "health[:f1-f2-f3-f4-f5]" onto the next roster horse that is not the player's.
bool OwnHorse(const std::string& spec) {
    const size_t colon = spec.find(':');
    const float health = std::strtof(spec.substr(0, colon).c_str(), nullptr);
    std::array<int, 5> form{};
    if (colon != std::string::npos) {
        if (std::sscanf(spec.c_str() + colon + 1, "%d-%d-%d-%d-%d", &form[0], &form[1], &form[2], &form[3],
                        &form[4]) != 5) {
            return false;
        }
    }
    for (const THorsePtr& h : THorse::list) {
        if (h->m_Owned == 1) continue;
        h->m_Owned = 1;
        h->m_Health = health;
        if (colon != std::string::npos) h->m_Form = form;
        return true;
    }
    return false;
}

int Write(const std::string& save, int cash, const std::vector<std::string>& options) {
    gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, save);
    if (!gMyProfile || !gMyProfile->GetPlayer()) {
        std::cerr << "no new career could be made from the data\n";
        return 1;
    }
    TVirodo_Player::UpdateRanking();
    gMyProfile->cash = cash;
    for (const std::string& option : options) {
        int stalls = 0;
        bool applied = false;
        if (option.rfind("stalls=", 0) == 0 && ToInt(option.substr(7), stalls)) {
            gMyProfile->stablesize = stalls;
            applied = true;
        } else if (option.rfind("horse=", 0) == 0) {
            applied = OwnHorse(option.substr(6));
        }
        if (!applied) {
            std::cerr << "cannot apply " << option << "\n";
            return 2;
        }
    }
    if (gMyProfile->SaveProfile() != 0) {
        std::cerr << "the career was not saved: " << TProfile::SavePath(save) << "\n";
        return 1;
    }
    return 0;
}

int Read(const std::string& save, const std::vector<std::string>& keys) {
    gMyProfile = std::make_shared<TProfile>();
    if (!gMyProfile->TryLoadProfile(save)) {
        std::cerr << "the save did not load: " << TProfile::SavePath(save) << "\n";
        return 1;
    }
    for (const std::string& key : keys) {
        if (key == "cash") {
            std::cout << gMyProfile->cash << "\n";
        } else if (key == "stablesize") {
            std::cout << gMyProfile->stablesize << "\n";
        } else if (key == "horses") {
            for (const THorsePtr& h : THorse::list) {
                if (h->m_Owned != 1) continue;
                std::cout << h->m_Name << "\t" << h->m_Health << "\t" << h->GetStringForm() << "\n";
            }
        } else {
            std::cerr << "unknown key " << key << "\n";
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return Usage();
    const std::string command = argv[1];
    std::vector<std::string> rest(argv + 5, argv + argc);
    SetUpRoots(argv[2]);
    int result = 2;
    if (command == "write") {
        int cash = 0;
        if (!ToInt(argv[4], cash) || cash < 0) return Usage();
        result = Write(argv[3], cash, rest);
    } else if (command == "read") {
        rest.insert(rest.begin(), argv[4]);
        result = Read(argv[3], rest);
    } else {
        return Usage();
    }
    TProfile::WaitForSaves();
    gMyProfile.reset();
    THorse::list.clear();
    return result;
}
