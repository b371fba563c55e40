#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kunimor {

// Dictionary files hide their multi-byte items behind a running 16-bit key:
// each 16-bit little-endian word of an item is XORed with the key, which then
// grows by one; the odd last byte of an item stays as it is. Reader and writer
// must make the same sequence of item calls.
constexpr uint16_t kScrambleKey0 = 0x3D9A;

class ScrambledWriter {
public:
    explicit ScrambledWriter(const std::string& path);
    ~ScrambledWriter();
    ScrambledWriter(const ScrambledWriter&) = delete;
    ScrambledWriter& operator=(const ScrambledWriter&) = delete;

    void WriteRaw(const void* data, size_t n);    // outside the scrambled sequence
    void WriteItem(const void* data, size_t n);   // one scrambled item
    void WriteNumber(uint32_t value, size_t n);   // low n bytes as one item
    void Finish();                                // flushes; throws when the disk refused

private:
    void Flush();
    std::string path_;
    std::FILE* file_ = nullptr;
    std::vector<unsigned char> buffer_;
    uint16_t key_ = kScrambleKey0;
    bool failed_ = false;
};

class ScrambledReader {
public:
    // Reads the whole file; throws Error when it cannot be read.
    explicit ScrambledReader(const std::string& path);

    size_t Size() const { return size_; }
    size_t Position() const { return pos_; }
    size_t Left() const { return size_ - pos_; }

    void ReadRaw(void* out, size_t n);
    void ReadItem(void* out, size_t n);
    // n bytes (1 to 4) as one item, little-endian; all bytes 0xFF read as -1.
    // Inline: a dictionary load reads a few million of them.
    int64_t ReadNumber(size_t n) {
        Need(n);
        const unsigned char* p = data_.get() + pos_;
        pos_ += n;
        uint32_t v = 0, allOnes = 0;
        switch (n) {
        case 1: v = p[0]; allOnes = 0xFF; break;
        case 2: v = NextWord(p); allOnes = 0xFFFF; break;
        case 3: v = NextWord(p) | uint32_t{p[2]} << 16; allOnes = 0xFFFFFF; break;
        default: v = NextWord(p); v |= uint32_t{NextWord(p + 2)} << 16; allOnes = 0xFFFFFFFF; break;
        }
        return v == allOnes ? -1 : static_cast<int64_t>(v);
    }
    unsigned char PeekByte() {  // the next single-byte item, not consumed
        Need(1);
        return data_[pos_];
    }

private:
    void Need(size_t n) const {
        if (n > Left()) FailShort();
    }
    [[noreturn]] void FailShort() const;
    // The 16-bit word at p, unscrambled; the key moves on.
    uint16_t NextWord(const unsigned char* p) { return static_cast<uint16_t>((p[0] | p[1] << 8) ^ key_++); }

    std::unique_ptr<unsigned char[]> data_;
    size_t size_ = 0;
    size_t pos_ = 0;
    uint16_t key_ = kScrambleKey0;
};

}  // namespace kunimor
