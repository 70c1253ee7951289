#include "platform/FileStream.h"

#include <sys/stat.h>

#include <cerrno>

namespace plat {

std::shared_ptr<TFileStream> TFileStream::Open(const std::string& path, bool readable, bool writeable) {
    if (!readable && !writeable) return nullptr;
    FILE* f = nullptr;
    if (readable && writeable) {
        f = std::fopen(path.c_str(), "r+b");
        if (!f && errno == ENOENT) f = std::fopen(path.c_str(), "w+b");
    } else {
        f = std::fopen(path.c_str(), readable ? "rb" : "wb");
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

size_t TFileStream::Read(void* buffer, size_t count) {
    if (!file_ || !readable_ || count == 0) return 0;
    SwitchTo(false);
    return std::fread(buffer, 1, count, file_);
}

size_t TFileStream::Write(const void* buffer, size_t count) {
    if (!file_ || !writeable_) {
        good_ = false;
        return 0;
    }
    if (count == 0) return 0;
    SwitchTo(true);
    size_t n = std::fwrite(buffer, 1, count, file_);
    if (n != count) good_ = false;
    return n;
}

int64_t TFileStream::Pos() const {
    if (!file_) return 0;
    return static_cast<int64_t>(ftello(file_));
}

bool TFileStream::Seek(int64_t position) {
    if (!file_ || position < 0) return false;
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
    return Pos() >= Size();
}

bool TFileStream::Flush() {
    if (!file_) return good_;
    if (std::fflush(file_) != 0) good_ = false;
    return good_;
}

}  // namespace plat
