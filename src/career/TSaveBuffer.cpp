/*
 * Reads and writes an in-memory byte string through the stream interface, with one cursor shared
 * by reads, writes and line scans; a write at the end appends and a write inside overwrites.
 */
#include "career/TSaveBuffer.h"

#include <algorithm>
#include <cstring>

size_t TSaveBuffer::Read(void* buffer, size_t count) {
    // A cursor at or past the end leaves 0 bytes, so nothing is copied and 0 is returned.
    const size_t n = std::min(count, bytes_.size() - std::min(pos_, bytes_.size()));
    if (n > 0) std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
}

size_t TSaveBuffer::Write(const void* buffer, size_t count) {
    if (count == 0) return 0;
    if (pos_ == bytes_.size()) {
        bytes_.append(static_cast<const char*>(buffer), count);
        pos_ += count;
        return count;
    }
    // Seek may leave the cursor past the end; the gap is filled with zero bytes before writing.
    if (pos_ > bytes_.size()) bytes_.resize(pos_, '\0');
    const size_t overlap = std::min(count, bytes_.size() - pos_);
    bytes_.replace(pos_, overlap, static_cast<const char*>(buffer), count);
    pos_ += count;
    return count;
}

void TSaveBuffer::ReadLineBytes(std::string& line) {
    if (pos_ >= bytes_.size()) return;
    bool ended = false;
    pos_ += plat::ScanLineBytes(reinterpret_cast<const unsigned char*>(bytes_.data()) + pos_, bytes_.size() - pos_,
                                line, ended);
}

bool TSaveBuffer::Seek(int64_t position) {
    if (position < 0) return false;
    pos_ = static_cast<size_t>(position);
    return true;
}
