#pragma once
// One background writer that replaces files whole (as WriteFileAtomic does: temporary file, flush, rename)
// in the order they were queued, so a slow disk never holds up the caller. A write still waiting for its
// turn is dropped when a newer one for the same path is queued: only the newest bytes of a file matter.
// The writer runs only while there is work; once WaitForFileWrites returns no writer thread exists (a
// fork then starts clean). EndProgram and RestartProgram wait for it, so a queued write is never lost to a
// normal end.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct FailedWrite {
    uint64_t id = 0;       // the number QueueWriteFileAtomic returned
    std::string path;
    std::string tag;       // the caller's name for what was written
    int error = 0;         // errno of the failure, 0 when unknown
};

// Queues the bytes to replace the file; returns the write's number (increasing from 1).
uint64_t QueueWriteFileAtomic(const std::string& path, std::string bytes, const std::string& tag = std::string());
// Blocks until every queued write has landed or failed.
void WaitForFileWrites();
// True while a queued write has not finished.
bool FileWritesPending();
// The writes that failed since the last call, oldest first. Superseded writes are not failures.
std::vector<FailedWrite> TakeFailedFileWrites();

}  // namespace plat
