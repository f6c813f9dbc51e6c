#pragma once

#include <string>
#include <vector>

// 16-bit PCM mono WAV. Samples are scaled so the loudest one sits at kPeak: nothing clips.
class WavWriter {
public:
    static constexpr double kPeak = 0.89; // about -1 dBFS
    static bool Write(const std::string& path, const std::vector<float>& samples, int rate);
};
