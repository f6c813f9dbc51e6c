#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// SHA-1 (FIPS 180-1) for builds without OpenSSL (the WebAssembly page); the same digests.
std::array<uint8_t, 20> Sha1(const void* data, size_t size);
