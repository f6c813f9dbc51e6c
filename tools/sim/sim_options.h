#pragma once

#include <string>
#include <vector>

// The command line of `zorblet-sim play`, parsed and checked.
class SimOptions {
public:
    struct Input {
        int frame = 0;
        bool big = false;
    };

    // Parses argv[first..argc). On failure answers false with a one-line error that names the
    // offending argument.
    bool Parse(int argc, const char* const* argv, int first, std::string& error);

    int world = 0;             // world number 1..3
    int level = 0;             // level number 1..21
    std::vector<Input> inputs; // in frame order
    std::string traceFile;
    int maxFrames = 20000;
    // The frame the run is shown in, in pixels. Not on the command line: the play rules see
    // the same world at any size, which the tests show by playing at several.
    float frameWidth = 1024.0f;
    float frameHeight = 768.0f;

    // "F:small,F:big,…"; frames are non-negative, any order, repeats allowed.
    static bool ParseInputs(const std::string& text, std::vector<Input>& out, std::string& error);
};
