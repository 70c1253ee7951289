#include "platform/Stream.h"

#include <cstring>
#include <map>
#include <mutex>

#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Incbin.h"
#include "platform/MemoryStream.h"

namespace plat {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

struct OpenerRegistry {
    std::mutex lock;
    std::map<std::string, StreamOpener> openers;
    OpenerRegistry() { openers["incbin"] = OpenIncbinStream; }
};

OpenerRegistry& Openers() {
    static OpenerRegistry registry;
    return registry;
}

// Reads up to the line end; the terminator (LF or NUL) is consumed, CRs are dropped.
std::string ReadRawLine(TStream& s) {
    std::string line;
    unsigned char c = 0;
    while (s.Read(&c, 1) == 1) {
        if (c == '\n' || c == 0) break;
        if (c == '\r') continue;
        line.push_back(static_cast<char>(c));
    }
    return line;
}

void PutUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

void RegisterStreamProtocol(const std::string& protocol, StreamOpener opener) {
    OpenerRegistry& r = Openers();
    std::lock_guard<std::mutex> guard(r.lock);
    r.openers[Lower(protocol)] = std::move(opener);
}

StreamPtr OpenStream(const std::string& path, bool readable, bool writeable) {
    size_t sep = path.find("::");
    if (sep != std::string::npos) {
        std::string protocol = Lower(path.substr(0, sep));
        StreamOpener opener;
        {
            OpenerRegistry& r = Openers();
            std::lock_guard<std::mutex> guard(r.lock);
            auto it = r.openers.find(protocol);
            if (it == r.openers.end()) return nullptr;
            opener = it->second;
        }
        return opener(path.substr(sep + 2), readable, writeable);
    }
    if (path.empty()) return nullptr;
    return TFileStream::Open(FixPath(path), readable, writeable);
}

StreamPtr ReadStream(const std::string& path) {
    return OpenStream(path, true, false);
}

StreamPtr WriteStream(const std::string& path) {
    return OpenStream(path, false, true);
}

StreamPtr MemoryStream(const unsigned char* data, size_t size) {
    return std::make_shared<TMemoryStream>(data, size);
}

int ReadByte(TStream& s) {
    unsigned char b = 0;
    s.Read(&b, 1);
    return b;
}

int ReadShort(TStream& s) {
    unsigned char b[2] = {0, 0};
    s.Read(b, 2);
    return b[0] | (b[1] << 8);
}

int32_t ReadInt(TStream& s) {
    unsigned char b[4] = {0, 0, 0, 0};
    s.Read(b, 4);
    uint32_t v = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    return static_cast<int32_t>(v);
}

float ReadFloat(TStream& s) {
    int32_t bits = ReadInt(s);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::string ReadString(TStream& s, size_t length) {
    std::string out(length, '\0');
    size_t n = length ? s.Read(out.data(), length) : 0;
    out.resize(n);
    return out;
}

void WriteByte(TStream& s, int value) {
    unsigned char b = static_cast<unsigned char>(value);
    s.Write(&b, 1);
}

void WriteInt(TStream& s, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    s.Write(b, 4);
}

void WriteFloat(TStream& s, float value) {
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteInt(s, bits);
}

std::string ReadLine(TStream& s) {
    return Latin1ToUtf8(ReadRawLine(s));
}

std::string ReadLineUTF8(TStream& s) {
    return ReadRawLine(s);
}

void WriteLine(TStream& s, const std::string& text) {
    std::string bytes = Utf8ToLatin1(text);
    bytes += "\r\n";
    s.Write(bytes.data(), bytes.size());
}

void WriteLineUTF8(TStream& s, const std::string& text) {
    std::string bytes = text + "\r\n";
    s.Write(bytes.data(), bytes.size());
}

std::string Latin1ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) PutUtf8(out, c);
    return out;
}

std::string Utf8ToLatin1(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = p[i];
        int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool valid = len > 0 && i + len <= n;
        unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (int k = 1; valid && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) valid = false;
            else cp = (cp << 6) | (p[i + k] & 0x3Fu);
        }
        if (valid && len > 1) {
            static const unsigned kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < kMin[len]) valid = false;   // overlong form
        }
        if (!valid) {
            // Not UTF-8: the byte is most likely Latin-1 already, keep it.
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
        i += static_cast<size_t>(len);
    }
    return out;
}

bool LoadBytes(const std::string& path, std::string& out) {
    out.clear();
    StreamPtr s = ReadStream(path);
    if (!s) return false;
    int64_t size = s->Size();
    if (size > 0) out.reserve(static_cast<size_t>(size));
    char buf[65536];
    size_t n;
    while ((n = s->Read(buf, sizeof buf)) > 0) out.append(buf, n);
    return true;
}

}  // namespace plat
