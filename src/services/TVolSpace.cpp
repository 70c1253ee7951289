/*
 * Wraps statvfs. GetDiskSpace queries a path once, refresh queries it again, and size and free
 * multiply block counts by the block size. Both give 0 until a query has succeeded.
 */
#include "services/TVolSpace.h"

#include <sys/statvfs.h>

namespace {

bool Query(const std::string& path, TVolSpace& space) {
    if (path.empty()) return false;
    struct statvfs st {};
    if (statvfs(path.c_str(), &st) != 0) return false;
    // f_frsize is the unit of the block counts; f_bsize stands in when it is zero.
    space.blockSize = static_cast<int64_t>(st.f_frsize ? st.f_frsize : st.f_bsize);
    space.blocks = static_cast<int64_t>(st.f_blocks);
    space.blocksAvail = static_cast<int64_t>(st.f_bavail);
    space.valid = true;
    return true;
}

}  // namespace

std::shared_ptr<TVolSpace> TVolSpace::GetDiskSpace(const std::string& path) {
    auto space = std::make_shared<TVolSpace>();
    space->vol = path;
    if (!Query(path, *space)) return nullptr;
    return space;
}

bool TVolSpace::refresh() {
    // The query goes into a temporary, so a failure leaves the held figures untouched.
    TVolSpace fresh;
    if (!Query(vol, fresh)) return false;
    blockSize = fresh.blockSize;
    blocks = fresh.blocks;
    blocksAvail = fresh.blocksAvail;
    valid = true;
    return true;
}

int64_t TVolSpace::size() const {
    return valid ? blockSize * blocks : 0;
}

int64_t TVolSpace::free() const {
    return valid ? blockSize * blocksAvail : 0;
}
