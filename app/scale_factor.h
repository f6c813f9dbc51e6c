#pragma once

// Which scale factor a hit test multiplies design units by.
enum EScaleFactor {
    ScaleFactorNone = 0,
    ScaleFactorDefault = 1,
    ScaleFactorNative = 2,
    ScaleFactorIPad = 3,
    ScaleFactorIPadNative = 4,
};
