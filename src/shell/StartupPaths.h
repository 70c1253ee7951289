#pragma once
// The first steps of start-up: log off, random seed, title, the data root and the user data root with its
// folders, and a settings file in it.
#include <string>

inline constexpr const char* CAPPTITLE = "Corvanta Virodo";

extern std::string gAppName;   // executable file name + ".app"

// "<file name of the executable>.app/Contents/Resources/Data/"; "\" counts as "/".
std::string DataRootFor(const std::string& executablePath);
// The configured root (trimmed; case kept; a final "/" added) when it holds 4 characters or more, else
// documents + "/" + title + "/".
std::string UserDataRootFor(const std::string& saveloc, const std::string& documents, const std::string& title);
// Runs the steps; false when no settings file exists afterwards (the caller alerts and ends).
bool SetUpRootsAndSettings();
