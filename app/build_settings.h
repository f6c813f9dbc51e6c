#pragma once

// Values the build supplies. Each can be overridden with a compile definition of the same name
// (the top-level build passes its cache variables through); these are the defaults.

// Account identifiers of the ad networks for this title.
#ifndef ZORBLET_ADMOB_AD_UNIT_ID
#define ZORBLET_ADMOB_AD_UNIT_ID "ca-app-pub-0000000000000000/0000000000"
#endif
#ifndef ZORBLET_ADCOLONY_ZONE_ID
#define ZORBLET_ADCOLONY_ZONE_ID "vz00000000000000000000"
#endif
#ifndef ZORBLET_REVMOB_MEDIA_ID
#define ZORBLET_REVMOB_MEDIA_ID "000000000000000000000000"
#endif

// Appended to the progress record before it is digested. Saved games only load in builds that
// use the same text, so it must never change once released.
#ifndef ZORBLET_PROGRESS_SALT
#define ZORBLET_PROGRESS_SALT "ZorbletProgressSalt1"
#endif

namespace build_settings {

constexpr bool IsPrintableAscii(const char* text) {
    for (; *text != '\0'; ++text) {
        if (*text < 0x20 || *text > 0x7e) {
            return false;
        }
    }
    return true;
}

inline constexpr char kProgressSalt[] = ZORBLET_PROGRESS_SALT;
static_assert(sizeof(kProgressSalt) == 21, "ZORBLET_PROGRESS_SALT must be 20 characters long");
static_assert(IsPrintableAscii(kProgressSalt),
              "ZORBLET_PROGRESS_SALT must hold printable ASCII characters only");

} // namespace build_settings
