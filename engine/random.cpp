#include "engine/random.h"

#include <cmath>

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
}

Pcg32::Pcg32(std::uint64_t seed, std::uint64_t stream) : increment_((stream << 1u) | 1u) {
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Pcg32::Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Pcg32::NextBelow(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Draws below 2^32 mod bound would make the low results more likely; throw them back.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(static_cast<std::int64_t>(low) + generator_.NextBelow(span));
}

float Random::Value() {
    // 24 bits: every value is exact in a float, and both 0 and 1 can come up.
    constexpr float kTop = static_cast<float>((1u << 24) - 1u);
    return static_cast<float>(generator_.Next() >> 8) / kTop;
}

float Random::Range(float low, float high) {
    if (!(high > low)) return low;
    const float v = low + (high - low) * Value();
    // Rounding may step a hair past the end.
    return v > high ? high : (v < low ? low : v);
}

}  // namespace engine
