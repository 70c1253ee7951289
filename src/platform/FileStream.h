#pragma once
// A stream over a file on disk. Reads go through a buffer of its own, so line readers that take a byte at a
// time cost no library call per byte; Pos, Seek and Eof see the position the caller has reached.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/Stream.h"

namespace plat {

class TFileStream : public TStream {
public:
    // Opens the file (read, write or both); null when it cannot be opened or is a folder. A file opened only
    // for reading must be a regular file: a FIFO or a device gives null at once, never a wait.
    static std::shared_ptr<TFileStream> Open(const std::string& path, bool readable, bool writeable);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;
    int64_t Pos() const override;
    bool Seek(int64_t position) override;
    int64_t Size() const override;
    bool Eof() const override;
    bool Flush() override;
    bool Good() const override { return good_; }
    void ReadLineBytes(std::string& line) override;
    // Flushes and closes; false when anything written was lost. Later calls do nothing.
    bool Close();

private:
    TFileStream(FILE* file, bool readable, bool writeable) : file_(file), readable_(readable), writeable_(writeable) {}
    void SwitchTo(bool writing);
    // Reads the next block into the buffer; false at the end of the file.
    bool Refill();
    // Puts the file position back where the caller is and empties the buffer (before writes and far seeks).
    void DropReadBuffer();

    static constexpr size_t kBufferSize = 65536;

    FILE* file_;
    bool readable_;
    bool writeable_;
    bool good_ = true;
    int lastOp_ = 0;   // 1 read, 2 write: stdio needs a seek between the two
    std::unique_ptr<unsigned char[]> buffer_;
    int64_t bufferStart_ = 0;   // file offset of buffer_[0]
    size_t bufferPos_ = 0;      // next unread byte
    size_t bufferLen_ = 0;      // bytes held; the file position is bufferStart_ + bufferLen_
};

}  // namespace plat
