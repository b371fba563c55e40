/*
 * Writes and reads dictionary files whose items are scrambled with a running key. The writer
 * gathers bytes in a 32 KB buffer and hands it to the file only when the next item would not fit
 * or at Finish. A failed write is remembered until Finish reports it. The reader takes the whole
 * file into memory and walks it with a position. Items must be written and read in the same
 * sequence, since every scrambled word moves the key on both sides.
 */
#include "store/ScrambledStream.h"

#include "ground/Error.h"

#include <cstring>
#include <fstream>

namespace kunimor {

namespace {
constexpr size_t kBufferSize = 32768;
}

// A file that cannot be created throws at once with the system's reason. Reserving the buffer here
// spares reallocations for items up to its size.
ScrambledWriter::ScrambledWriter(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw Error("Cannot create file " + path + ": " + std::strerror(errno));
    buffer_.reserve(kBufferSize);
}

ScrambledWriter::~ScrambledWriter() {
    if (file_) std::fclose(file_);
}

void ScrambledWriter::Flush() {
    // A short write is only recorded, so WriteRaw and WriteItem never throw; Finish turns it into
    // an Error.
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        failed_ = true;
    buffer_.clear();
}

void ScrambledWriter::WriteRaw(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Flushing before the item keeps each item whole in one buffer. With 32760 bytes buffered, a
    // 10-byte item first flushes them. An item over 32768 bytes still goes in whole and grows the
    // buffer.
    if (buffer_.size() + n > kBufferSize) Flush();
    buffer_.insert(buffer_.end(), p, p + n);
}

void ScrambledWriter::WriteItem(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    if (buffer_.size() + n > kBufferSize) Flush();
    size_t i = 0;
    // For a 5-byte item and key k, bytes 0–1 are XORed with k and bytes 2–3 with k+1. Byte 4 is
    // copied, and the key ends at k+2.
    for (; i + 1 < n; i += 2) {
        const uint16_t w = static_cast<uint16_t>((p[i] | p[i + 1] << 8) ^ key_);
        ++key_;
        buffer_.push_back(static_cast<unsigned char>(w & 0xFF));
        buffer_.push_back(static_cast<unsigned char>(w >> 8));
    }
    if (i < n) buffer_.push_back(p[i]);
}

void ScrambledWriter::WriteNumber(uint32_t value, size_t n) {
    unsigned char b[4];
    // Low byte first: value 0x0102 with n 2 gives the bytes 02 01, which are then scrambled as one
    // word.
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(value >> (8 * i));
    WriteItem(b, n);
}

void ScrambledWriter::Finish() {
    Flush();
    // fclose can still fail while writing out the C library's own buffer, so its result counts as
    // a write failure too.
    const bool closed = std::fclose(file_) == 0;
    // Cleared before any throw, so the destructor never closes the file a second time.
    file_ = nullptr;
    if (failed_ || !closed) throw Error("Cannot write file " + path_);
}

ScrambledReader::ScrambledReader(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw Error("Cannot open file " + path);
    // One read of the whole file: the dictionary's largest tables are megabytes.
    const std::streamoff size = in.tellg();
    if (size < 0) throw Error("Cannot read file " + path);
    size_ = static_cast<size_t>(size);
    data_ = std::make_unique_for_overwrite<unsigned char[]>(size_);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data_.get()), size) || in.gcount() != size)
        throw Error("Cannot read file " + path);
}

void ScrambledReader::FailShort() const {
    throw Error("Stream read error: unexpected end of file at offset " + std::to_string(size_));
}

void ScrambledReader::ReadRaw(void* out, size_t n) {
    Need(n);
    std::memcpy(out, data_.get() + pos_, n);
    pos_ += n;
}

void ScrambledReader::ReadItem(void* out, size_t n) {
    // Need throws before the key or the position moves, so a short file leaves the reader
    // unchanged.
    Need(n);
    auto* o = static_cast<unsigned char*>(out);
    const unsigned char* p = data_.get() + pos_;
    size_t i = 0;
    for (; i + 1 < n; i += 2) {
        const uint16_t w = NextWord(p + i);
        o[i] = static_cast<unsigned char>(w & 0xFF);
        o[i + 1] = static_cast<unsigned char>(w >> 8);
    }
    // An odd last byte is copied as it stands, as WriteItem left it, and moves no key.
    if (i < n) o[i] = p[i];
    pos_ += n;
}

}  // namespace kunimor
