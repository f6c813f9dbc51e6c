/*
 * Exercises how the game manager saves, digests, loads and resets the progress record through the
 * settings store. The fixture keeps the settings file in a temporary folder of its own, and most
 * tests start from the known record that SaveProgress writes. They then change the store or the
 * manager, flush, and call Restart, which throws away both singletons so that the load has to read
 * the file. The outcome is judged by ExpectFirstStartRecord when the record should have been reset
 * and by HasSavedProgress when it should have been kept.
 */
#include "app/game_manager.h"
#include "engine/system/user_default.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// A settings store in a folder of its own, and a game manager that starts from nothing.
class ProgressRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTempDir("record");
        ASSERT_FALSE(m_dir.empty());
        // The path is set before a test body first asks for the store, so loads and saves stay
        // inside the temporary folder.
        UserDefault::setFilePath(m_dir + "/UserDefault.xml");
    }

    void TearDown() override {
        delete GameManager::Instance();
        UserDefault::setFilePath("");
        std::filesystem::remove_all(m_dir);
    }

    UserDefault* Store() { return UserDefault::getInstance(); }

    // Drops the manager and the in-memory store, so the next load reads the file as a new
    // start of the game would.
    GameManager* Restart() {
        // Both singletons have to go. The manager holds the record in its fields and the store
        // holds the values it has read, so keeping either one could let a test pass without the
        // file being read. A pointer to the previous manager is dangling after this call, which is
        // why callers take the returned one.
        delete GameManager::Instance();
        UserDefault::resetInstance();
        GameManager* manager = GameManager::Instance();
        manager->LoadImportantData();
        return manager;
    }

    // A record with progress in every world, saved and flushed.
    GameManager* SaveProgress() {
        // Inside a loop this loads whatever the previous case left behind, and only the fields
        // assigned below are put back to known values.
        GameManager* manager = Restart();
        manager->m_iLevelState[0][0] = ELevelState_ThreeStars;
        manager->m_iLevelState[0][1] = ELevelState_Skipped;
        manager->m_iLevelState[0][2] = ELevelState_Open;
        manager->m_iLevelBestScore[0][0] = 1234;
        // Levels 9 and 10 lie on either side of the step from one digit to two, so their keys show
        // whether the padding is right.
        manager->m_bLevelInFirstTryDone[0][9] = true;
        manager->m_bLevelAllStarsDone[0][10] = true;
        manager->m_iLevelState[1][5] = ELevelState_OneStar;
        manager->m_iLevelState[2][20] = ELevelState_TwoStars;
        manager->m_iLevelBestScore[2][20] = 77;
        // Token counts of 0 and 3 both differ from the 1 of a first start, so a reset can't be
        // mistaken for a successful load.
        manager->m_iWorldTokens[0] = 0;
        manager->m_iWorldTokens[2] = 3;
        manager->m_iTotalStarsCollected = 42;
        manager->m_iInterstitialAdCounter = 4;
        manager->m_iVideoAdCounter = 2;
        manager->SaveUserDefault(true);
        return manager;
    }

    // Reads the file and not the in-memory store, so the text shows just what has been flushed. A
    // file that can't be opened gives an empty string.
    std::string FileText() const {
        std::ifstream in(m_dir + "/UserDefault.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_dir;
};

// The record fields, for comparing one load with another.
struct Snapshot {
    // Flattens the per-world and per-level fields into one string, so that a failed comparison
    // covers the whole record at once. The best progress per level is not included, as it is kept
    // beside the record and has a test of its own.
    explicit Snapshot(const GameManager* m) {
        allWorlds = m->m_bAllWorldsCompleted;
        stars = m->m_iTotalStarsCollected;
        interstitials = m->m_iInterstitialAdCounter;
        videos = m->m_iVideoAdCounter;
        for (int w = 0; w < kWorldCount; ++w) {
            text += std::to_string(m->m_bWorldUnlocked[w]) + "," +
                    std::to_string(m->m_iWorldTokens[w]) + ":";
            for (int l = 0; l < kLevelsPerWorld; ++l) {
                // The separators keep neighbouring numbers apart: without them state 1 with score
                // 23 and state 12 with score 3 would both read 123.
                text += std::to_string(m->m_iLevelState[w][l]) + "/" +
                        std::to_string(m->m_iLevelBestScore[w][l]) + "/" +
                        std::to_string(m->m_bLevelInFirstTryDone[w][l]) + "/" +
                        std::to_string(m->m_bLevelAllStarsDone[w][l]) + " ";
            }
        }
    }
    bool operator==(const Snapshot&) const = default;

    std::string text;
    bool allWorlds;
    int stars;
    int interstitials;
    int videos;
};

// Samples the first level, the star total and the last level of the last world. A first-start
// record fails all three tests, since it has an open first level, no stars and no scores.
bool HasSavedProgress(const GameManager* m) {
    return m->m_iLevelState[0][0] == ELevelState_ThreeStars && m->m_iTotalStarsCollected == 42 &&
           m->m_iLevelBestScore[2][20] == 77;
}

// Leaves the unlocked flags unchecked because they depend on how the record came about:
// ResetImportantData alone leaves world 1 locked, while a load into an empty store ends with all
// worlds unlocked. The advertisement counters are left out too, as they survive a reset.
void ExpectFirstStartRecord(const GameManager* m) {
    for (int w = 0; w < kWorldCount; ++w) {
        EXPECT_EQ(m->m_iWorldTokens[w], 1) << "world " << w;
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            const int expected = (w == 0 && l == 0) ? ELevelState_Open : ELevelState_Locked;
            EXPECT_EQ(m->m_iLevelState[w][l], expected) << "world " << w << " level " << l;
            EXPECT_EQ(m->m_iLevelBestScore[w][l], 0);
            EXPECT_FALSE(m->m_bLevelInFirstTryDone[w][l]);
            EXPECT_FALSE(m->m_bLevelAllStarsDone[w][l]);
        }
    }
    EXPECT_EQ(m->m_iTotalStarsCollected, 0);
    EXPECT_FALSE(m->m_bAllWorldsCompleted);
}

} // namespace

TEST_F(ProgressRecordTest, DigestOfTheFirstStartRecordIsFixed) {
    GameManager* manager = GameManager::Instance();
    manager->ResetImportantData();
    // Each world contributes its unlocked flag and its token count, so world 0 begins with 11 and
    // the locked worlds with 01. Four digits per level follow, the state first: 0 for the open
    // first level and 5 for a locked one. The total of stars comes after the last world. Changing
    // this layout changes the digest, and records already saved would then fail to match.
    const std::string text = "11"
                             "0000" +
                             Repeat("5000", 20) + "01" + Repeat("5000", 21) + "01" +
                             Repeat("5000", 21) + "0" + "ZorbletProgressSalt1";
    EXPECT_EQ(manager->GetImportantDataText(3), text);
    // sha1sum of the text above.
    EXPECT_EQ(manager->GetImportantDataHash(3), "aad0d46ae236ff7fe3af0dae91b67ef990bfc3b6");
    // One world: its two digits, the levels, then the stars and the salt.
    EXPECT_EQ(manager->GetImportantDataText(1), "11"
                                                "0000" +
                                                    Repeat("5000", 20) + "0" +
                                                    "ZorbletProgressSalt1");
}

TEST_F(ProgressRecordTest, FirstStartWithAnEmptyStoreSavesAMatchingRecord) {
    GameManager* manager = Restart();
    ExpectFirstStartRecord(manager);
    for (int w = 0; w < kWorldCount; ++w) {
        EXPECT_TRUE(manager->m_bWorldUnlocked[w]);
    }
    // All worlds unlocked, then digested (sha1sum of the first-start text with 1 for each
    // world's unlocked flag).
    EXPECT_EQ(Store()->getStringForKey("ImpSC", ""), "49125df20878c5dcab82ba1c68583e1bb9849c65");
    // The fallback of -1 can't be confused with a stored value, so a missing key fails the check.
    EXPECT_EQ(Store()->getIntegerForKey("ImpSCW", -1), 3);
    EXPECT_EQ(Store()->getIntegerForKey("Version", -1), 100);
    EXPECT_TRUE(Store()->getBoolForKey("ImportDone", false));
    EXPECT_NE(FileText().find("ImpSC"), std::string::npos) << "the first save is flushed";

    // The next start finds a matching digest and keeps the record.
    manager->m_iLevelState[0][1] = ELevelState_Open;
    // Saving renews the digest along with the level. If the next start found a mismatch it would
    // reset the record, and this level would come back locked instead of open.
    manager->SaveUserDefault(true);
    manager = Restart();
    EXPECT_EQ(manager->m_iLevelState[0][1], ELevelState_Open);
}

TEST_F(ProgressRecordTest, LevelKeysArePaddedToTwoDigits) {
    SaveProgress();
    EXPECT_TRUE(Store()->getBoolForKey("LevelInFirstTryDone0009", false));
    EXPECT_TRUE(Store()->getBoolForKey("LevelAllStarsDone0010", false));
    EXPECT_EQ(Store()->getIntegerForKey("LevelState0220", -1), ELevelState_TwoStars);
    EXPECT_EQ(Store()->getIntegerForKey("LevelBestScore0220", -1), 77);
    EXPECT_EQ(Store()->getIntegerForKey("LevelState0105", -1), ELevelState_OneStar);
    EXPECT_EQ(Store()->getIntegerForKey("WorldTokens2", -1), 3);
    // This is the name that would result from always putting a zero before the level instead of
    // padding it to two digits: level 10 would become 010.
    EXPECT_FALSE(Store()->hasKey("LevelState00010"));
}

TEST_F(ProgressRecordTest, SavedRecordLoadsBackIdenticallyAcrossRestarts) {
    // The snapshot is taken from memory before any reload. The first comparison therefore checks
    // saving and loading together, and the later ones check that a load leaves the stored record
    // as it found it.
    const Snapshot saved(SaveProgress());
    for (int start = 0; start < 3; ++start) {
        EXPECT_EQ(Snapshot(Restart()), saved) << "start " << start;
    }
}

// Each case edits one stored value outside the game and starts again.
TEST_F(ProgressRecordTest, EditedStoreResetsOnlyWhenTheDigestCoversTheKey) {
    struct Case {
        const char* name;
        std::function<void(UserDefault*)> edit;
        // True when the stored digest no longer fits the record. The whole record then falls back
        // to a first start, not just the edited value.
        bool resets;
    };
    // An edit has to differ from what SaveProgress stored, or the digest would still match: the
    // score goes from 77 to 78 and the stars from 42 to 43. WorldUnlocked2 goes from true to
    // false, because the load into an empty store had unlocked all worlds.
    const Case cases[] = {
        {"state", [](UserDefault* s) { s->setIntegerForKey("LevelState0105", 3); }, true},
        {"best score", [](UserDefault* s) { s->setIntegerForKey("LevelBestScore0220", 78); }, true},
        {"first try", [](UserDefault* s) { s->setBoolForKey("LevelInFirstTryDone0009", false); },
         true},
        {"all stars", [](UserDefault* s) { s->setBoolForKey("LevelAllStarsDone0115", true); },
         true},
        {"tokens", [](UserDefault* s) { s->setIntegerForKey("WorldTokens1", 9); }, true},
        {"unlocked", [](UserDefault* s) { s->setBoolForKey("WorldUnlocked2", false); }, true},
        {"stars", [](UserDefault* s) { s->setIntegerForKey("TotalStarsCollected", 43); }, true},
        {"digest", [](UserDefault* s) { s->setStringForKey("ImpSC", "0"); }, true},
        {"no digest", [](UserDefault* s) { s->deleteValueForKey("ImpSC"); }, true},
        {"interstitial counter",
         [](UserDefault* s) { s->setIntegerForKey("InterstitialAdCounter", 9); }, false},
        {"video counter", [](UserDefault* s) { s->setIntegerForKey("VideoAdCounter", 9); }, false},
        {"version", [](UserDefault* s) { s->setIntegerForKey("Version", 5); }, false},
        {"import done", [](UserDefault* s) { s->setBoolForKey("ImportDone", false); }, false},
        {"all worlds completed",
         [](UserDefault* s) { s->setBoolForKey("FutureWorldPack1Unlocked", true); }, false},
        {"best progress", [](UserDefault* s) { s->setIntegerForKey("LevelBestProgress0004", 57); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveProgress();
        c.edit(Store());
        // Restart drops the in-memory store, so the edit has to reach the file first.
        Store()->flush();
        GameManager* manager = Restart();
        if (c.resets) {
            ExpectFirstStartRecord(manager);
        } else {
            EXPECT_TRUE(HasSavedProgress(manager));
        }
        // The counters are outside the digest and survive a reset.
        EXPECT_EQ(manager->m_iVideoAdCounter, c.name == std::string("video counter") ? 9 : 2);
    }
}

TEST_F(ProgressRecordTest, StoredWorldCountOutsideTheRecordIsAMismatch) {
    struct Case {
        const char* name;
        int worlds; // 0 deletes the key
        bool keeps;
    };
    // SaveProgress digests three worlds. With the key absent the load still treats the digest as
    // covering three, but a stored 2 makes it digest a shorter text, which can't match.
    const Case cases[] = {
        {"absent", 0, true}, {"3", 3, true},    {"2", 2, false},
        {"0", 0, false},     {"-1", -1, false}, {"99", 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveProgress();
        // The name picks the deletion, since the number 0 is also used by the case that stores a
        // real 0.
        if (std::string(c.name) == "absent") {
            Store()->deleteValueForKey("ImpSCW");
        } else {
            Store()->setIntegerForKey("ImpSCW", c.worlds);
        }
        Store()->flush();
        GameManager* manager = Restart();
        EXPECT_EQ(HasSavedProgress(manager), c.keeps);
        // Loading writes the count again whether the record was kept or reset, so the absent key
        // is back as well.
        EXPECT_EQ(Store()->getIntegerForKey("ImpSCW", -1), 3) << "saved again with 3";
    }
}

TEST_F(ProgressRecordTest, DigestOverFewerWorldsIsHonoured) {
    GameManager* manager = SaveProgress();
    Store()->setIntegerForKey("ImpSCW", 2);
    // Count and digest are changed together, so they agree with each other.
    Store()->setStringForKey("ImpSC", manager->GetImportantDataHash(2));
    Store()->flush();
    // The last world lies outside this digest, yet its values still load: HasSavedProgress looks
    // for the score of 77 in world 2.
    EXPECT_TRUE(HasSavedProgress(Restart()));
}

// A record whose digest matches but whose values the game never writes was forged.
TEST_F(ProgressRecordTest, ImpossibleValuesWithAMatchingDigestReset) {
    struct Case {
        const char* name;
        std::function<void(GameManager*)> forge;
    };
    // State 6 is one past the 5 that a locked level writes into the digested text, and -1 lies
    // just below zero. The remaining cases use negative amounts, which the range checks must catch
    // because the digest can't.
    const Case cases[] = {
        {"state 6", [](GameManager* m) { m->m_iLevelState[1][3] = 6; }},
        {"state -1", [](GameManager* m) { m->m_iLevelState[2][20] = -1; }},
        {"negative tokens", [](GameManager* m) { m->m_iWorldTokens[1] = -1; }},
        {"negative score", [](GameManager* m) { m->m_iLevelBestScore[0][4] = -5; }},
        {"negative stars", [](GameManager* m) { m->m_iTotalStarsCollected = -2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager* manager = SaveProgress();
        // The forgery goes through the manager and not through the store, because saving then
        // computes the digest over the forged values.
        c.forge(manager);
        manager->SaveUserDefault(true); // writes a digest that matches the forged values
        ExpectFirstStartRecord(Restart());
    }
}

TEST_F(ProgressRecordTest, AdCountersOutsideTheirRangeLoadAsZero) {
    const struct {
        int stored;
        int loaded;
    } cases[] = {{0, 0}, {1000, 1000}, {1001, 0}, {-1, 0}, {2147483647, 0}};
    // The accepted range is 0 to 1000: 1000 loads unchanged and 1001 becomes 0. A counter out of
    // range is dropped on its own and does not reset the record, as the last check of the loop
    // shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SaveProgress();
        Store()->setIntegerForKey("InterstitialAdCounter", c.stored);
        Store()->setIntegerForKey("VideoAdCounter", c.stored);
        Store()->flush();
        GameManager* manager = Restart();
        EXPECT_EQ(manager->m_iInterstitialAdCounter, c.loaded);
        EXPECT_EQ(manager->m_iVideoAdCounter, c.loaded);
        EXPECT_TRUE(HasSavedProgress(manager));
    }
}

TEST_F(ProgressRecordTest, BestProgressIsKeptPerLevelBesideTheRecord) {
    GameManager* manager = SaveProgress();
    // The level argument counts from 1 while the array counts from 0, so level 5 lands in index 4
    // and level 21, the last one, in index 20.
    manager->RecordLevelProgress(0, 5, 40);
    manager->RecordLevelProgress(0, 5, 25); // a shorter attempt keeps the best
    manager->RecordLevelProgress(2, 21, 99);
    manager->RecordLevelProgress(1, 22, 50); // no such level
    manager->RecordLevelProgress(1, 1, 101);
    EXPECT_EQ(manager->m_iLevelBestProgress[0][4], 40);
    // Stays at 0 because a progress of 101 is ignored, not cut down to 100.
    EXPECT_EQ(manager->m_iLevelBestProgress[1][0], 0);
    manager->SaveUserDefault(true);

    manager = Restart();
    EXPECT_TRUE(HasSavedProgress(manager));
    EXPECT_EQ(manager->m_iLevelBestProgress[0][4], 40);
    EXPECT_EQ(manager->m_iLevelBestProgress[2][20], 99);
    EXPECT_EQ(FileText().find("LevelBestProgress0004") != std::string::npos, true);

    // A record saved before the keys existed loads as it was, with no progress; a stored
    // value outside 0..100 reads as none.
    for (int w = 0; w < kWorldCount; ++w) {
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            // The longest key has 21 characters, so with its terminator it fits the 32 bytes.
            char key[32];
            std::snprintf(key, sizeof key, "LevelBestProgress0%i%02i", w, l);
            Store()->deleteValueForKey(key);
        }
    }
    Store()->setIntegerForKey("LevelBestProgress0101", 250);
    Store()->setIntegerForKey("LevelBestProgress0102", -4);
    Store()->flush();
    manager = Restart();
    EXPECT_TRUE(HasSavedProgress(manager));
    for (int w = 0; w < kWorldCount; ++w) {
        for (int l = 0; l < kLevelsPerWorld; ++l) {
            EXPECT_EQ(manager->m_iLevelBestProgress[w][l], 0) << w << " " << l;
        }
    }
}

TEST_F(ProgressRecordTest, ResetKeepsTheAdCounters) {
    GameManager* manager = SaveProgress();
    manager->ResetImportantData();
    ExpectFirstStartRecord(manager);
    EXPECT_TRUE(manager->m_bWorldUnlocked[0]);
    // The reset by itself unlocks world 0 and leaves the next one locked. It is the load of a
    // first start that unlocks the rest.
    EXPECT_FALSE(manager->m_bWorldUnlocked[1]);
    EXPECT_EQ(manager->m_iInterstitialAdCounter, 4);
    EXPECT_EQ(manager->m_iVideoAdCounter, 2);
}

TEST_F(ProgressRecordTest, LockedFirstLevelIsOpenedWhileReading) {
    SaveProgress();
    // A record whose first level is locked, with a digest over the opened state.
    GameManager* manager = Restart();
    // SaveProgress had stored three stars here. The open state is saved instead so that the digest
    // covers the value that reading will produce.
    manager->m_iLevelState[0][0] = ELevelState_Open;
    manager->SaveUserDefault(true);
    Store()->setIntegerForKey("LevelState0000", ELevelState_Locked);
    Store()->flush();
    // The locked level has to be opened before the digest is computed, or the load would see a
    // mismatch. A reset would leave the first level open too, so the 42 stars are what show that
    // the record was kept.
    manager = Restart();
    EXPECT_EQ(manager->m_iLevelState[0][0], ELevelState_Open);
    EXPECT_EQ(manager->m_iTotalStarsCollected, 42) << "kept: the digest matched";
}

TEST_F(ProgressRecordTest, NothingIsSavedBeforeTheRecordIsLoaded) {
    SaveProgress();
    const std::string before = FileText();
    // Repeats the first steps of Restart but leaves out LoadImportantData, so the manager holds no
    // record yet. Saving on quit at this point would overwrite the progress in the file with empty
    // fields.
    delete GameManager::Instance();
    UserDefault::resetInstance();
    GameManager* manager = GameManager::Instance();
    ASSERT_FALSE(manager->IsRecordLoaded());
    manager->OnApplicationQuit();
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(HasSavedProgress(Restart()));
}

TEST_F(ProgressRecordTest, OpenLevelUnlocksTheWorldAndOpensOnlyALockedLevel) {
    GameManager* manager = SaveProgress();
    manager->ResetImportantData();
    manager->m_iLevelState[1][3] = 2; // two stars, in a world still locked
    struct Case {
        int world, level, stateBefore, stateAfter;
    };
    // The level counts from 1, so level 4 of world 1 is the entry set to two stars above. The
    // cases share one manager and run in order, which means world 1 is already unlocked when that
    // level is reached.
    const Case cases[] = {
        {1, 1, ELevelState_Locked, ELevelState_Open},
        {1, 4, 2, 2},
        {0, 1, ELevelState_Open, ELevelState_Open},
        {2, 21, ELevelState_Locked, ELevelState_Open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << "/" << c.level);
        EXPECT_EQ(manager->m_iLevelState[c.world][c.level - 1], c.stateBefore);
        manager->OpenLevel(c.world, c.level);
        EXPECT_TRUE(manager->m_bWorldUnlocked[c.world]);
        EXPECT_EQ(manager->m_iLevelState[c.world][c.level - 1], c.stateAfter);
    }
    // Pairs outside the record change nothing (and write nowhere).
    const std::string before = manager->GetImportantDataText(3);
    // These lie just outside the valid worlds 0 to 2 and levels 1 to 21.
    for (auto [world, level] : {std::pair{-1, 1}, {3, 1}, {0, 0}, {0, 22}})
        manager->OpenLevel(world, level);
    EXPECT_EQ(manager->GetImportantDataText(3), before);

    manager->ResetImportantData();
    // Unlocking a world leaves its first level locked, whereas OpenLevel does both.
    manager->UnlockWorld(2);
    EXPECT_TRUE(manager->m_bWorldUnlocked[2]);
    EXPECT_EQ(manager->m_iLevelState[2][0], ELevelState_Locked);
}
