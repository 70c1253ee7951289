#pragma once
// Byte streams over files and the embedded files ("incbin::" names), with line, integer and real helpers.
// Text files the game calls 8-bit are Latin-1 on disk: ReadLine/WriteLine convert to and from UTF-8.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {

class TStream {
public:
    virtual ~TStream() = default;
    virtual size_t Read(void* buffer, size_t count) = 0;
    virtual size_t Write(const void* buffer, size_t count) = 0;
    virtual int64_t Pos() const = 0;
    virtual bool Seek(int64_t position) = 0;
    virtual int64_t Size() const = 0;
    virtual bool Eof() const = 0;
    virtual bool Flush() { return true; }
    virtual bool Good() const { return true; }   // false after a failed write
    // Appends the bytes up to the next LF or NUL to line, leaving out CRs, and consumes the terminator (the
    // line readers below). Streams with their bytes at hand scan them in bulk instead of byte by byte.
    virtual void ReadLineBytes(std::string& line);
};

using StreamPtr = std::shared_ptr<TStream>;

// "proto::rest" names go to the registered opener of the protocol (case-insensitive word); never the disk.
StreamPtr OpenStream(const std::string& path, bool readable, bool writeable);
StreamPtr ReadStream(const std::string& path);
StreamPtr WriteStream(const std::string& path);   // creates or truncates
StreamPtr MemoryStream(const unsigned char* data, size_t size);  // read-only view, no copy

// Openers of "proto::rest" names, by protocol word (stored lower case). "incbin" is there from the start.
using StreamOpener = std::function<StreamPtr(const std::string& rest, bool readable, bool writeable)>;
void RegisterStreamProtocol(const std::string& protocol, StreamOpener opener);

int ReadByte(TStream& s);
int ReadShort(TStream& s);
int32_t ReadInt(TStream& s);       // little-endian
float ReadFloat(TStream& s);       // little-endian IEEE
std::string ReadString(TStream& s, size_t length);
void WriteByte(TStream& s, int value);
void WriteInt(TStream& s, int32_t value);
void WriteFloat(TStream& s, float value);

// A line ends at LF, a zero byte or the end; CRs are dropped. Latin-1 bytes come back as UTF-8.
std::string ReadLine(TStream& s);
std::string ReadLineUTF8(TStream& s);   // bytes as they stand (help texts are UTF-8)
// Writes the text and "\r\n"; UTF-8 goes out as Latin-1 (characters it cannot hold become '?').
void WriteLine(TStream& s, const std::string& text);
void WriteLineUTF8(TStream& s, const std::string& text);

std::string Latin1ToUtf8(const std::string& bytes);
std::string Utf8ToLatin1(const std::string& text);
// The same conversions appending to out.
void AppendLatin1AsUtf8(std::string& out, const char* bytes, size_t size);
void AppendUtf8AsLatin1(std::string& out, const char* text, size_t size);

// The bulk scan behind ReadLineBytes: appends the bytes of data before the first LF or NUL to line (CRs left
// out). Returns how many bytes it used, the terminator included; ended tells whether it met one.
size_t ScanLineBytes(const unsigned char* data, size_t size, std::string& line, bool& ended);

// Whole-file helpers.
bool LoadBytes(const std::string& path, std::string& out);
// The same for a file that can hold at most maxBytes: a longer one is refused (false, out empty) without
// reading more than that.
bool LoadBytes(const std::string& path, std::string& out, size_t maxBytes);

}  // namespace plat
