#include "shell/TCipher.h"

#include <utility>

#include "platform/Stream.h"
#include "platform/System.h"
#include "services/Random.h"

std::shared_ptr<TCipher> gSaveCipher;

std::shared_ptr<TCipher> TCipher::Create(int32_t seed) {
    SeedRnd(seed);
    auto cipher = std::make_shared<TCipher>();
    cipher->enc = KnuthShuffle(256);
    cipher->dec.assign(256, 0);
    for (int i = 0; i < 256; ++i) cipher->dec[static_cast<size_t>(cipher->enc[static_cast<size_t>(i)])] = i;
    // The rest of the run must not repeat the fixed sequence.
    SeedRnd(static_cast<int32_t>(plat::MilliSecs()));
    return cipher;
}

std::vector<int32_t> TCipher::KnuthShuffle(int n) {
    std::vector<int32_t> a(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) a[static_cast<size_t>(i)] = i;
    for (int i = 0; i <= n - 2; ++i) {
        const int j = Rand(i, n - 1);
        std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
    }
    return a;
}

namespace {

void MapBytes(std::string& bytes, const std::vector<int32_t>& table) {
    if (table.size() != 256) return;
    for (char& c : bytes) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
}

// Works on the Latin-1 form of the text: the same codes the line writer puts on disk. Save lines pass here
// one by one, so the conversions reuse one buffer and write straight into the result.
std::string MapCodes(const std::string& text, const std::vector<int32_t>& table) {
    if (table.size() != 256) return text;
    thread_local std::string bytes;
    bytes.clear();
    plat::AppendUtf8AsLatin1(bytes, text.data(), text.size());
    MapBytes(bytes, table);
    std::string out;
    plat::AppendLatin1AsUtf8(out, bytes.data(), bytes.size());
    return out;
}

}  // namespace

std::string TCipher::Encrypt(const std::string& text) const {
    return MapCodes(text, enc);
}

std::string TCipher::Decrypt(const std::string& text) const {
    return MapCodes(text, dec);
}

void TCipher::EncryptBytes(std::string& bytes) const {
    MapBytes(bytes, enc);
}

void TCipher::DecryptBytes(std::string& bytes) const {
    MapBytes(bytes, dec);
}
