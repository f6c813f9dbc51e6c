/*
 * Keeps the game's resource names in constant tables and gives them out as whole tables, as single
 * entries found by name, or as names built from numbers. The tables refer to each other by
 * spelling alone: a size in kObstacleSizes or kColumnWidths becomes a frame name that has to stand
 * in kFrames, and a font, sound or music name needs its files in kFiles. A new entry of these
 * kinds therefore means a row in two tables. Nothing here opens a file or checks a name it has
 * built, and nothing changes at run time, so the calls need no order.
 */
#include "app/resource_table.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// Short names for the sheet column of kFrames: SheetPlist maps G rows to "game_sprites.plist" and
// M rows to "misc.plist".
constexpr ESheet G = ESheet_Game;
constexpr ESheet M = ESheet_Misc;

// The game sheet follows the art contract; the misc sizes are this art's own and fit the
// layouts of the play screen, the main menu and the overlays on a 768-unit-high screen.
constexpr SpriteFrameSpec kFrames[] = {
    // Player: nine faces and the legs, all 64 x 64 with the legs in the lower part.
    {"player_standard.psd", G, 64, 64},
    {"player_happy.psd", G, 64, 64},
    {"player_beated.psd", G, 64, 64},
    {"player_tired.psd", G, 64, 64},
    {"player_tired_and_beated.psd", G, 64, 64},
    {"player_tired_and_beated2.psd", G, 64, 64},
    {"player_hispeed.psd", G, 64, 64},
    {"player_collided.psd", G, 64, 64},
    {"player_bounce.psd", G, 64, 64},
    {"player_move_legs1.psd", G, 64, 64},
    {"player_move_legs2.psd", G, 64, 64},
    {"player_move_legs3.psd", G, 64, 64},
    {"player_move_legs4.psd", G, 64, 64},
    {"player_idle_legs.psd", G, 64, 64},
    {"player_jump_legs.psd", G, 64, 64},
    {"player_legs_inforcefield.psd", G, 64, 64},
    // Ground, one block picture per world.
    {"block01.psd", G, 64, 64},
    {"block02.psd", G, 64, 64},
    {"block03.psd", G, 64, 64},
    {"star.psd", G, 64, 64},
    // Obstacles: 16 points per quarter block.
    {"obstacle_5x4.psd", G, 80, 64},
    {"obstacle_5x6.psd", G, 80, 96},
    {"obstacle_5x9.psd", G, 80, 144},
    {"obstacle_5x12.psd", G, 80, 192},
    {"obstacle_6x4.psd", G, 96, 64},
    {"obstacle_6x5.psd", G, 96, 80},
    {"obstacle_6x8.psd", G, 96, 128},
    {"obstacle_6x13.psd", G, 96, 208},
    {"obstacle_9x9.psd", G, 144, 144},
    {"obstacle_11x11.psd", G, 176, 176},
    {"obstacle_11x13.psd", G, 176, 208},
    {"obstacle_12x6.psd", G, 192, 96},
    {"obstacle_14x8.psd", G, 224, 128},
    {"obstacle_20x3.psd", G, 320, 48},
    {"obstacle_21x2.psd", G, 336, 32},
    {"column_4.psd", G, 64, 512},
    {"column_6.psd", G, 96, 512},
    {"column_8.psd", G, 128, 512},
    {"column_20.psd", G, 320, 512},
    {"speed_up.psd", G, 64, 128},
    {"speed_down.psd", G, 64, 128},
    {"speed_normal.psd", G, 64, 128},
    {"bounce_pad.psd", G, 128, 32},
    {"forcefield.psd", G, 64, 32},
    {"forcefield_exitable.psd", G, 64, 32},

    // Play screen HUD, messages and tutorial hints.
    {"hud_pause.psd", M, 88, 88},
    {"ui_share_icon.psd", M, 200, 88},
    {"icon_everyplay_replay.psd", M, 96, 96},
    {"msg_taptostart.psd", M, 560, 120},
    // The result panel: the title ribbon on top, room below for the rating stars and the
    // lines of the score.
    {"msg_levelcomplete.psd", M, 620, 470},
    {"msg_star_earned.psd", M, 76, 76},
    {"msg_star_missed.psd", M, 76, 76},
    {"msg_newbest.psd", M, 200, 64},
    {"hud_progress_track.psd", M, 312, 28},
    {"msg_world1completed.psd", M, 660, 240},
    {"msg_world2completed.psd", M, 660, 240},
    {"msg_world3completed.psd", M, 660, 240},
    {"msg_smalljump.psd", M, 220, 112},
    {"msg_bigjump.psd", M, 260, 112},
    {"msg_bouncepad.psd", M, 280, 120},
    // Buttons of the pause and use-token menus.
    {"btn_resume.psd", M, 320, 88},
    {"btn_quittomenu.psd", M, 320, 88},
    {"btn_usetoken.psd", M, 320, 88},
    {"btn_yes.psd", M, 210, 88},
    {"btn_no.psd", M, 210, 88},
    // Main menu buttons.
    {"btn_play.psd", M, 320, 88},
    {"btn_options.psd", M, 320, 88},
    {"btn_moregames.psd", M, 320, 88},
    {"btn_quit.psd", M, 320, 88},
    {"btn_gamecircle.psd", M, 200, 56},
    {"btn_soundson.psd", M, 320, 88},
    {"btn_soundsoff.psd", M, 320, 88},
    {"btn_musicon.psd", M, 320, 88},
    {"btn_musicoff.psd", M, 320, 88},
    {"btn_highscores.psd", M, 320, 88},
    {"btn_achievements.psd", M, 320, 88},
    {"btn_aboutus.psd", M, 320, 88},
    {"btn_world1.psd", M, 320, 88},
    {"btn_world2.psd", M, 320, 88},
    {"btn_world2_locked.psd", M, 320, 88},
    {"btn_world3.psd", M, 320, 88},
    {"btn_world3_locked.psd", M, 320, 88},
    {"btn_back.psd", M, 100, 96},
    // Main menu pictures.
    {"title_cloud.psd", M, 660, 380},
    {"title_zorblet.psd", M, 600, 130},
    {"title_quimble.psd", M, 440, 96},
    // Tall enough that the social icon band (60..150 below its centre) lies inside it.
    {"ui_boxes.psd", M, 230, 480},
    {"menu_character.psd", M, 190, 200},
    // Level selection cells: the level number sits in the middle, the stars below it.
    {"sel_level_stars0.psd", M, 124, 150},
    {"sel_level_stars1.psd", M, 124, 150},
    {"sel_level_stars2.psd", M, 124, 150},
    {"sel_level_stars3.psd", M, 124, 150},
    {"sel_level_skipped.psd", M, 124, 150},
    {"sel_level_locked.psd", M, 124, 150},
    // Behind the answer to a tap on a locked world or level.
    {"ui_hint_box.psd", M, 560, 64},
};

// Quarter blocks, width first, in the order of the obstacle rows of kFrames. ObstacleFrameName
// turns a pair into its frame name, and 16 points per unit give the size: {5, 12} is
// "obstacle_5x12.psd" at 80 x 192. A new pair needs its frame row too, otherwise FindFrame returns
// null for the built name.
constexpr ObstacleSize kObstacleSizes[] = {
    {5, 4}, {5, 6},   {5, 9},   {5, 12}, {6, 4},  {6, 5},  {6, 8},  {6, 13},
    {9, 9}, {11, 11}, {11, 13}, {12, 6}, {14, 8}, {20, 3}, {21, 2},
};
// Also quarter blocks of 16 points: 20 stands for "column_20.psd", 320 points wide. The width is
// enough, since the column frames share one height of 512 points.
constexpr int kColumnWidths[] = {4, 6, 8, 20};

// Each language has two rows, the outlined font first. Both file names of a row must also stand in
// kFiles, as Font and FontPage, because CheckResourceFolder looks only there.
constexpr FontSpec kFonts[] = {
    {"font.fnt", "font.png", "", true},
    {"font_nooutline.fnt", "font_nooutline.png", "", false},
    {"font_ru.fnt", "font_ru.png", "ru", true},
    {"font_nooutline_ru.fnt", "font_nooutline_ru.png", "ru", false},
    {"font_kr.fnt", "font_kr.png", "kr", true},
    {"font_nooutline_kr.fnt", "font_nooutline_kr.png", "kr", false},
    {"font_jp.fnt", "font_jp.png", "jp", true},
    {"font_nooutline_jp.fnt", "font_nooutline_jp.png", "jp", false},
    {"font_cn.fnt", "font_cn.png", "cn", true},
    {"font_nooutline_cn.fnt", "font_nooutline_cn.png", "cn", false},
};

// SoundFileName adds the extension, so "landed" needs the row "landed.wav" in kFiles.
constexpr const char* kSoundEffects[] = {
    "bounce",     "btn_tap", "collided",       "disabled", "forcefield_enter", "jump_big",
    "jump_small", "landed",  "level_complete", "speed_up", "star_pickup",
};
// Each track has two rows in kFiles, a ".wav" of kind Music and an ".mp3" of kind MusicMp3. The
// folder check insists on the ".wav" only.
constexpr const char* kMusicTracks[] = {"music_menu", "music_w1", "music_w2", "music_w3"};

// Patterns are kept unformatted, and the number and order of their %i belong to the text: "STARS
// %i/%i" takes two ints. In "%i%%" the doubled sign prints a single one, so 45 shows as "45%".
constexpr const char* kGameTexts[] = {
    "SCORE: %i",
    "LEVEL: %i",
    "TOKENS: %i",
    "tap the left",
    "tap the right",
    "half of the screen",
    "for a small jump",
    "for a big jump",
    "are you sure",
    "you want to use a token",
    "to skip the current level?",
    "SHARE",
    "TEXT BUTTON",
    "text message",
    "empty",
    "0123456789",
    "My best score is %i in world %i in Zorblet!",
    "My best score is %i in world %i #zorblet.",
    "ATTEMPT %i",
    "%i%%",
    "RUN SCORE",
    "FIRST TRY",
    "STARS %i/%i",
    "ALL STARS %i/%i",
    "THREE-STAR BONUS",
    "TOTAL",
    "+%i",
    "NEW BEST!",
    "LEVEL SKIPPED",
    "Finish World %i to open World %i",
    "Finish level %i first",
};

// CheckResourceFolder walks these rows from the top and names the first missing one in its
// message. A missing MusicMp3 row is accepted, a missing row of another kind makes the folder
// fail. The rows do not say which page belongs to which font or sheet; kFonts, SheetPlist and
// SheetTexture hold that link.
constexpr ResourceFile kFiles[] = {
    {"game_sprites.plist", EResourceKind_SpriteSheet},
    {"game_sprites.png", EResourceKind_SheetTexture},
    {"misc.plist", EResourceKind_SpriteSheet},
    {"misc.png", EResourceKind_SheetTexture},
    {"loading.pvr", EResourceKind_Image},
    {"ui_background.pvr", EResourceKind_Image},
    {"credits.pvr", EResourceKind_Image},
    {"bg01_1.pvr", EResourceKind_Image},
    {"bg01_2.pvr", EResourceKind_Image},
    {"bg01_3.pvr", EResourceKind_Image},
    {"bg02_1.pvr", EResourceKind_Image},
    {"bg02_2.pvr", EResourceKind_Image},
    {"bg02_3.pvr", EResourceKind_Image},
    {"bg03_1.pvr", EResourceKind_Image},
    {"bg03_2.pvr", EResourceKind_Image},
    {"bg03_3.pvr", EResourceKind_Image},
    {"empty_texture.png", EResourceKind_Image},
    {"social_share.png", EResourceKind_Image},
    // Cross-promotion overlay: its badge, close button and one banner per promoted title.
    {"tamsikad_playnow.png", EResourceKind_Image},
    {"ad_close.png", EResourceKind_Image},
    {"tamsikad_banner_1.png", EResourceKind_Image},
    {"tamsikad_banner_2.png", EResourceKind_Image},
    {"tamsikad_banner_3.png", EResourceKind_Image},
    {"font.fnt", EResourceKind_Font},
    {"font.png", EResourceKind_FontPage},
    {"font_nooutline.fnt", EResourceKind_Font},
    {"font_nooutline.png", EResourceKind_FontPage},
    {"font_ru.fnt", EResourceKind_Font},
    {"font_ru.png", EResourceKind_FontPage},
    {"font_nooutline_ru.fnt", EResourceKind_Font},
    {"font_nooutline_ru.png", EResourceKind_FontPage},
    {"font_kr.fnt", EResourceKind_Font},
    {"font_kr.png", EResourceKind_FontPage},
    {"font_nooutline_kr.fnt", EResourceKind_Font},
    {"font_nooutline_kr.png", EResourceKind_FontPage},
    {"font_jp.fnt", EResourceKind_Font},
    {"font_jp.png", EResourceKind_FontPage},
    {"font_nooutline_jp.fnt", EResourceKind_Font},
    {"font_nooutline_jp.png", EResourceKind_FontPage},
    {"font_cn.fnt", EResourceKind_Font},
    {"font_cn.png", EResourceKind_FontPage},
    {"font_nooutline_cn.fnt", EResourceKind_Font},
    {"font_nooutline_cn.png", EResourceKind_FontPage},
    {"bounce.wav", EResourceKind_Sound},
    {"btn_tap.wav", EResourceKind_Sound},
    {"collided.wav", EResourceKind_Sound},
    {"disabled.wav", EResourceKind_Sound},
    {"forcefield_enter.wav", EResourceKind_Sound},
    {"jump_big.wav", EResourceKind_Sound},
    {"jump_small.wav", EResourceKind_Sound},
    {"landed.wav", EResourceKind_Sound},
    {"level_complete.wav", EResourceKind_Sound},
    {"speed_up.wav", EResourceKind_Sound},
    {"star_pickup.wav", EResourceKind_Sound},
    {"music_menu.wav", EResourceKind_Music},
    {"music_w1.wav", EResourceKind_Music},
    {"music_w2.wav", EResourceKind_Music},
    {"music_w3.wav", EResourceKind_Music},
    {"music_menu.mp3", EResourceKind_MusicMp3},
    {"music_w1.mp3", EResourceKind_MusicMp3},
    {"music_w2.mp3", EResourceKind_MusicMp3},
    {"music_w3.mp3", EResourceKind_MusicMp3},
};

// Fills a pattern holding one or two %i. Pass only literals with int conversions, because the
// arguments are not matched to the pattern here. With a single %i, b stays 0 and is handed over
// all the same; the printf family ignores surplus arguments, so one helper serves both forms.
std::string Format(const char* pattern, int a, int b = 0) {
    // The longest result is an obstacle name with two ints of 11 characters, such as -2147483648:
    // 14 fixed characters plus 22 make 36.
    char buffer[96];
    // snprintf stops at the buffer's size and still writes the closing null, which the conversion
    // to std::string relies on.
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

} // namespace

// The span looks at the constant array itself: nothing is copied, rows keep their table order, and
// the view stays valid for the whole run. The same goes for the getters down to GameTexts.
std::span<const ResourceFile> ResourceTable::Files() {
    return kFiles;
}
// Sizes are points, not sheet pixels: with kContentScale at 2, a 64 x 64 row covers 128 x 128
// pixels.
std::span<const SpriteFrameSpec> ResourceTable::Frames() {
    return kFrames;
}
std::span<const ObstacleSize> ResourceTable::ObstacleSizes() {
    return kObstacleSizes;
}
std::span<const int> ResourceTable::ColumnWidths() {
    return kColumnWidths;
}
std::span<const FontSpec> ResourceTable::Fonts() {
    return kFonts;
}
std::span<const char* const> ResourceTable::SoundEffects() {
    return kSoundEffects;
}
std::span<const char* const> ResourceTable::MusicTracks() {
    return kMusicTracks;
}
std::span<const char* const> ResourceTable::GameTexts() {
    return kGameTexts;
}

// A linear scan that compares the full name, case included: "player_happy.psd" is found,
// "player_happy" is not. The result points into kFrames, so it stays valid and must not be
// deleted. Were a name listed twice, the first row would win.
const SpriteFrameSpec* ResourceTable::FindFrame(const std::string& name) {
    for (const SpriteFrameSpec& f : kFrames)
        if (name == f.m_pName)
            return &f;
    // Reached by built names without a row, such as ObstacleFrameName(7, 7), so callers have to
    // test the pointer.
    return nullptr;
}

// The same scan over kFiles. The extension is part of the name and tells the two forms of a track
// apart: "music_w1.wav" and "music_w1.mp3" are rows of different kinds.
const ResourceFile* ResourceTable::FindFile(const std::string& name) {
    for (const ResourceFile& f : kFiles)
        if (name == f.m_pName)
            return &f;
    return nullptr;
}

// ESheet_None ends in the last branch, so the result is never a null pointer. The two names have
// to match the SpriteSheet rows of kFiles.
const char* ResourceTable::SheetPlist(ESheet sheet) {
    return sheet == ESheet_Game ? "game_sprites.plist" : sheet == ESheet_Misc ? "misc.plist" : "";
}

// Must pick the same sheet as SheetPlist for a given value, or frame rectangles would be applied
// to the wrong picture.
const char* ResourceTable::SheetTexture(ESheet sheet) {
    return sheet == ESheet_Game ? "game_sprites.png" : sheet == ESheet_Misc ? "misc.png" : "";
}

// Takes quarter blocks, not points, and the order counts: (14, 8) gives "obstacle_14x8.psd", while
// (8, 14) gives a name with no row in kFrames.
std::string ResourceTable::ObstacleFrameName(int width, int height) {
    return Format("obstacle_%ix%i.psd", width, height);
}
// Only the widths in kColumnWidths lead to a row in kFrames.
std::string ResourceTable::ColumnFrameName(int width) {
    return Format("column_%i.psd", width);
}
// The zero is fixed text, so the scheme fits one-digit worlds: 2 gives "block02.psd", but 10 would
// give "block010.psd".
std::string ResourceTable::BlockFrameName(int world) {
    return Format("block0%i.psd", world);
}
// Worlds count from 1 here too; 0 gives a name that FindFrame does not know.
std::string ResourceTable::WorldCompletedFrameName(int world) {
    return Format("msg_world%icompleted.psd", world);
}
// Both numbers run from 1 to 3: world 3, piece 2 is "bg03_2.pvr". It is a stand-alone image, so
// look it up with FindFile, not FindFrame.
std::string ResourceTable::BackgroundImageName(int world, int piece) {
    return Format("bg0%i_%i.pvr", world, piece);
}
// Frames run from 1 to 4; a counter that starts at 0 needs 1 added first.
std::string ResourceTable::RunLegsFrameName(int frame) {
    return Format("player_move_legs%i.psd", frame);
}
// The name must not be null, since std::string cannot be built from a null pointer.
std::string ResourceTable::SoundFileName(const char* name) {
    return std::string(name) + ".wav";
}
// With mp3 true, "music_menu" gives "music_menu.mp3", a file that may be absent even from a folder
// that passed CheckResourceFolder.
std::string ResourceTable::MusicFileName(const char* name, bool mp3) {
    return std::string(name) + (mp3 ? ".mp3" : ".wav");
}
