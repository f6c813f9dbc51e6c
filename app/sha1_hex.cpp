/*
 * Hashes with the SHA-1 chosen at build time, then writes both variants' 20 bytes through one
 * loop.
 */
#include "app/sha1_hex.h"

#ifdef ZORBLET_NO_OPENSSL
#include "app/sha1.h"
#else
#include <openssl/sha.h>
#endif

#include <cstdint>

std::string Sha1Hex(std::string_view text) {
#ifdef ZORBLET_NO_OPENSSL
    const auto digest = Sha1(text.data(), text.size());
#else
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
#endif
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * sizeof digest);
    for (uint8_t byte : digest) {
        // High half first, so 0x0a becomes "0a" and the leading zero is kept.
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0x0f]);
    }
    return out;
}
