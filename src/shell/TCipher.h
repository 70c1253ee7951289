#pragma once
// The save-line scrambler: a fixed byte substitution built from a seeded shuffle, the same in every run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCipher {
public:
    std::vector<int32_t> enc;   // code c becomes enc[c]
    std::vector<int32_t> dec;   // inverse of enc

    // Seeds the shared generator, shuffles, builds the inverse, then re-seeds the generator from the clock.
    static std::shared_ptr<TCipher> Create(int32_t seed);
    // A random permutation of 0..n-1 drawn from the shared generator.
    static std::vector<int32_t> KnuthShuffle(int n);

    // Map every character (code 0..255; UTF-8 inside) through the table; higher codes become '?' first.
    std::string Encrypt(const std::string& text) const;
    std::string Decrypt(const std::string& text) const;
    // The same substitution on Latin-1 bytes in place: the form a save line has on disk.
    void EncryptBytes(std::string& bytes) const;
    void DecryptBytes(std::string& bytes) const;
};

// The seed of the program's save files; never change it, or existing saves no longer read. It is chosen
// so that no character a save line can hold (32..126, 160..255) scrambles to 0, 10 or 13, which end a line.
constexpr int32_t CSAVECIPHERSEED = 23;
extern std::shared_ptr<TCipher> gSaveCipher;
