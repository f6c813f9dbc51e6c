#pragma once

#include <span>
#include <string>

// Every file the game reads, and every sprite frame it asks the sheets for. The asset
// generator draws exactly these, and the tests check the build output against them, so a
// name used by the game that is missing here shows up as a failing test, not a blank sprite.

enum EResourceKind {
    EResourceKind_SpriteSheet = 0, // sheet property list (format 2)
    EResourceKind_SheetTexture,    // the PNG page of a sheet
    EResourceKind_Image,           // a stand-alone picture (".pvr" or ".png")
    EResourceKind_Font,            // bitmap font description (text ".fnt")
    EResourceKind_FontPage,        // the PNG page of a font
    EResourceKind_Sound,           // sound effect (".wav")
    EResourceKind_Music,           // music loop (".wav" on the desktop)
    EResourceKind_MusicMp3,        // the same loop as ".mp3", only when an encoder is installed
};

enum ESheet {
    ESheet_None = -1,
    ESheet_Game = 0, // "game_sprites.plist": everything drawn in the play layer's batch node
    ESheet_Misc = 1, // "misc.plist": HUD, messages, buttons, menu pictures
};

struct ResourceFile {
    const char* m_pName;
    EResourceKind m_eKind;
};

// A sprite frame with its content size in points at a design width of 1024. The pixels
// in the sheet are these sizes times kContentScale.
struct SpriteFrameSpec {
    const char* m_pName;
    ESheet m_eSheet;
    float m_fWidth;
    float m_fHeight;
};

struct ObstacleSize {
    int m_iWidth;  // quarter blocks
    int m_iHeight; // quarter blocks
};

// A bitmap font and the font file of the system it is drawn from.
struct FontSpec {
    const char* m_pName;     // "font.fnt", ...
    const char* m_pPage;     // its single page
    const char* m_pLanguage; // "" for the Latin fonts, else "ru", "kr", "jp", "cn"
    bool m_bOutline;
};

class ResourceTable {
public:
    // Textures hold twice the points of the art contract: a 1920 x 1080 screen then never
    // shows more than one screen pixel per texel.
    static constexpr float kContentScale = 2.0f;

    static std::span<const ResourceFile> Files();
    static std::span<const SpriteFrameSpec> Frames();
    static std::span<const ObstacleSize> ObstacleSizes();
    static std::span<const int> ColumnWidths();
    static std::span<const FontSpec> Fonts();
    static std::span<const char* const> SoundEffects(); // names without extension
    static std::span<const char* const> MusicTracks();  // names without extension
    // The English texts the game shows in its bitmap fonts (format patterns included).
    static std::span<const char* const> GameTexts();

    // Null when the name is not in the table.
    static const SpriteFrameSpec* FindFrame(const std::string& name);
    static const ResourceFile* FindFile(const std::string& name);

    static const char* SheetPlist(ESheet sheet);   // "game_sprites.plist"
    static const char* SheetTexture(ESheet sheet); // "game_sprites.png"

    // The "%i" patterns, formatted exactly as the game formats them.
    static std::string ObstacleFrameName(int width, int height);  // "obstacle_%ix%i.psd"
    static std::string ColumnFrameName(int width);                // "column_%i.psd"
    static std::string BlockFrameName(int world);                 // "block0%i.psd", world 1..3
    static std::string WorldCompletedFrameName(int world);        // "msg_world%icompleted.psd"
    static std::string BackgroundImageName(int world, int piece); // "bg0%i_%i.pvr"
    static std::string RunLegsFrameName(int frame);               // "player_move_legs%i.psd"
    static std::string SoundFileName(const char* name);           // "%s.wav"
    static std::string MusicFileName(const char* name, bool mp3); // "%s.wav" / "%s.mp3"

    // Design size of one background piece: three pieces used twice cover the widest phone.
    static constexpr float kBackgroundPieceWidth = 640.0f;
    static constexpr float kBackgroundPieceHeight = 800.0f;
};
