// PVR textures from outside.
#include "engine/render/image.h"
#include "engine/render/pvr_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)PvrReader::looksLikePvr(data, size);
    Image image;
    std::string error;
    if (!PvrReader::read(data, size, image, error)) {
        if (error.empty())
            std::abort(); // a refusal must say why
        return 0;
    }
    // What a texture upload will read: exactly width x height pixels.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        std::abort();
    return 0;
}
