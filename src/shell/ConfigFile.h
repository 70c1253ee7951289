#pragma once
// Reads one value from a "key=value" configuration file per call. Keys match without regard to case as a
// prefix of a line, the last matching line wins, and numbers are always clamped to the caller's range.
// A path holding neither gAppLoc nor gSaveLoc is read from the data root. While a ConfigFileHold of the
// file lives, its bytes are read instead of the disk.
#include <string>

// The file a reader of path opens: path itself when it holds a root, else path under the data root.
std::string ConfigFilePath(const std::string& path);
// A number as the readers keep it: the float nearest, a larger one held to what a float holds (converting it
// as it stands is undefined).
float HeldToFloat(double read);
// The value of key clamped to min..max (max wins when min > max); 0 clamped when missing or unreadable.
float LoadVariable(const std::string& path, const std::string& key, float min, float max);
// The same, but a key the file lacks, a value that is not a finite number, or a file that cannot be read
// gives fallback (logged); *found, when given, tells whether the file supplied the value, and *asRead its
// value as written, before the range and a float's own limits held it.
float LoadVariableOr(const std::string& path, const std::string& key, float min, float max, float fallback,
                     bool* found = nullptr, double* asRead = nullptr);
// Whether the file a reader of path opens can be read.
bool ConfigFileReadable(const std::string& path);
// The lower-cased, untrimmed value text of key; empty when missing or unreadable.
std::string LoadVariableString(const std::string& path, const std::string& key);
// The same with the letter case of the value kept (folder names).
std::string LoadVariableStringKeepCase(const std::string& path, const std::string& key);
