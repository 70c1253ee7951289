#include "shell/StartupPaths.h"

#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "services/AppLog.h"
#include "services/Volumes.h"
#include "shell/ConfigFile.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "shell/SettingsFile.h"

std::string gAppName;

std::string DataRootFor(const std::string& executablePath) {
    const std::string path = plat::FixPath(executablePath);
    const size_t slash = path.rfind('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file + ".app/Contents/Resources/Data/";
}

std::string UserDataRootFor(const std::string& saveloc, const std::string& documents, const std::string& title) {
    size_t begin = 0;
    size_t end = saveloc.size();
    while (begin < end && static_cast<unsigned char>(saveloc[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(saveloc[end - 1]) <= 32) --end;
    std::string root = saveloc.substr(begin, end - begin);
    if (root.size() < 4) return documents + "/" + title + "/";
    // Files are put directly after the root, so it must end in a separator.
    if (root.back() != '/' && root.back() != '\\') root += '/';
    return root;
}

bool SetUpRootsAndSettings() {
    AppLogMode(0);
    SeedRnd(static_cast<int32_t>(plat::MilliSecs()));
    plat::SetAppTitle(CAPPTITLE);
    const std::string root = DataRootFor(plat::AppFile());
    gAppName = root.substr(0, root.find(".app/") + 4);
    gAppLoc = root;
    const std::string saveloc = LoadVariableStringKeepCase(gAppLoc + "Settings/Engine.ini", "saveloc");
    std::string documents = GetUserDocumentsDir();
    // Never the root of the file system: without a Documents folder the home folder serves.
    if (documents.empty()) documents = plat::DocumentsDir();
    gSaveLoc = UserDataRootFor(saveloc, documents, CAPPTITLE);
    gLogFallbackRoot = gSaveLoc;
    plat::CreateDir(gSaveLoc);
    plat::CreateDir(gSaveLoc + "Settings/");
    plat::CreateDir(gSaveLoc + "Save/");
    // A save or settings write cut off by a kill or a power cut leaves its temporary file behind.
    plat::RemoveStaleTempFiles(gSaveLoc + "Settings/");
    plat::RemoveStaleTempFiles(gSaveLoc + "Save/");
    const std::string settings = gSaveLoc + "Settings/Settings.ini";
    if (plat::FileType(settings) == plat::FILETYPE_FILE) return true;
    WriteNewIni();
    return plat::FileType(settings) == plat::FILETYPE_FILE;
}
