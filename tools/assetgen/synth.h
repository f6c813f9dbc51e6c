#pragma once

#include <string>
#include <vector>

// A small deterministic synthesiser: oscillators, envelopes and seeded noise in plain double
// arithmetic, so the same build writes the same samples on every machine.
class Synth {
public:
    static constexpr int kRate = 44100;

    // Mono samples of the effect called name (without extension); false for an unknown name.
    static bool Effect(const std::string& name, std::vector<float>& out);
    // A music loop: every note is written modulo the loop length, so tails that run past the
    // end continue at the start and the loop point has no seam.
    static bool Music(const std::string& name, std::vector<float>& out);
};
