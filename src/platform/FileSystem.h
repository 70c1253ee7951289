#pragma once
// Files and folders. Paths may use "\" (folded to "/"). Names with "::" are never looked up on disk.
#include <string>
#include <vector>

namespace plat {

enum FileKind { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

std::string FixPath(const std::string& path);   // "\" -> "/"
int FileType(const std::string& path);
long long FileSize(const std::string& path);
bool CreateDir(const std::string& path, bool recurse = false);
std::vector<std::string> ReadDir(const std::string& path);   // names, sorted, without "." and ".."
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
std::string CurrentDir();
bool ChangeDir(const std::string& path);
// Writes the bytes to a temporary file in the same folder, flushes it, then renames it over the path:
// a failure leaves the old file as it was and errno tells why. Safe to call from any thread.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
// Deletes the temporary files WriteFileAtomic leaves in the folder when the process dies mid-write
// (".<name>.tmp-XXXXXX" files); nothing else. Returns how many went.
int RemoveStaleTempFiles(const std::string& folder);

}  // namespace plat
