#pragma once
// The statistics of the file system that holds one path.
#include <cstdint>
#include <memory>
#include <string>

class TVolSpace {
public:
    std::string vol;            // the path queried
    bool valid = false;         // the last successful query's figures are held
    int64_t blockSize = 0;
    int64_t blocks = 0;
    int64_t blocksAvail = 0;    // blocks available to an unprivileged user

    // Null when the path cannot be queried.
    static std::shared_ptr<TVolSpace> GetDiskSpace(const std::string& path);
    bool refresh();             // queries vol again; keeps the old figures on failure
    int64_t size() const;
    int64_t free() const;
};
