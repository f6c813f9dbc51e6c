/*
 * Builds a complete WAV image in memory from float samples, then writes it to disk in one call.
 * Two helpers append little-endian integers and four-character tags to one byte vector, so the
 * order of the calls is the file layout.
 */
#include "tools/assetgen/wav_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Tag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

bool WavWriter::Write(const std::string& path, const std::vector<float>& samples, int rate) {
    double peak = 0;
    for (float s : samples)
        peak = std::fmax(peak, std::fabs(static_cast<double>(s)));
    // Silent or empty input has a peak of 0, so the gain becomes 0 instead of a division by zero.
    // A peak of 0.5 gives a gain of 1.78.
    double gain = peak > 0 ? kPeak / peak : 0;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    Tag(out, "RIFF");
    Put(out, 36 + dataBytes, 4);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, static_cast<uint32_t>(rate), 4);
    Put(out, static_cast<uint32_t>(rate * 2), 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    Tag(out, "data");
    Put(out, dataBytes, 4);
    for (float s : samples) {
        long v = std::lround(s * gain * 32767.0);
        v = v > 32767 ? 32767 : v < -32768 ? -32768 : v;
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFFu, 2);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // The file is closed even after a short write, and a failed close also counts as failure
    // because buffered bytes may be lost there.
    return std::fclose(f) == 0 && ok;
}
