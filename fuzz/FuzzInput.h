#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

namespace edgewise::fuzz {

// Takes values from the fuzzer's bytes front to back; once they run out, from a generator seeded
// by them, so that a short input still describes a whole picture and every input stays reproducible.
class FuzzInput {
public:
    explicit FuzzInput(std::span<const std::uint8_t> bytes) : bytes_(bytes), random_(Seed(bytes)) {}

    std::uint8_t byte() {
        if (at_ < bytes_.size()) {
            return bytes_[at_++];
        }
        return static_cast<std::uint8_t>(random_());
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::uint32_t u32() {
        return static_cast<std::uint32_t>(u16()) | static_cast<std::uint32_t>(u16()) << 16;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    bool flag() { return (byte() & 1) != 0; }
    // 0 .. count - 1; count > 0.
    std::uint32_t below(std::uint32_t count) { return (count <= 256 ? byte() : u32()) % count; }
    bool exhausted() const { return at_ >= bytes_.size(); }

private:
    static std::uint32_t Seed(std::span<const std::uint8_t> bytes) {
        std::uint32_t hash = 2166136261u; // FNV-1a
        for (const std::uint8_t b : bytes) {
            hash = (hash ^ b) * 16777619u;
        }
        return hash;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::minstd_rand random_;
};

// Ends the run with a message libFuzzer keeps with the input; a fuzz target's oracle failed.
[[noreturn]] void Fail(const char* what);
inline void Require(bool condition, const char* what) {
    if (!condition) {
        Fail(what);
    }
}

} // namespace edgewise::fuzz
