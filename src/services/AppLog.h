#pragma once
// The program-wide diagnostic log: off unless switched on; each line goes to a file beside the executable
// (or the user data root when that folder is not writable), to standard output and to an optional callback.
#include <cstdio>
#include <string>

// Flag bits of AppLog.
enum : int {
    APPLOG_ERROR = 1,      // "Error: " in front; a bit-4 alert is marked serious
    APPLOG_NOLINEEND = 2,  // no "\r\n" after the text
    APPLOG_ALERT = 4,      // the bare text is also shown in a system alert
};

using AppLogCallback = void (*)(const std::string& line);

extern int gLogMode;                  // 0 off, anything else on
extern std::FILE* gLogStream;         // opened by the first line written while on
extern AppLogCallback gLogCallback;   // may be null
extern std::string gLogFallbackRoot;  // the user data root (ends in "/"), set by start-up with it; may be empty

void applog_Init();
void AppLog(const std::string& text, int flags = 0);
void AppLogMode(int mode, AppLogCallback callback = nullptr);
// For steps that run before the log can be switched on (start-up's tuning and language table): written
// at once while the log is on, else kept (the first 200) and written when it is next switched on.
void AppLogKept(const std::string& text);

// The log file's name for an executable path: the path without the extension of its last component, + ".log".
std::string AppLogFileName(const std::string& executablePath);
// Creates (or empties) the log file at the path; where that fails, the same name in fallbackRoot (ends in "/";
// empty for none). Null when neither can be created. Only a regular file with one link is ever emptied: a
// link, a FIFO or a device at the name is left alone (and never waited on).
std::FILE* AppLogOpenFile(const std::string& logPath, const std::string& fallbackRoot);
