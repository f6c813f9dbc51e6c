/*
 * Turns a world index and level number into calls on a LevelBuilder. CreateLevel checks the pair,
 * stores the builder in g_pPlayLayer and calls the matching entry of kLevels. That function takes
 * no arguments, so it hands its own fixed world and level numbers to Build, which reads the
 * catalogue text into the stored builder. The outcome travels back through g_bLevelBuilt, because
 * the level functions return nothing. Builder and outcome live in globals, so one CreateLevel call
 * must finish before another starts.
 */
#include "game/play/level_maker.h"

#include "common/units.h"
#include "game/play/level_catalogue_text.h"
#include "game/play/level_notation.h"

// Not owned here: CreateLevel stores the caller's pointer and leaves it set on return, so the
// builder must outlive any later direct call of a level function. While it is null such a call
// builds nothing, since BuildLevel refuses a null builder.
LevelBuilder* g_pPlayLayer = nullptr;

namespace {
using LevelFunction = void (*)();

// Whether the last level function built its level (a level that does not read builds nothing).
bool g_bLevelBuilt = false;

// Every level is its entry in the catalogue text (game/play/level_catalogue.txt).
void Build(int world, int level) {
    // The world is the number 1..3 here, as in the catalogue labels, not the index 0..2 that
    // CreateLevel takes. No Error is passed, so only the true or false answer remains of a failed
    // level.
    g_bLevelBuilt = LevelNotation::BuildLevel(kLevelCatalogueText, world, level, g_pPlayLayer);
}

// [world index][level number - 1]
const LevelFunction kLevels[kWorldCount][kLevelsPerWorld] = {
    {&LevelMaker::CreateLevel01W1, &LevelMaker::CreateLevel02W1, &LevelMaker::CreateLevel03W1,
     &LevelMaker::CreateLevel04W1, &LevelMaker::CreateLevel05W1, &LevelMaker::CreateLevel06W1,
     &LevelMaker::CreateLevel07W1, &LevelMaker::CreateLevel08W1, &LevelMaker::CreateLevel09W1,
     &LevelMaker::CreateLevel10W1, &LevelMaker::CreateLevel11W1, &LevelMaker::CreateLevel12W1,
     &LevelMaker::CreateLevel13W1, &LevelMaker::CreateLevel14W1, &LevelMaker::CreateLevel15W1,
     &LevelMaker::CreateLevel16W1, &LevelMaker::CreateLevel17W1, &LevelMaker::CreateLevel18W1,
     &LevelMaker::CreateLevel19W1, &LevelMaker::CreateLevel20W1, &LevelMaker::CreateLevel21W1},
    {&LevelMaker::CreateLevel01W2, &LevelMaker::CreateLevel02W2, &LevelMaker::CreateLevel03W2,
     &LevelMaker::CreateLevel04W2, &LevelMaker::CreateLevel05W2, &LevelMaker::CreateLevel06W2,
     &LevelMaker::CreateLevel07W2, &LevelMaker::CreateLevel08W2, &LevelMaker::CreateLevel09W2,
     &LevelMaker::CreateLevel10W2, &LevelMaker::CreateLevel11W2, &LevelMaker::CreateLevel12W2,
     &LevelMaker::CreateLevel13W2, &LevelMaker::CreateLevel14W2, &LevelMaker::CreateLevel15W2,
     &LevelMaker::CreateLevel16W2, &LevelMaker::CreateLevel17W2, &LevelMaker::CreateLevel18W2,
     &LevelMaker::CreateLevel19W2, &LevelMaker::CreateLevel20W2, &LevelMaker::CreateLevel21W2},
    {&LevelMaker::CreateLevel01W3, &LevelMaker::CreateLevel02W3, &LevelMaker::CreateLevel03W3,
     &LevelMaker::CreateLevel04W3, &LevelMaker::CreateLevel05W3, &LevelMaker::CreateLevel06W3,
     &LevelMaker::CreateLevel07W3, &LevelMaker::CreateLevel08W3, &LevelMaker::CreateLevel09W3,
     &LevelMaker::CreateLevel10W3, &LevelMaker::CreateLevel11W3, &LevelMaker::CreateLevel12W3,
     &LevelMaker::CreateLevel13W3, &LevelMaker::CreateLevel14W3, &LevelMaker::CreateLevel15W3,
     &LevelMaker::CreateLevel16W3, &LevelMaker::CreateLevel17W3, &LevelMaker::CreateLevel18W3,
     &LevelMaker::CreateLevel19W3, &LevelMaker::CreateLevel20W3, &LevelMaker::CreateLevel21W3}};
} // namespace

bool LevelMaker::CreateLevel(int level, int world, LevelBuilder* layer) {
    // Guards the table access below, which has no bounds of its own. Returning here leaves
    // g_pPlayLayer and g_bLevelBuilt as the previous call set them.
    if (!layer || !IsValidWorldIndex(world) || !IsValidLevelNumber(level))
        return false;
    // Must be set before the dispatch, since Build takes the builder from this global.
    g_pPlayLayer = layer;
    // The answer stays false unless the called function goes through Build and succeeds.
    g_bLevelBuilt = false;
    // The world index is used as it is, while the level number starts at 1 and is shifted.
    // CreateLevel(5, 1, layer) takes kLevels[1][4], which is CreateLevel05W2, and that calls
    // Build(2, 5) for the entry labelled "2-05:".
    kLevels[world][level - 1]();
    return g_bLevelBuilt;
}

// The level functions differ only in the pair they pass to Build. Their names give the level
// first, while Build takes the world first. Each pair must match the function's place in kLevels,
// or CreateLevel would build a different level than it was asked for.
void LevelMaker::CreateLevel01W1() {
    Build(1, 1);
}
void LevelMaker::CreateLevel02W1() {
    Build(1, 2);
}
void LevelMaker::CreateLevel03W1() {
    Build(1, 3);
}
void LevelMaker::CreateLevel04W1() {
    Build(1, 4);
}
void LevelMaker::CreateLevel05W1() {
    Build(1, 5);
}
void LevelMaker::CreateLevel06W1() {
    Build(1, 6);
}
void LevelMaker::CreateLevel07W1() {
    Build(1, 7);
}
void LevelMaker::CreateLevel08W1() {
    Build(1, 8);
}
void LevelMaker::CreateLevel09W1() {
    Build(1, 9);
}
void LevelMaker::CreateLevel10W1() {
    Build(1, 10);
}
void LevelMaker::CreateLevel11W1() {
    Build(1, 11);
}
void LevelMaker::CreateLevel12W1() {
    Build(1, 12);
}
void LevelMaker::CreateLevel13W1() {
    Build(1, 13);
}
void LevelMaker::CreateLevel14W1() {
    Build(1, 14);
}
void LevelMaker::CreateLevel15W1() {
    Build(1, 15);
}
void LevelMaker::CreateLevel16W1() {
    Build(1, 16);
}
void LevelMaker::CreateLevel17W1() {
    Build(1, 17);
}
void LevelMaker::CreateLevel18W1() {
    Build(1, 18);
}
void LevelMaker::CreateLevel19W1() {
    Build(1, 19);
}
void LevelMaker::CreateLevel20W1() {
    Build(1, 20);
}
void LevelMaker::CreateLevel21W1() {
    Build(1, 21);
}
// Second row of kLevels: world index 1, but world number 2 in the text.
void LevelMaker::CreateLevel01W2() {
    Build(2, 1);
}
void LevelMaker::CreateLevel02W2() {
    Build(2, 2);
}
void LevelMaker::CreateLevel03W2() {
    Build(2, 3);
}
void LevelMaker::CreateLevel04W2() {
    Build(2, 4);
}
void LevelMaker::CreateLevel05W2() {
    Build(2, 5);
}
void LevelMaker::CreateLevel06W2() {
    Build(2, 6);
}
void LevelMaker::CreateLevel07W2() {
    Build(2, 7);
}
void LevelMaker::CreateLevel08W2() {
    Build(2, 8);
}
void LevelMaker::CreateLevel09W2() {
    Build(2, 9);
}
void LevelMaker::CreateLevel10W2() {
    Build(2, 10);
}
void LevelMaker::CreateLevel11W2() {
    Build(2, 11);
}
void LevelMaker::CreateLevel12W2() {
    Build(2, 12);
}
void LevelMaker::CreateLevel13W2() {
    Build(2, 13);
}
void LevelMaker::CreateLevel14W2() {
    Build(2, 14);
}
void LevelMaker::CreateLevel15W2() {
    Build(2, 15);
}
void LevelMaker::CreateLevel16W2() {
    Build(2, 16);
}
void LevelMaker::CreateLevel17W2() {
    Build(2, 17);
}
void LevelMaker::CreateLevel18W2() {
    Build(2, 18);
}
void LevelMaker::CreateLevel19W2() {
    Build(2, 19);
}
void LevelMaker::CreateLevel20W2() {
    Build(2, 20);
}
void LevelMaker::CreateLevel21W2() {
    Build(2, 21);
}
// Third row of kLevels: world index 2, with labels "3-01:" to "3-21:".
void LevelMaker::CreateLevel01W3() {
    Build(3, 1);
}
void LevelMaker::CreateLevel02W3() {
    Build(3, 2);
}
void LevelMaker::CreateLevel03W3() {
    Build(3, 3);
}
void LevelMaker::CreateLevel04W3() {
    Build(3, 4);
}
void LevelMaker::CreateLevel05W3() {
    Build(3, 5);
}
void LevelMaker::CreateLevel06W3() {
    Build(3, 6);
}
void LevelMaker::CreateLevel07W3() {
    Build(3, 7);
}
void LevelMaker::CreateLevel08W3() {
    Build(3, 8);
}
void LevelMaker::CreateLevel09W3() {
    Build(3, 9);
}
void LevelMaker::CreateLevel10W3() {
    Build(3, 10);
}
void LevelMaker::CreateLevel11W3() {
    Build(3, 11);
}
void LevelMaker::CreateLevel12W3() {
    Build(3, 12);
}
void LevelMaker::CreateLevel13W3() {
    Build(3, 13);
}
void LevelMaker::CreateLevel14W3() {
    Build(3, 14);
}
void LevelMaker::CreateLevel15W3() {
    Build(3, 15);
}
void LevelMaker::CreateLevel16W3() {
    Build(3, 16);
}
void LevelMaker::CreateLevel17W3() {
    Build(3, 17);
}
void LevelMaker::CreateLevel18W3() {
    Build(3, 18);
}
void LevelMaker::CreateLevel19W3() {
    Build(3, 19);
}
void LevelMaker::CreateLevel20W3() {
    Build(3, 20);
}
void LevelMaker::CreateLevel21W3() {
    Build(3, 21);
}
