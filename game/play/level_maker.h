#pragma once

class LevelBuilder;

// The catalogue of the 63 levels: one function per level, each building its level's entry of
// the catalogue text (game/play/level_catalogue.txt: ground length, holes, placements) through
// the global builder.
class LevelMaker {
public:
    // world is the world index 0..2, level the level number 1..21. Answers false and builds
    // nothing for any other pair.
    static bool CreateLevel(int level, int world, LevelBuilder* layer);

    static void CreateLevel01W1();
    static void CreateLevel02W1();
    static void CreateLevel03W1();
    static void CreateLevel04W1();
    static void CreateLevel05W1();
    static void CreateLevel06W1();
    static void CreateLevel07W1();
    static void CreateLevel08W1();
    static void CreateLevel09W1();
    static void CreateLevel10W1();
    static void CreateLevel11W1();
    static void CreateLevel12W1();
    static void CreateLevel13W1();
    static void CreateLevel14W1();
    static void CreateLevel15W1();
    static void CreateLevel16W1();
    static void CreateLevel17W1();
    static void CreateLevel18W1();
    static void CreateLevel19W1();
    static void CreateLevel20W1();
    static void CreateLevel21W1();
    static void CreateLevel01W2();
    static void CreateLevel02W2();
    static void CreateLevel03W2();
    static void CreateLevel04W2();
    static void CreateLevel05W2();
    static void CreateLevel06W2();
    static void CreateLevel07W2();
    static void CreateLevel08W2();
    static void CreateLevel09W2();
    static void CreateLevel10W2();
    static void CreateLevel11W2();
    static void CreateLevel12W2();
    static void CreateLevel13W2();
    static void CreateLevel14W2();
    static void CreateLevel15W2();
    static void CreateLevel16W2();
    static void CreateLevel17W2();
    static void CreateLevel18W2();
    static void CreateLevel19W2();
    static void CreateLevel20W2();
    static void CreateLevel21W2();
    static void CreateLevel01W3();
    static void CreateLevel02W3();
    static void CreateLevel03W3();
    static void CreateLevel04W3();
    static void CreateLevel05W3();
    static void CreateLevel06W3();
    static void CreateLevel07W3();
    static void CreateLevel08W3();
    static void CreateLevel09W3();
    static void CreateLevel10W3();
    static void CreateLevel11W3();
    static void CreateLevel12W3();
    static void CreateLevel13W3();
    static void CreateLevel14W3();
    static void CreateLevel15W3();
    static void CreateLevel16W3();
    static void CreateLevel17W3();
    static void CreateLevel18W3();
    static void CreateLevel19W3();
    static void CreateLevel20W3();
    static void CreateLevel21W3();
};

// The builder the level functions work through; set by CreateLevel.
extern LevelBuilder* g_pPlayLayer;
