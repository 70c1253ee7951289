/*
 * Opens streams by name and supplies the byte, line and text-encoding helpers that game code reads
 * and writes with. A name containing "::" is routed by its lower-cased protocol word to an opener
 * kept in a mutex-guarded registry, which is built on first use with "incbin" already in it. Any
 * other non-empty name goes to the disk through FixPath. Numbers travel little-endian, written
 * lines end in CRLF, and 8-bit text is converted between Latin-1 on disk and UTF-8 in memory.
 */
#include "platform/Stream.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Incbin.h"
#include "platform/MemoryStream.h"

namespace plat {

namespace {

// ASCII-only lowering, so protocol words compare the same whatever the locale.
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

// A function-local static, so the registry and its incbin entry exist before any static
// initializer registers or opens a protocol.
OpenerRegistry& Openers() {
    static OpenerRegistry registry;
    return registry;
}

}  // namespace

// The byte-at-a-time fallback stops at end of stream or after consuming LF or NUL, so a last line
// without a terminator still comes back.
void TStream::ReadLineBytes(std::string& line) {
    unsigned char c = 0;
    while (Read(&c, 1) == 1) {
        if (c == '\n' || c == 0) break;
        if (c == '\r') continue;
        line.push_back(static_cast<char>(c));
    }
}

size_t ScanLineBytes(const unsigned char* data, size_t size, std::string& line, bool& ended) {
    size_t end = size;
    if (const void* lf = std::memchr(data, '\n', size)) end = static_cast<size_t>(static_cast<const unsigned char*>(lf) - data);
    // NUL is searched only before the LF, so whichever terminator comes first wins.
    if (const void* nul = std::memchr(data, 0, end)) end = static_cast<size_t>(static_cast<const unsigned char*>(nul) - data);
    ended = end < size;
    const unsigned char* p = data;
    const unsigned char* const stop = data + end;
    while (p < stop) {
        const auto* cr = static_cast<const unsigned char*>(std::memchr(p, '\r', static_cast<size_t>(stop - p)));
        const unsigned char* q = cr ? cr : stop;
        line.append(reinterpret_cast<const char*>(p), static_cast<size_t>(q - p));
        // Each CR is skipped by resuming just past it; the runs between CRs are appended whole.
        p = cr ? q + 1 : stop;
    }
    // Example: data "ab\r\ncd" gives line "ab", sets ended and returns 4 (the LF included),
    // leaving "cd" for the next call.
    return ended ? end + 1 : size;
}

void RegisterStreamProtocol(const std::string& protocol, StreamOpener opener) {
    OpenerRegistry& r = Openers();
    std::lock_guard<std::mutex> guard(r.lock);
    // Registering the same word again replaces the earlier opener, incbin included.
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
            // An unknown protocol fails rather than falling back to a file of that name.
            if (it == r.openers.end()) return nullptr;
            opener = it->second;
        }
        // Only the part after "::" reaches the opener: "incbin::a/b.txt" passes "a/b.txt".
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

// A short read leaves the zero-filled buffer, so past the end these readers yield 0 instead of
// failing.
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
    // The bytes are assembled as uint32_t, so shifting a byte into bit 31 cannot overflow a signed
    // int.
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
    // At end of stream n can fall short of length; the string is cut to what was read.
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
    std::string raw;
    s.ReadLineBytes(raw);
    std::string line;
    AppendLatin1AsUtf8(line, raw.data(), raw.size());
    return line;
}

std::string ReadLineUTF8(TStream& s) {
    std::string line;
    s.ReadLineBytes(line);
    return line;
}

void WriteLine(TStream& s, const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + 2);
    AppendUtf8AsLatin1(bytes, text.data(), text.size());
    bytes += "\r\n";
    s.Write(bytes.data(), bytes.size());
}

void WriteLineUTF8(TStream& s, const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + 2);
    bytes += text;
    bytes += "\r\n";
    s.Write(bytes.data(), bytes.size());
}

std::string Latin1ToUtf8(const std::string& bytes) {
    std::string out;
    AppendLatin1AsUtf8(out, bytes.data(), bytes.size());
    return out;
}

std::string Utf8ToLatin1(const std::string& text) {
    std::string out;
    AppendUtf8AsLatin1(out, text.data(), text.size());
    return out;
}

void AppendLatin1AsUtf8(std::string& out, const char* bytes, size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    size_t high = 0;
    // Each byte with its top bit set grows to two UTF-8 bytes, so the output is sized once up
    // front; all-ASCII input is copied straight through.
    for (size_t i = 0; i < size; ++i) high += p[i] >> 7;
    const size_t at = out.size();
    out.resize(at + size + high);
    if (high == 0) {
        std::memcpy(out.data() + at, bytes, size);
        return;
    }
    auto* o = reinterpret_cast<unsigned char*>(out.data() + at);
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = p[i];
        // E.g. 0xE9 becomes C3 A9: lead 0xC0|3, trailer 0x80|0x29.
        if (c < 0x80) {
            *o++ = c;
        } else {
            *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
    }
}

void AppendUtf8AsLatin1(std::string& out, const char* text, size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const size_t at = out.size();
    out.resize(at + size);   // never longer than the UTF-8
    auto* const begin = reinterpret_cast<unsigned char*>(out.data() + at);
    unsigned char* o = begin;
    const size_t n = size;
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            *o++ = c;
            ++i;
            continue;
        }
        // Latin-1's upper half: two bytes, lead C2 or C3.
        if ((c & 0xFE) == 0xC2 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            *o++ = static_cast<unsigned char>(((c & 0x03u) << 6) | (p[i + 1] & 0x3Fu));
            i += 2;
            continue;
        }
        // Other leads are decoded by their length; continuation bytes and F8..FF get length 0, and
        // a sequence running past size counts as invalid.
        const int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool valid = len > 0 && i + static_cast<size_t>(len) <= n;
        unsigned cp = len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        for (int k = 1; valid && k < len; ++k) {
            if ((p[i + static_cast<size_t>(k)] & 0xC0) != 0x80) valid = false;
            else cp = (cp << 6) | (p[i + static_cast<size_t>(k)] & 0x3Fu);
        }
        if (valid) {
            // The smallest code point each length may encode: C0 80 decodes to 0, below 0x80, and
            // is refused.
            static const unsigned kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < kMin[len]) valid = false;   // overlong form
        }
        if (!valid) {
            // Not UTF-8: the byte is most likely Latin-1 already, keep it.
            *o++ = c;
            ++i;
            continue;
        }
        *o++ = cp <= 0xFF ? static_cast<unsigned char>(cp) : static_cast<unsigned char>('?');
        // The whole sequence is consumed whether it became one Latin-1 byte or '?', so E2 82 AC
        // leaves a single '?'.
        i += static_cast<size_t>(len);
    }
    out.resize(at + static_cast<size_t>(o - begin));
}

bool LoadBytes(const std::string& path, std::string& out) {
    return LoadBytes(path, out, SIZE_MAX);
}

bool LoadBytes(const std::string& path, std::string& out, size_t maxBytes) {
    out.clear();
    StreamPtr s = ReadStream(path);
    if (!s) return false;
    const int64_t size = s->Size();
    // A known size over the cap fails before any read; a size of 0 or less skips this test and
    // relies on the one in the loop.
    if (size > 0 && static_cast<uint64_t>(size) > maxBytes) return false;
    if (size > 0) out.reserve(static_cast<size_t>(size));
    char buf[65536];
    size_t n;
    // The cap test subtracts from maxBytes rather than adding to out.size(); since out never
    // exceeds maxBytes, it cannot wrap.
    while ((n = s->Read(buf, sizeof buf)) > 0) {
        // The file may have grown since its size was taken.
        if (n > maxBytes - out.size()) {
            out.clear();
            return false;
        }
        out.append(buf, n);
    }
    return true;
}

}  // namespace plat
