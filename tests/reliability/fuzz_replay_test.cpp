// Replays the committed inputs of one fuzz program (its seeds and every input that once
// crashed it) through the same entry point, so `make test` and the sanitizer build keep
// each fault found by fuzzing fixed. The program aborts on a broken promise; a sanitizer
// report fails the run.
#include "fuzz/fuzz_scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

TEST(ZORBLET_FUZZ_SUITE, EveryCommittedInputRunsClean) {
    std::vector<fs::path> inputs;
    for (const char* dir : {ZORBLET_FUZZ_SEEDS, ZORBLET_FUZZ_REGRESSIONS}) {
        if (!fs::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
    }
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no seeds in " << ZORBLET_FUZZ_SEEDS;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream in(input, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
    }
    // The empty input is every reader's first edge case.
    EXPECT_EQ(LLVMFuzzerTestOneInput(nullptr, 0), 0);
    fs::remove_all(fs::path(FuzzScratchSettingsPath()).parent_path());
}
