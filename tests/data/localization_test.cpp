/*
 * Tests the loading of translated texts from plist files and the choices that depend on the
 * language: text or fallback, font file, format pattern and sprite name. LocalizationManager and
 * GameManager are reached through Instance(), so loaded texts and the current language are shared
 * state. Tests that change it delete the managers at the end, or leave that to the fixture, so
 * that the next test begins with English and nothing loaded.
 */
#include "app/common_layer.h"
#include "app/game_manager.h"
#include "data/localization_manager.h"
#include "engine/base/ref.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempDir("l10n");
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override {
        // Without this the languages loaded by one test would still be there in the next, where
        // the first file loaded for a language wins.
        delete LocalizationManager::Instance();
        std::filesystem::remove_all(m_dir);
    }
    std::string Write(const char* name, const std::string& body) {
        const std::string path = m_dir + "/" + name;
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(path) << body;
        return path;
    }
    static std::string Plist(const std::string& entries) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
    }
    std::string m_dir;
};

TEST_F(Localization, LookupsAnswerTheTextOrTheCallersFallback) {
    LocalizationManager* l10n = LocalizationManager::Instance();
    EXPECT_STREQ(l10n->LocalizedString("play", "PLAY"), "PLAY") << "nothing loaded";
    const std::string de =
        Write("de.plist", Plist("<key>play</key><string>SPIELEN</string><key>empty</key><string/>"
                                "<key>count</key><integer>3</integer>"));
    ASSERT_TRUE(l10n->LoadLanguage(de.c_str(), ELanguage_German));
    // The form with a language looks in that language whatever the current one is. The shorter
    // form uses the current language, which is still English here, so German texts stay out of
    // sight until SetCurrentLanguage.
    EXPECT_STREQ(l10n->LocalizedString("play", ELanguage_German, "PLAY"), "SPIELEN");
    EXPECT_STREQ(l10n->LocalizedString("play", "PLAY"), "PLAY") << "English is current";
    // An empty translation counts as none, so the caller's text is shown instead of a blank.
    EXPECT_STREQ(l10n->LocalizedString("empty", ELanguage_German, "E"), "E");
    EXPECT_STREQ(l10n->LocalizedString("count", ELanguage_German, "N"), "N") << "not a text";
    EXPECT_STREQ(l10n->LocalizedString("missing", ELanguage_German, "M"), "M");
    l10n->SetCurrentLanguage(ELanguage_German);
    EXPECT_STREQ(l10n->LocalizedString("play", "PLAY"), "SPIELEN");

    const std::string second = Write("de2.plist", Plist("<key>play</key><string>LOS</string>"));
    // Loading a language again reports success but changes nothing: "play" stays SPIELEN and does
    // not become LOS.
    EXPECT_TRUE(l10n->LoadLanguage(second.c_str(), ELanguage_German));
    EXPECT_STREQ(l10n->LocalizedString("play", ELanguage_German, "PLAY"), "SPIELEN")
        << "the first file loaded stays";
}

TEST_F(Localization, AFileThatCannotBeReadOrHoldsNoDictionaryIsRefused) {
    LocalizationManager* l10n = LocalizationManager::Instance();
    const std::string missing = m_dir + "/none.plist";
    // This one breaks off in the middle, while the next is complete but has an array where the
    // dictionary belongs. Both must be refused just like a missing file.
    const std::string broken = Write("broken.plist", "<plist><dict><key>a</key>");
    const std::string array = Write("array.plist", "<plist version=\"1.0\"><array/></plist>");
    for (const std::string& path : {missing, broken, array}) {
        EXPECT_FALSE(l10n->LoadLanguage(path.c_str(), ELanguage_French)) << path;
        // A failed load must not leave the language registered as present.
        EXPECT_FALSE(l10n->HasLanguage(ELanguage_French)) << path;
    }
    EXPECT_FALSE(l10n->LoadLanguage(nullptr, ELanguage_French));
}

// Hungarian and Polish count as Latin and share the default font with English. The other four
// languages each have a font file of their own, with and without outline.
TEST(LocalizationTables, LatinLanguagesAndFontsByLanguage) {
    struct Row {
        int language;
        bool latin;
        const char* font;
        const char* noOutline;
    };
    const Row rows[] = {
        {ELanguage_English, true, "font.fnt", "font_nooutline.fnt"},
        {ELanguage_Chinese, false, "font_cn.fnt", "font_nooutline_cn.fnt"},
        {ELanguage_Russian, false, "font_ru.fnt", "font_nooutline_ru.fnt"},
        {ELanguage_Korean, false, "font_kr.fnt", "font_nooutline_kr.fnt"},
        {ELanguage_Japanese, false, "font_jp.fnt", "font_nooutline_jp.fnt"},
        {ELanguage_Hungarian, true, "font.fnt", "font_nooutline.fnt"},
        {ELanguage_Polish, true, "font.fnt", "font_nooutline.fnt"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(LocalizationManager::IsLatinLanguage(r.language), r.latin) << r.language;
        EXPECT_STREQ(GameManagerBase::GetFontNameForLanguage(r.language), r.font);
        EXPECT_STREQ(GameManagerBase::GetFontNameForLanguageNoOutline(r.language), r.noOutline);
    }
}

// A translated pattern is used only when it reads the arguments the game passes; any other
// conversion would read what was never passed.
TEST_F(Localization, APatternWithOtherConversionsFallsBackToEnglish) {
    LocalizationManager* l10n = LocalizationManager::Instance();
    const std::string de =
        Write("de.plist", Plist("<key>ok</key><string>Beende Welt %i, um Welt %i zu öffnen</string>"
                                "<key>pct</key><string>%i %%</string>"
                                "<key>fewer</key><string>Beende Welt %i</string>"
                                "<key>text</key><string>Welt %s</string>"
                                "<key>wide</key><string>Welt %20i und %i</string>"));
    ASSERT_TRUE(l10n->LoadLanguage(de.c_str(), ELanguage_German));
    l10n->SetCurrentLanguage(ELanguage_German);
    CommonLayer* layer = CommonLayer::create();
    ASSERT_NE(layer, nullptr);
    const char* english = "Finish World %i to open World %i";
    EXPECT_STREQ(layer->GetLocalizedFormat("ok", english), "Beende Welt %i, um Welt %i zu öffnen");
    // "%%" prints a percent sign and reads no argument, so the extra blank in the translation does
    // no harm: both patterns read one int.
    EXPECT_STREQ(layer->GetLocalizedFormat("pct", "%i%%"), "%i %%");
    // Too few conversions are refused as well, even though the missing one would read nothing
    // wrong.
    EXPECT_STREQ(layer->GetLocalizedFormat("fewer", english), english);
    EXPECT_STREQ(layer->GetLocalizedFormat("text", "World %i"), "World %i");
    // A field width is enough to refuse a pattern, although "%20i" also reads an int.
    EXPECT_STREQ(layer->GetLocalizedFormat("wide", english), english);
    EXPECT_STREQ(layer->GetLocalizedFormat("missing", english), english);
    l10n->SetCurrentLanguage(ELanguage_English);
    delete GameManager::Instance();
    AutoreleasePool::getInstance()->clear();
}

// Runs without the fixture, so it has to delete both managers itself at the end.
TEST(LocalizedSpriteName, TagsTheNameByTheCurrentLanguage) {
    CommonLayer* layer = CommonLayer::create();
    ASSERT_NE(layer, nullptr);
    LocalizationManager* l10n = LocalizationManager::Instance();
    EXPECT_EQ(layer->GetLocalizedSpriteName("btn_play", ".psd", true), "btn_play.psd");
    l10n->SetCurrentLanguage(ELanguage_German);
    // With false as the last argument the tagged name is returned without regard to the frame
    // cache. With true the plain name comes back when the cache lacks the tagged frame, as it does
    // here.
    EXPECT_EQ(layer->GetLocalizedSpriteName("btn_play", ".psd", false), "btn_play_de.psd");
    EXPECT_EQ(layer->GetLocalizedSpriteName("btn_play", ".psd", true), "btn_play.psd")
        << "no such frame in the cache";
    l10n->SetCurrentLanguage(ELanguage_Polish);
    // Polish adds no tag, even when the cache is not asked.
    EXPECT_EQ(layer->GetLocalizedSpriteName("btn_play", ".psd", false), "btn_play.psd");
    GameManager::Instance()->ChangeLanguage(ELanguage_Hungarian);
    EXPECT_EQ(l10n->GetCurrentLanguage(), ELanguage_Hungarian) << "the game manager sets it";
    EXPECT_STREQ(layer->GetFontNameForCurrentLanguage(), "font.fnt");
    delete GameManager::Instance();
    delete l10n;
    AutoreleasePool::getInstance()->clear();
}

} // namespace
