#pragma once
// A growable in-memory stream: a career save is built here whole before it goes to disk in one atomic
// write, and a save read from disk is parsed from here.
#include <string>
#include <utility>

#include "platform/Stream.h"

class TSaveBuffer : public plat::TStream {
public:
    TSaveBuffer() = default;
    explicit TSaveBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;
    int64_t Pos() const override { return static_cast<int64_t>(pos_); }
    bool Seek(int64_t position) override;
    int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
    bool Eof() const override { return pos_ >= bytes_.size(); }
    void ReadLineBytes(std::string& line) override;

    const std::string& Bytes() const { return bytes_; }
    std::string TakeBytes() {
        pos_ = 0;
        return std::exchange(bytes_, std::string());
    }

private:
    std::string bytes_;
    size_t pos_ = 0;
};
