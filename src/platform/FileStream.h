#pragma once
// A stream over a file on disk.
#include <cstdio>
#include <string>

#include "platform/Stream.h"

namespace plat {

class TFileStream : public TStream {
public:
    // Opens the file (read, write or both); null when it cannot be opened or is a folder.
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
    // Flushes and closes; false when anything written was lost. Later calls do nothing.
    bool Close();

private:
    TFileStream(FILE* file, bool readable, bool writeable) : file_(file), readable_(readable), writeable_(writeable) {}
    void SwitchTo(bool writing);

    FILE* file_;
    bool readable_;
    bool writeable_;
    bool good_ = true;
    int lastOp_ = 0;   // 1 read, 2 write: stdio needs a seek between the two
};

}  // namespace plat
