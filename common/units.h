/*
 * Holds the shared constants, the numeric codes for levels, scenes, stores and alignment, and two
 * range checks, all without state.
 */
#pragma once

// Units and codes shared by every subsystem.

constexpr int kWorldCount = 3;
constexpr int kLevelsPerWorld = 21;
constexpr float kDesignHeight = 768.0f;
constexpr float kReferenceDesignWidth = 1024.0f;
constexpr float kReferenceBlockSize = 64.0f;
constexpr float kMaxFrameTime = 0.05f;

// Level states kept in the progress record.
enum ELevelState {
    ELevelState_Open = 0,
    ELevelState_OneStar = 1,
    ELevelState_TwoStars = 2,
    ELevelState_ThreeStars = 3,
    ELevelState_Skipped = 4,
    ELevelState_Locked = 5,
};

enum ESceneId {
    ESceneId_Loading = 0,
    ESceneId_Menu = 1,
    ESceneId_Game = 2,
};
constexpr int kDefaultMenuId = -1;

enum EStorePlatform {
    EStorePlatform_Unknown = 0,
    EStorePlatform_GooglePlay = 1,
    EStorePlatform_Amazon = 2,
    EStorePlatform_Samsung = 3,
    EStorePlatform_Opera = 4,
};

enum EAlign {
    EAlign_Default = 0,
    EAlign_Center = 1,
    EAlign_Left = 2,
    EAlign_Right = 3,
    EAlign_Top = 4,
    EAlign_Bottom = 5,
};

// World indices start at 0: with kWorldCount 3, the values 0 to 2 pass and 3 fails.
inline bool IsValidWorldIndex(int world) {
    return world >= 0 && world < kWorldCount;
}
// Level numbers start at 1, unlike worlds: 1 and 21 pass, 0 and 22 fail.
inline bool IsValidLevelNumber(int level) {
    return level >= 1 && level <= kLevelsPerWorld;
}
