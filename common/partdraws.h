#pragma once
// The random draws of a tolerance simulation, reproducible to the last bit: SplitMix64 (a 64-bit
// counter scrambled by two multiplications), its top 53 bits as a fraction in [0, 1), and a part's
// value spread uniformly over plus or minus its tolerance. Written out here rather than taken from
// a standard library distribution, whose results may differ between libraries: the same case gives
// the same figures on every run and every machine.

#include <cstdint>

namespace partdraws {

// Every simulation starts from this seed.
constexpr std::uint64_t seed = 20021;

class SplitMix64 {
public:
    explicit constexpr SplitMix64(std::uint64_t seed) : state_(seed) {}
    constexpr std::uint64_t next()
    {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// u = (x >> 11) x 2^-53: every fraction a double holds exactly, 0 included, 1 never.
constexpr double unitFraction(std::uint64_t x) { return double(x >> 11) * 0x1.0p-53; }

// A part of value v with tolerance t (0.05 for 5 %), given the draw u: v (1 + t (2u - 1)).
constexpr double spread(double v, double t, double u) { return v * (1 + t * (2 * u - 1)); }

// The draws one after the other from the seed: each call takes the next number of the sequence.
class PartDraws {
public:
    constexpr PartDraws() = default;
    constexpr double next(double value, double tolerance)
    {
        return spread(value, tolerance, unitFraction(generator_.next()));
    }

private:
    SplitMix64 generator_{seed};
};

} // namespace partdraws
