#pragma once

#include <string>
#include <string_view>

// SHA-1 (FIPS 180-1) of the bytes of `text`, as 40 lower-case hexadecimal characters.
std::string Sha1Hex(std::string_view text);
