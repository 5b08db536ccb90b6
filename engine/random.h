// The game's random numbers: one portable seeded generator with the game's range rules.
#pragma once

#include <cstdint>

namespace engine {

// PCG32 (XSH RR output on a 64-bit linear congruential state). Written out here rather than
// taken from <random>, whose distributions differ between standard libraries: the same seed must
// give the same draws on every machine.
class Pcg32 {
  public:
    Pcg32(std::uint64_t seed, std::uint64_t stream);
    std::uint32_t Next();
    // Uniform in [0, bound) without modulo bias; 0 for a bound of 0.
    std::uint32_t NextBelow(std::uint32_t bound);

  private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : generator_(seed, kStream) {}

    // Starts the draws over from `seed`.
    void InitState(std::uint64_t seed) { generator_ = Pcg32(seed, kStream); }

    // A whole number from [low, high); an empty range (high <= low) gives low and draws nothing.
    int Range(int low, int high);
    // A real number from [low, high], both ends included; high <= low gives low and draws nothing.
    float Range(float low, float high);
    // A real number from [0, 1], both ends included.
    float Value();
    std::uint32_t NextUInt() { return generator_.Next(); }

  private:
    static constexpr std::uint64_t kStream = 0x5851f42d4c957f2dULL;
    Pcg32 generator_;
};

}  // namespace engine
