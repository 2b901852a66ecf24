#pragma once

#include <cstdint>

namespace quarnel::analysis {

// The pseudo-random generator xoshiro256** (Blackman and Vigna, 2018), its
// state seeded by four outputs of splitmix64 from the user's seed. Both
// algorithms are fixed here in full, so the same seed gives the same stream on
// every platform and with every standard library.
class Xoshiro256 {
public:
    static constexpr const char *name = "xoshiro256**";

    explicit Xoshiro256(std::uint64_t seed) {
        std::uint64_t mix = seed;
        for (std::uint64_t &word : state_) {
            word = splitMix64(mix);
        }
    }

    // A generator in exactly the given state (not all zero).
    static Xoshiro256 fromState(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                std::uint64_t d) {
        Xoshiro256 generator(0);
        generator.state_[0] = a;
        generator.state_[1] = b;
        generator.state_[2] = c;
        generator.state_[3] = d;
        return generator;
    }

    std::uint64_t next() {
        const std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
        const std::uint64_t shifted = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = rotateLeft(state_[3], 45);
        return result;
    }

    // Moves the generator 2^128 steps on at once (the jump polynomial of the
    // generator's authors): successive jumps from one seed give streams that
    // cannot overlap in any run, one for each block of trials.
    void jump() {
        constexpr std::uint64_t polynomial[4] = {0x180ec6d33cfd0abau, 0xd5a61266f0c9392cu,
                                                 0xa9582618e03fc9aau, 0x39abdc4529b1661cu};
        std::uint64_t sum[4] = {};
        for (const std::uint64_t word : polynomial) {
            for (int bit = 0; bit < 64; ++bit) {
                if ((word >> bit) & 1) {
                    for (int k = 0; k < 4; ++k) {
                        sum[k] ^= state_[k];
                    }
                }
                next();
            }
        }
        for (int k = 0; k < 4; ++k) {
            state_[k] = sum[k];
        }
    }

    // A double strictly between 0 and 1: the top 53 bits, centred in their
    // interval, so that neither end (nor a logarithm's zero) can come out.
    double uniform() { return (double(next() >> 11) + 0.5) * 0x1.0p-53; }

    // splitmix64: advances the given state and gives its next output.
    static std::uint64_t splitMix64(std::uint64_t &state) {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

private:
    static std::uint64_t rotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t state_[4] = {};
};

} // namespace quarnel::analysis
