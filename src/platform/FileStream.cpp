#include "platform/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace plat {

namespace {

// Opens a file for reading only when it is a regular file (a link to one included). The open never waits:
// a FIFO without a writer would block it for ever, and a device such as /dev/zero never ends.
FILE* OpenRegularForReading(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    // Regular files never block; the flag goes so that reads behave as ordinary ones.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* f = ::fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

}  // namespace

std::shared_ptr<TFileStream> TFileStream::Open(const std::string& path, bool readable, bool writeable) {
    if (!readable && !writeable) return nullptr;
    FILE* f = nullptr;
    if (readable && writeable) {
        f = std::fopen(path.c_str(), "r+b");
        if (!f && errno == ENOENT) f = std::fopen(path.c_str(), "w+b");
    } else if (readable) {
        f = OpenRegularForReading(path);
    } else {
        f = std::fopen(path.c_str(), "wb");
    }
    if (!f) return nullptr;
    struct stat st {};
    if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    return std::shared_ptr<TFileStream>(new TFileStream(f, readable, writeable));
}

TFileStream::~TFileStream() {
    Close();
}

bool TFileStream::Close() {
    if (!file_) return good_;
    if (std::fflush(file_) != 0) good_ = false;
    if (std::fclose(file_) != 0 && writeable_) good_ = false;
    file_ = nullptr;
    return good_;
}

void TFileStream::SwitchTo(bool writing) {
    int op = writing ? 2 : 1;
    if (lastOp_ != 0 && lastOp_ != op) std::fseek(file_, 0, SEEK_CUR);
    lastOp_ = op;
}

bool TFileStream::Refill() {
    SwitchTo(false);
    // Only the bytes fread fills are ever read: the buffer needs no zeroing.
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<unsigned char[]>(kBufferSize);
    const off_t start = ftello(file_);
    // Another writer may have added to the file since the last read reached its end.
    std::clearerr(file_);
    bufferPos_ = 0;
    bufferLen_ = std::fread(buffer_.get(), 1, kBufferSize, file_);
    bufferStart_ = start < 0 ? 0 : static_cast<int64_t>(start);   // a pipe has no position
    return bufferLen_ > 0;
}

void TFileStream::DropReadBuffer() {
    if (bufferLen_ == 0) return;
    if (bufferPos_ < bufferLen_) {
        fseeko(file_, static_cast<off_t>(bufferStart_ + static_cast<int64_t>(bufferPos_)), SEEK_SET);
        lastOp_ = 0;
    }
    bufferPos_ = bufferLen_ = 0;
}

size_t TFileStream::Read(void* buffer, size_t count) {
    if (!file_ || !readable_ || count == 0) return 0;
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < count) {
        if (bufferPos_ == bufferLen_) {
            // Large reads skip the buffer once it is empty.
            if (count - done >= kBufferSize) {
                DropReadBuffer();
                SwitchTo(false);
                return done + std::fread(out + done, 1, count - done, file_);
            }
            if (!Refill()) break;
        }
        const size_t n = std::min(count - done, bufferLen_ - bufferPos_);
        std::memcpy(out + done, buffer_.get() + bufferPos_, n);
        bufferPos_ += n;
        done += n;
    }
    return done;
}

void TFileStream::ReadLineBytes(std::string& line) {
    if (!file_ || !readable_) return;
    for (;;) {
        if (bufferPos_ == bufferLen_ && !Refill()) return;
        bool ended = false;
        bufferPos_ += ScanLineBytes(buffer_.get() + bufferPos_, bufferLen_ - bufferPos_, line, ended);
        if (ended) return;
    }
}

size_t TFileStream::Write(const void* buffer, size_t count) {
    if (!file_ || !writeable_) {
        good_ = false;
        return 0;
    }
    if (count == 0) return 0;
    DropReadBuffer();
    SwitchTo(true);
    size_t n = std::fwrite(buffer, 1, count, file_);
    if (n != count) good_ = false;
    return n;
}

int64_t TFileStream::Pos() const {
    if (!file_) return 0;
    if (bufferLen_ > 0) return bufferStart_ + static_cast<int64_t>(bufferPos_);
    return static_cast<int64_t>(ftello(file_));
}

bool TFileStream::Seek(int64_t position) {
    if (!file_ || position < 0) return false;
    if (bufferLen_ > 0 && position >= bufferStart_ && position <= bufferStart_ + static_cast<int64_t>(bufferLen_)) {
        bufferPos_ = static_cast<size_t>(position - bufferStart_);
        return true;
    }
    bufferPos_ = bufferLen_ = 0;
    lastOp_ = 0;
    return fseeko(file_, static_cast<off_t>(position), SEEK_SET) == 0;
}

int64_t TFileStream::Size() const {
    if (!file_) return 0;
    if (writeable_) std::fflush(file_);
    struct stat st {};
    if (fstat(fileno(file_), &st) != 0) return 0;
    return static_cast<int64_t>(st.st_size);
}

bool TFileStream::Eof() const {
    if (!file_) return true;
    if (bufferPos_ < bufferLen_) return false;   // unread bytes are at hand
    return Pos() >= Size();
}

bool TFileStream::Flush() {
    if (!file_) return good_;
    if (std::fflush(file_) != 0) good_ = false;
    return good_;
}

}  // namespace plat
