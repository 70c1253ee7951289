/*
 * Reads and seeks over a borrowed byte range, copying out on each Read; any Write only marks the
 * stream bad.
 */
#include "platform/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace plat {

size_t TMemoryStream::Read(void* buffer, size_t count) {
    // Clamping pos_ to size_ first keeps the subtraction from wrapping, e.g. size 10, pos 7, count
    // 5 reads 3 bytes.
    size_t n = std::min(count, size_ - std::min(pos_, size_));
    if (n == 0) return 0;
    std::memcpy(buffer, data_ + pos_, n);
    pos_ += n;
    return n;
}

size_t TMemoryStream::Write(const void*, size_t) {
    good_ = false;   // read-only
    return 0;
}

void TMemoryStream::ReadLineBytes(std::string& line) {
    if (pos_ >= size_) return;
    bool ended = false;
    pos_ += ScanLineBytes(data_ + pos_, size_ - pos_, line, ended);
}

bool TMemoryStream::Seek(int64_t position) {
    if (position < 0 || static_cast<uint64_t>(position) > size_) return false;
    pos_ = static_cast<size_t>(position);
    return true;
}

}  // namespace plat
