/*
 * Wraps a pointer and a length as a TStream: reads advance pos_ through the bytes, Seek may land
 * anywhere from 0 to the size inclusive, and any write clears good_.
 */
#pragma once
// A read-only stream over bytes held elsewhere (the embedded files); nothing is copied.
#include "platform/Stream.h"

namespace plat {

class TMemoryStream : public TStream {
public:
    TMemoryStream(const unsigned char* data, size_t size) : data_(data), size_(size) {}

    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;
    int64_t Pos() const override { return static_cast<int64_t>(pos_); }
    bool Seek(int64_t position) override;
    int64_t Size() const override { return static_cast<int64_t>(size_); }
    bool Eof() const override { return pos_ >= size_; }
    bool Good() const override { return good_; }
    void ReadLineBytes(std::string& line) override;

private:
    // Borrowed, not owned: the bytes must outlive the stream.
    const unsigned char* data_;
    size_t size_;
    size_t pos_ = 0;
    bool good_ = true;
};

}  // namespace plat
