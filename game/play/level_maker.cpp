#include "game/play/level_maker.h"

#include "common/units.h"
#include "game/play/level_builder.h"

LevelBuilder* g_pPlayLayer = nullptr;

namespace {
using LevelFunction = void (*)();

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
    if (!layer || !IsValidWorldIndex(world) || !IsValidLevelNumber(level))
        return false;
    g_pPlayLayer = layer;
    kLevels[world][level - 1]();
    return true;
}

void LevelMaker::CreateLevel01W1() {
    g_pPlayLayer->SetGroundLength(30);
    g_pPlayLayer->CreateObstacle(10, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(20, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateStar(24);
}

void LevelMaker::CreateLevel02W1() {
    g_pPlayLayer->SetGroundLength(35);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 9, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateObstacle(25, 0, 5, 9, 0);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateStar(29);
}

void LevelMaker::CreateLevel03W1() {
    g_pPlayLayer->SetGroundLength(40);
    g_pPlayLayer->CreateStar(7);
    g_pPlayLayer->CreateObstacle(10, 0, 5, 6, 0);
    g_pPlayLayer->CreateStar(13);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateObstacle(18, 0, 6, 8, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(26, 0, 9, 9, 0);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateStar(33);
}

void LevelMaker::CreateLevel04W1() {
    g_pPlayLayer->SetGroundLength(40);
    g_pPlayLayer->CreateStar(11, 4);
    g_pPlayLayer->CreateObstacle(11, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(12, 1, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(11, 2, 6, 5, 4);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateObstacle(21, 1, 6, 13, 0);
    g_pPlayLayer->CreateObstacle(22, 3, 5, 6, 0);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateStar(28);
    g_pPlayLayer->CreateObstacle(30, 1, 6, 4, 0);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateStar(35);
}

void LevelMaker::CreateLevel05W1() {
    g_pPlayLayer->SetGroundLength(40);
    g_pPlayLayer->CreateObstacle(10, 0, 9, 9, 0);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(18, 0, 5, 6, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(26, 0, 9, 9, 0);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateStar(33);
}

void LevelMaker::CreateLevel06W1() {
    g_pPlayLayer->SetGroundLength(40);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 0, 20, 3, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateObstacle(20, 1, 5, 9, 0);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateStar(24);
    g_pPlayLayer->CreateObstacle(26, 3, 9, 9, 0);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateStar(34);
}

void LevelMaker::CreateLevel07W1() {
    g_pPlayLayer->SetGroundLength(40);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 0, 20, 3, 0);
    g_pPlayLayer->CreateObstacle(11, 3, 6, 4, 3);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateObstacle(20, 1, 6, 5, 0);
    g_pPlayLayer->CreateObstacle(22, 0, 5, 6, 0);
    g_pPlayLayer->CreateStar(24);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateObstacle(29, 3, 5, 9, 0);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateStar(34);
}

void LevelMaker::CreateLevel08W1() {
    g_pPlayLayer->SetGroundLength(45);
    g_pPlayLayer->CreateStar(7);
    g_pPlayLayer->CreateStar(9);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(10, 0, 6, 32, 7);
    g_pPlayLayer->CreateObstacle(13, 1, 21, 2, 0);
    g_pPlayLayer->CreateObstacle(16, 0, 6, 4, 2);
    g_pPlayLayer->CreateStar(20);
    g_pPlayLayer->CreateObstacle(22, 2, 6, 4, 0);
    g_pPlayLayer->CreateObstacle(25, 2, 6, 4, 0);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(31, 2, 6, 4, 0);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateStar(36);
}

void LevelMaker::CreateLevel09W1() {
    g_pPlayLayer->SetGroundLength(45);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 0, 6, 4, 0);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(16, 2, 20, 3, 0);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateObstacle(25, 1, 6, 4, 0);
    g_pPlayLayer->CreateStar(28);
    g_pPlayLayer->CreateObstacle(31, 3, 5, 6, 0);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateStar(36);
    g_pPlayLayer->CreateStar(38);
}

void LevelMaker::CreateLevel10W1() {
    g_pPlayLayer->SetGroundLength(45);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 1, 21, 2, 0);
    g_pPlayLayer->CreateObstacle(11, 1, 5, 4, 2);
    g_pPlayLayer->CreateObstacle(12, 2, 5, 6, 2);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(18, 3, 6, 5, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(25, 2, 5, 9, 0);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(33, 0, 6, 13, 0);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateStar(39);
}

void LevelMaker::CreateLevel11W1() {
    g_pPlayLayer->SetGroundLength(45);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(16, 1, 5, 9, 0);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateObstacle(22, 3, 12, 6, 0);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateObstacle(29, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateObstacle(36, 1, 9, 9, 0);
    g_pPlayLayer->CreateStar(42);
}

void LevelMaker::CreateLevel12W1() {
    g_pPlayLayer->SetGroundLength(45);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(15, 1, 5, 6, 0);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateStar(20);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateObstacle(19, 3, 4, 32, 5);
    g_pPlayLayer->CreateObstacle(24, 3, 12, 6, 0);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateObstacle(32, 1, 9, 9, 0);
    g_pPlayLayer->CreateStar(38);
    g_pPlayLayer->CreateStar(40);
}

void LevelMaker::CreateLevel13W1() {
    g_pPlayLayer->SetGroundLength(55);
    g_pPlayLayer->CreateStar(7);
    g_pPlayLayer->CreateStar(11, 4);
    g_pPlayLayer->CreateObstacle(10, 0, 11, 13, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateStar(20, 4);
    g_pPlayLayer->CreateObstacle(19, 0, 11, 13, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateStar(29, 4);
    g_pPlayLayer->CreateObstacle(28, 0, 11, 13, 0);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateStar(38, 4);
    g_pPlayLayer->CreateObstacle(37, 0, 11, 13, 0);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateStar(47, 4);
    g_pPlayLayer->CreateObstacle(46, 0, 11, 13, 0);
    g_pPlayLayer->CreateStar(52);
}

void LevelMaker::CreateLevel14W1() {
    g_pPlayLayer->SetGroundLength(60);
    g_pPlayLayer->CreateStar(7);
    g_pPlayLayer->CreateStar(9);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(10, 0, 6, 32, 6);
    g_pPlayLayer->CreateObstacle(13, 1, 20, 3, 0);
    g_pPlayLayer->CreateStar(14, 4);
    g_pPlayLayer->CreateStar(16, 4);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(21, 0, 6, 32, 6);
    g_pPlayLayer->CreateObstacle(25, 1, 14, 8, 0);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateObstacle(32, 0, 6, 32, 6);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateObstacle(35, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateObstacle(41, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(47, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateStar(53);
}

void LevelMaker::CreateLevel15W1() {
    g_pPlayLayer->SetGroundLength(60);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(13, 2, 4, 32, 6);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(17, 1, 5, 4, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateObstacle(23, 0, 9, 9, 0);
    g_pPlayLayer->CreateStar(28);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateObstacle(32, 3, 6, 13, 0);
    g_pPlayLayer->CreateStar(38);
    g_pPlayLayer->CreateObstacle(40, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateObstacle(46, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(49);
    g_pPlayLayer->CreateStar(51);
}

void LevelMaker::CreateLevel16W1() {
    g_pPlayLayer->SetGroundLength(65);
    g_pPlayLayer->AddGroundHole(42);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 0, 20, 3, 0);
    g_pPlayLayer->CreateStar(11, 5);
    g_pPlayLayer->CreateStar(13, 5);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(15, 0, 20, 32, 16);
    g_pPlayLayer->CreateStar(18, 2);
    g_pPlayLayer->CreateObstacle(18, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateObstacle(25, 1, 6, 13, 0);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateObstacle(31, 2, 4, 32, 6);
    g_pPlayLayer->CreateObstacle(34, 2, 12, 6, 0);
    g_pPlayLayer->CreateObstacle(35, 1, 5, 4, 6);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateObstacle(43, 1, 5, 6, 0);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateObstacle(50, 3, 11, 13, 0);
    g_pPlayLayer->CreateStar(56);
    g_pPlayLayer->CreateStar(58);
}

void LevelMaker::CreateLevel17W1() {
    g_pPlayLayer->SetGroundLength(65);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 1, 6, 13, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateObstacle(19, 1, 6, 13, 0);
    g_pPlayLayer->CreateObstacle(20, 3, 6, 13, 0);
    g_pPlayLayer->CreateStar(24);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateObstacle(29, 0, 6, 13, 0);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateObstacle(36, 3, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 4);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateObstacle(42, 1, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(42, 3, 5, 4, 4);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateObstacle(51, 0, 6, 13, 0);
    g_pPlayLayer->CreateStar(55);
    g_pPlayLayer->CreateStar(57);
}

void LevelMaker::CreateLevel18W1() {
    g_pPlayLayer->SetGroundLength(65);
    g_pPlayLayer->AddGroundHole(40);
    g_pPlayLayer->AddGroundHole(55);
    g_pPlayLayer->AddGroundHole(56);
    g_pPlayLayer->AddGroundHole(57);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateStar(10);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateObstacle(10, 0, 8, 32, 8);
    g_pPlayLayer->CreateObstacle(13, 1, 20, 3, 0);
    g_pPlayLayer->CreateStar(14, 2);
    g_pPlayLayer->CreateStar(16, 4);
    g_pPlayLayer->CreateStar(18, 2);
    g_pPlayLayer->CreateStar(20);
    g_pPlayLayer->CreateObstacle(22, 0, 20, 3, 0);
    g_pPlayLayer->CreateStar(22, 2);
    g_pPlayLayer->CreateStar(24, 4);
    g_pPlayLayer->CreateStar(27, 2);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(31, 1, 20, 3, 0);
    g_pPlayLayer->CreateStar(31, 2);
    g_pPlayLayer->CreateStar(33, 4);
    g_pPlayLayer->CreateStar(36, 2);
    g_pPlayLayer->CreateStar(38);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateObstacle(48, 1, 11, 11, 0);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateStar(56, 3);
    g_pPlayLayer->CreateStar(59);
}

void LevelMaker::CreateLevel19W1() {
    g_pPlayLayer->SetGroundLength(65);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->AddGroundHole(13);
    g_pPlayLayer->AddGroundHole(47);
    g_pPlayLayer->AddGroundHole(50);
    g_pPlayLayer->AddGroundHole(55);
    g_pPlayLayer->CreateObstacle(15, 2, 5, 4, 0);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateObstacle(21, 1, 11, 13, 0);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateObstacle(28, 2, 20, 3, 0);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateObstacle(36, 0, 4, 32, 7);
    g_pPlayLayer->CreateObstacle(40, 0, 6, 13, 0);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateStar(59);
}

void LevelMaker::CreateLevel20W1() {
    g_pPlayLayer->SetGroundLength(65);
    g_pPlayLayer->AddGroundHole(9);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->AddGroundHole(11);
    g_pPlayLayer->AddGroundHole(12);
    g_pPlayLayer->AddGroundHole(15);
    g_pPlayLayer->AddGroundHole(16);
    g_pPlayLayer->CreateStar(13);
    g_pPlayLayer->CreateObstacle(17, 0, 5, 6, 0);
    g_pPlayLayer->CreateStar(20);
    g_pPlayLayer->CreateObstacle(21, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateObstacle(27, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateObstacle(34, 3, 6, 13, 0);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateObstacle(43, 2, 6, 13, 0);
    g_pPlayLayer->CreateStar(49);
    g_pPlayLayer->CreateObstacle(52, 3, 6, 13, 0);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateStar(59);
}

void LevelMaker::CreateLevel21W1() {
    g_pPlayLayer->SetGroundLength(75);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->AddGroundHole(11);
    g_pPlayLayer->AddGroundHole(19);
    g_pPlayLayer->AddGroundHole(20);
    g_pPlayLayer->AddGroundHole(21);
    g_pPlayLayer->AddGroundHole(24);
    g_pPlayLayer->AddGroundHole(36);
    g_pPlayLayer->AddGroundHole(45);
    g_pPlayLayer->AddGroundHole(53);
    g_pPlayLayer->AddGroundHole(54);
    g_pPlayLayer->AddGroundHole(60);
    g_pPlayLayer->AddGroundHole(63);
    g_pPlayLayer->CreateStar(5);
    g_pPlayLayer->CreateStar(7);
    g_pPlayLayer->CreateObstacle(11, 1, 6, 5, 0);
    g_pPlayLayer->CreateStar(13, 4);
    g_pPlayLayer->CreateObstacle(12, 3, 6, 8, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(22, 0, 8, 32, 16);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(30, 3, 20, 3, 0);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateObstacle(39, 1, 21, 2, 0);
    g_pPlayLayer->CreateObstacle(40, 3, 6, 8, 2);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateObstacle(49, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(52);
    g_pPlayLayer->CreateObstacle(52, 3, 4, 32, 13);
    g_pPlayLayer->CreateStar(58);
    g_pPlayLayer->CreateObstacle(61, 3, 6, 5, 0);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateStar(66);
    g_pPlayLayer->CreateStar(68);
    g_pPlayLayer->CreateObstacle(65, 0, 8, 32, 12);
}

void LevelMaker::CreateLevel01W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(55);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(13);
    g_pPlayLayer->CreateObstacle(16, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateObstacle(23, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(30, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateStar(42);
    g_pPlayLayer->CreateObstacle(44, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel02W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(55);
    g_pPlayLayer->AddGroundHole(12);
    g_pPlayLayer->AddGroundHole(13);
    g_pPlayLayer->AddGroundHole(14);
    g_pPlayLayer->AddGroundHole(18);
    g_pPlayLayer->AddGroundHole(20);
    g_pPlayLayer->AddGroundHole(21);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateStar(28);
    g_pPlayLayer->CreateObstacle(30, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateObstacle(40, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel03W2() {
    g_pPlayLayer->SetGroundLength(70);
    g_pPlayLayer->CreateStar(7);
    g_pPlayLayer->CreateStar(9);
    g_pPlayLayer->CreateObstacle(10, 2, 6, 5, 0);
    g_pPlayLayer->CreateObstacle(13, 3, 6, 32, 10);
    g_pPlayLayer->CreateStar(13);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateObstacle(20, 0, 6, 13, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateObstacle(28, 1, 6, 13, 0);
    g_pPlayLayer->CreateSpeedChangeUpStart(33);
    g_pPlayLayer->CreateObstacle(36, 3, 6, 5, 0);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateObstacle(42, 2, 6, 5, 0);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(48, 1, 6, 5, 0);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateObstacle(55, 1, 6, 13, 0);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateStar(63);
}

void LevelMaker::CreateLevel04W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(70);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->AddGroundHole(11);
    g_pPlayLayer->AddGroundHole(13);
    g_pPlayLayer->AddGroundHole(31);
    g_pPlayLayer->AddGroundHole(34);
    g_pPlayLayer->AddGroundHole(37);
    g_pPlayLayer->AddGroundHole(46);
    g_pPlayLayer->AddGroundHole(47);
    g_pPlayLayer->CreateObstacle(15, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateStar(20);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(24, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateStar(28);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateStar(42);
    g_pPlayLayer->CreateObstacle(43, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(56, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(58);
    g_pPlayLayer->CreateStar(60);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateObstacle(66, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel05W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(70);
    g_pPlayLayer->AddGroundHole(17);
    g_pPlayLayer->AddGroundHole(18);
    g_pPlayLayer->AddGroundHole(31);
    g_pPlayLayer->AddGroundHole(32);
    g_pPlayLayer->AddGroundHole(52);
    g_pPlayLayer->AddGroundHole(53);
    g_pPlayLayer->AddGroundHole(54);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(13);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateObstacle(24, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateObstacle(39, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(42);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateStar(49);
    g_pPlayLayer->CreateObstacle(50, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateStar(60);
    g_pPlayLayer->CreateStar(62);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateObstacle(66, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel06W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(75);
    g_pPlayLayer->AddGroundHole(20);
    g_pPlayLayer->AddGroundHole(21);
    g_pPlayLayer->AddGroundHole(22);
    g_pPlayLayer->AddGroundHole(23);
    g_pPlayLayer->AddGroundHole(64);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateObstacle(14, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateObstacle(25, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(30, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateObstacle(36, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(38);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateObstacle(41, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateStar(45);
    g_pPlayLayer->CreateSpeedChangeUpStart(46);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateObstacle(52, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateStar(55);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(66);
    g_pPlayLayer->CreateStar(68);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateObstacle(71, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel07W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(75);
    g_pPlayLayer->AddGroundHole(20);
    g_pPlayLayer->AddGroundHole(21);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(13, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateObstacle(17, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateObstacle(26, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(30, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateObstacle(35, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateObstacle(39, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(41);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateSpeedChangeUpStart(44);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateObstacle(48, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateObstacle(53, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(55);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateObstacle(66, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateObstacle(71, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel08W2() {
    g_pPlayLayer->SetGroundLength(80);
    g_pPlayLayer->AddGroundHole(17);
    g_pPlayLayer->AddGroundHole(18);
    g_pPlayLayer->AddGroundHole(36);
    g_pPlayLayer->AddGroundHole(37);
    g_pPlayLayer->AddGroundHole(38);
    g_pPlayLayer->AddGroundHole(39);
    g_pPlayLayer->AddGroundHole(42);
    g_pPlayLayer->AddGroundHole(43);
    g_pPlayLayer->AddGroundHole(44);
    g_pPlayLayer->AddGroundHole(45);
    g_pPlayLayer->AddGroundHole(73);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 1, 14, 8, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateObstacle(23, 0, 8, 32, 8);
    g_pPlayLayer->CreateObstacle(27, 2, 14, 8, 0);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateObstacle(40, 1, 6, 8, 0);
    g_pPlayLayer->CreateStar(37, 4);
    g_pPlayLayer->CreateForceField(37, 0, 8, 9);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateObstacle(49, 3, 14, 8, 0);
    g_pPlayLayer->CreateObstacle(51, 2, 5, 6, 8);
    g_pPlayLayer->CreateStar(52, 4);
    g_pPlayLayer->CreateStar(55);
    g_pPlayLayer->CreateObstacle(58, 0, 6, 5, 0);
    g_pPlayLayer->CreateObstacle(59, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateObstacle(65, 0, 6, 5, 0);
    g_pPlayLayer->CreateObstacle(65, 1, 5, 6, 5);
    g_pPlayLayer->CreateObstacle(66, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(70);
}

void LevelMaker::CreateLevel09W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(85);
    g_pPlayLayer->AddGroundHole(11);
    g_pPlayLayer->AddGroundHole(12);
    g_pPlayLayer->AddGroundHole(13);
    g_pPlayLayer->AddGroundHole(24);
    g_pPlayLayer->AddGroundHole(25);
    g_pPlayLayer->AddGroundHole(26);
    g_pPlayLayer->AddGroundHole(27);
    g_pPlayLayer->AddGroundHole(53);
    g_pPlayLayer->AddGroundHole(54);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(30, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateObstacle(35, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateObstacle(40, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateObstacle(45, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateForceField(51, 0, 3, 8);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateObstacle(60, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateObstacle(65, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(67);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateObstacle(70, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateObstacle(75, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(77);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel10W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(80);
    g_pPlayLayer->AddGroundHole(28);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(15, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(20);
    g_pPlayLayer->CreateObstacle(21, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateObstacle(31, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(41);
    g_pPlayLayer->CreateObstacle(44, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateSpeedChangeUpStart(50);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateObstacle(56, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateObstacle(63, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateObstacle(69, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(71);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateObstacle(76, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel11W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(85);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(13, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(17, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(21, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(24);
    g_pPlayLayer->CreateObstacle(25, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(29, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateObstacle(33, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateObstacle(41, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateObstacle(45, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(49, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(52);
    g_pPlayLayer->CreateObstacle(53, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateObstacle(61, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(65, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(67);
    g_pPlayLayer->CreateObstacle(69, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(72);
    g_pPlayLayer->CreateObstacle(73, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(77, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel12W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(90);
    g_pPlayLayer->AddGroundHole(20);
    g_pPlayLayer->AddGroundHole(21);
    g_pPlayLayer->AddGroundHole(35);
    g_pPlayLayer->AddGroundHole(36);
    g_pPlayLayer->AddGroundHole(37);
    g_pPlayLayer->AddGroundHole(38);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(13, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateObstacle(17, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(24);
    g_pPlayLayer->CreateObstacle(26, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(30, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateObstacle(41, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateObstacle(45, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(49);
    g_pPlayLayer->CreateObstacle(50, 0, 5, 4, 0);
    g_pPlayLayer->CreateForceField(54, 0, 3, 8);
    g_pPlayLayer->CreateStar(56);
    g_pPlayLayer->CreateObstacle(59, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(63, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateObstacle(68, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateObstacle(72, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateObstacle(77, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(85);
    g_pPlayLayer->CreateObstacle(86, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel13W2() {
    g_pPlayLayer->SetGroundLength(95);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 0, 5, 6, 0);
    g_pPlayLayer->CreateObstacle(10, 3, 5, 4, 6);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 6);
    g_pPlayLayer->CreateObstacle(13, 1, 5, 4, 6);
    g_pPlayLayer->CreateObstacle(14, 0, 5, 6, 0);
    g_pPlayLayer->CreateStar(12, 4);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 6, 0);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateStar(24);
    g_pPlayLayer->CreateObstacle(22, 1, 6, 32, 11);
    g_pPlayLayer->CreateObstacle(26, 0, 5, 6, 0);
    g_pPlayLayer->CreateSpeedChangeUpStart(29);
    g_pPlayLayer->CreateObstacle(31, 3, 5, 6, 0);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateObstacle(36, 1, 6, 32, 10);
    g_pPlayLayer->CreateObstacle(40, 0, 5, 6, 0);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateObstacle(45, 2, 5, 6, 0);
    g_pPlayLayer->CreateSpeedChangeUpEnd(48);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 6, 0);
    g_pPlayLayer->CreateObstacle(54, 0, 12, 6, 6);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateStar(63, 4);
    g_pPlayLayer->CreateObstacle(62, 1, 12, 6, 0);
    g_pPlayLayer->CreateObstacle(62, 2, 5, 4, 6);
    g_pPlayLayer->CreateStar(68);
    g_pPlayLayer->CreateSpeedChangeUpStart(69);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateStar(74, 4);
    g_pPlayLayer->CreateObstacle(72, 0, 5, 6, 0);
    g_pPlayLayer->CreateObstacle(72, 3, 5, 4, 6);
    g_pPlayLayer->CreateObstacle(74, 0, 5, 4, 6);
    g_pPlayLayer->CreateObstacle(75, 1, 5, 4, 6);
    g_pPlayLayer->CreateObstacle(75, 1, 5, 6, 0);
    g_pPlayLayer->CreateStar(79);
    g_pPlayLayer->CreateStar(82, 2);
    g_pPlayLayer->CreateObstacle(81, 1, 5, 6, 0);
    g_pPlayLayer->CreateStar(84);
    g_pPlayLayer->CreateStar(88, 2);
    g_pPlayLayer->CreateObstacle(87, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(91);
}

void LevelMaker::CreateLevel14W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(95);
    g_pPlayLayer->AddGroundHole(22);
    g_pPlayLayer->AddGroundHole(23);
    g_pPlayLayer->AddGroundHole(24);
    g_pPlayLayer->AddGroundHole(74);
    g_pPlayLayer->AddGroundHole(75);
    g_pPlayLayer->AddGroundHole(76);
    g_pPlayLayer->AddGroundHole(84);
    g_pPlayLayer->AddGroundHole(87);
    g_pPlayLayer->AddGroundHole(88);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(15, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateForceField(27, 0, 3, 8);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(31, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateObstacle(34, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(36);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateObstacle(41, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateObstacle(44, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateForceField(48, 0, 3, 8);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateObstacle(58, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(60);
    g_pPlayLayer->CreateObstacle(61, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateObstacle(65, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(67);
    g_pPlayLayer->CreateForceField(68, 0, 3, 8);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateStar(71);
    g_pPlayLayer->CreateObstacle(72, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(78);
    g_pPlayLayer->CreateStar(79);
    g_pPlayLayer->CreateObstacle(80, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateObstacle(91, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel15W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(95);
    g_pPlayLayer->AddGroundHole(24);
    g_pPlayLayer->AddGroundHole(25);
    g_pPlayLayer->AddGroundHole(26);
    g_pPlayLayer->AddGroundHole(40);
    g_pPlayLayer->AddGroundHole(45);
    g_pPlayLayer->AddGroundHole(51);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateObstacle(14, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateSpeedChangeUpStart(20);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(31, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateObstacle(36, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(42);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateSpeedChangeUpEnd(48);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateStar(56);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(60);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateStar(66);
    g_pPlayLayer->CreateForceField(68, 0, 3, 8);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateStar(72);
    g_pPlayLayer->CreateObstacle(74, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(76);
    g_pPlayLayer->CreateStar(78);
    g_pPlayLayer->CreateObstacle(79, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(82);
    g_pPlayLayer->CreateStar(84);
    g_pPlayLayer->CreateForceField(85, 0, 3, 8);
    g_pPlayLayer->CreateStar(88);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateObstacle(91, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel16W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(100);
    g_pPlayLayer->AddGroundHole(32);
    g_pPlayLayer->AddGroundHole(34);
    g_pPlayLayer->AddGroundHole(35);
    g_pPlayLayer->AddGroundHole(66);
    g_pPlayLayer->AddGroundHole(67);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateObstacle(16, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateObstacle(20, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateObstacle(23, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateObstacle(27, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateForceField(40, 0, 3, 8);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateObstacle(44, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateObstacle(48, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(58);
    g_pPlayLayer->CreateObstacle(59, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateObstacle(70, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(72);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateForceField(74, 0, 3, 8);
    g_pPlayLayer->CreateStar(76);
    g_pPlayLayer->CreateObstacle(77, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(83);
    g_pPlayLayer->CreateStar(84);
    g_pPlayLayer->CreateObstacle(85, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(88, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateStar(91);
    g_pPlayLayer->CreateObstacle(92, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(95);
    g_pPlayLayer->CreateObstacle(96, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel17W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(100);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->AddGroundHole(11);
    g_pPlayLayer->AddGroundHole(14);
    g_pPlayLayer->AddGroundHole(20);
    g_pPlayLayer->AddGroundHole(32);
    g_pPlayLayer->AddGroundHole(33);
    g_pPlayLayer->AddGroundHole(34);
    g_pPlayLayer->AddGroundHole(35);
    g_pPlayLayer->AddGroundHole(36);
    g_pPlayLayer->AddGroundHole(37);
    g_pPlayLayer->AddGroundHole(70);
    g_pPlayLayer->AddGroundHole(71);
    g_pPlayLayer->AddGroundHole(74);
    g_pPlayLayer->AddGroundHole(82);
    g_pPlayLayer->AddGroundHole(83);
    g_pPlayLayer->CreateObstacle(16, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateObstacle(23, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateObstacle(27, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateForceField(40, 0, 3, 8);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateObstacle(44, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateObstacle(49, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateObstacle(53, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(55);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateForceField(58, 0, 3, 8);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateObstacle(67, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(76);
    g_pPlayLayer->CreateObstacle(78, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateStar(86);
    g_pPlayLayer->CreateForceField(87, 0, 3, 8);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateObstacle(91, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(95);
    g_pPlayLayer->CreateObstacle(96, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel18W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(100);
    g_pPlayLayer->AddGroundHole(14);
    g_pPlayLayer->AddGroundHole(15);
    g_pPlayLayer->AddGroundHole(16);
    g_pPlayLayer->AddGroundHole(17);
    g_pPlayLayer->AddGroundHole(19);
    g_pPlayLayer->AddGroundHole(20);
    g_pPlayLayer->AddGroundHole(38);
    g_pPlayLayer->AddGroundHole(39);
    g_pPlayLayer->AddGroundHole(50);
    g_pPlayLayer->AddGroundHole(51);
    g_pPlayLayer->AddGroundHole(55);
    g_pPlayLayer->AddGroundHole(57);
    g_pPlayLayer->AddGroundHole(65);
    g_pPlayLayer->AddGroundHole(66);
    g_pPlayLayer->AddGroundHole(67);
    g_pPlayLayer->AddGroundHole(70);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(11, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateObstacle(23, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateObstacle(26, 0, 5, 4, 0);
    g_pPlayLayer->CreateSpeedChangeUpStart(28);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateObstacle(31, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateObstacle(34, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(36);
    g_pPlayLayer->CreateObstacle(41, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(43, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(45);
    g_pPlayLayer->CreateStar(45);
    g_pPlayLayer->CreateSpeedChangeUpEnd(46);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateObstacle(53, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateObstacle(60, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(62);
    g_pPlayLayer->CreateObstacle(63, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(72);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateForceField(74, 0, 3, 8);
    g_pPlayLayer->CreateStar(76);
    g_pPlayLayer->CreateObstacle(77, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(79, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(81);
    g_pPlayLayer->CreateObstacle(82, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(84);
    g_pPlayLayer->CreateObstacle(85, 0, 5, 4, 0);
    g_pPlayLayer->CreateForceField(87, 0, 3, 8);
    g_pPlayLayer->CreateStar(89);
    g_pPlayLayer->CreateObstacle(90, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(92);
    g_pPlayLayer->CreateObstacle(93, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(95);
    g_pPlayLayer->CreateObstacle(96, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel19W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(105);
    g_pPlayLayer->AddGroundHole(56);
    g_pPlayLayer->AddGroundHole(58);
    g_pPlayLayer->AddGroundHole(61);
    g_pPlayLayer->AddGroundHole(65);
    g_pPlayLayer->AddGroundHole(66);
    g_pPlayLayer->AddGroundHole(67);
    g_pPlayLayer->AddGroundHole(85);
    g_pPlayLayer->AddGroundHole(86);
    g_pPlayLayer->AddGroundHole(87);
    g_pPlayLayer->AddGroundHole(88);
    g_pPlayLayer->AddGroundHole(89);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(15, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateObstacle(18, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(21, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(24, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(27, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(30, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateForceField(34, 0, 3, 8);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateObstacle(40, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(43, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(45);
    g_pPlayLayer->CreateObstacle(46, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(49, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateObstacle(52, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(63, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateStar(71);
    g_pPlayLayer->CreateForceField(72, 0, 3, 8);
    g_pPlayLayer->CreateObstacle(75, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(77);
    g_pPlayLayer->CreateObstacle(78, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(83);
    g_pPlayLayer->CreateObstacle(91, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(94, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(96);
    g_pPlayLayer->CreateObstacle(97, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(100);
    g_pPlayLayer->CreateObstacle(101, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel20W2() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(110);
    g_pPlayLayer->AddGroundHole(26);
    g_pPlayLayer->AddGroundHole(28);
    g_pPlayLayer->AddGroundHole(59);
    g_pPlayLayer->AddGroundHole(62);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(15, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateSpeedChangeUpStart(22);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateObstacle(31, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(34, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(36);
    g_pPlayLayer->CreateObstacle(38, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateSpeedChangeUpStart(41);
    g_pPlayLayer->CreateObstacle(44, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(48, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateSpeedChangeUpEnd(64);
    g_pPlayLayer->CreateStar(66);
    g_pPlayLayer->CreateObstacle(68, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateObstacle(71, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(74);
    g_pPlayLayer->CreateObstacle(75, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(78, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateSpeedChangeUpEnd(81);
    g_pPlayLayer->CreateStar(84);
    g_pPlayLayer->CreateObstacle(85, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(88, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateObstacle(92, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(94);
    g_pPlayLayer->CreateForceField(95, 0, 3, 8);
    g_pPlayLayer->CreateStar(98);
    g_pPlayLayer->CreateObstacle(99, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(102, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(105);
    g_pPlayLayer->CreateObstacle(106, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel21W2() {
    g_pPlayLayer->SetGroundLength(110);
    g_pPlayLayer->AddGroundHole(23);
    g_pPlayLayer->AddGroundHole(40);
    g_pPlayLayer->AddGroundHole(41);
    g_pPlayLayer->AddGroundHole(42);
    g_pPlayLayer->AddGroundHole(43);
    g_pPlayLayer->AddGroundHole(44);
    g_pPlayLayer->AddGroundHole(79);
    g_pPlayLayer->AddGroundHole(80);
    g_pPlayLayer->AddGroundHole(84);
    g_pPlayLayer->AddGroundHole(85);
    g_pPlayLayer->AddGroundHole(86);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateStar(10, 3);
    g_pPlayLayer->CreateObstacle(10, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(9, 2, 5, 4, 4);
    g_pPlayLayer->CreateStar(12, 4);
    g_pPlayLayer->CreateObstacle(13, 2, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(13, 1, 5, 4, 4);
    g_pPlayLayer->CreateStar(14, 3);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 4, 4);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateObstacle(29, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(29, 0, 5, 4, 4);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateObstacle(35, 1, 9, 9, 0);
    g_pPlayLayer->CreateStar(36, 4);
    g_pPlayLayer->CreateStar(39, 3);
    g_pPlayLayer->CreateForceField(40, 0, 5, 8);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(49, 3, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(49, 3, 5, 6, 4);
    g_pPlayLayer->CreateStar(52);
    g_pPlayLayer->CreateStar(58, 4);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 6, 4);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 4, 10);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateForceField(69, 1, 3, 16);
    g_pPlayLayer->CreateObstacle(66, 3, 5, 6, 0);
    g_pPlayLayer->CreateObstacle(66, 3, 5, 6, 6);
    g_pPlayLayer->CreateObstacle(66, 3, 5, 4, 12);
    g_pPlayLayer->CreateObstacle(69, 0, 9, 9, 0);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateStar(77);
    g_pPlayLayer->CreateStar(82);
    g_pPlayLayer->CreateStar(88);
    g_pPlayLayer->CreateObstacle(91, 3, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(91, 2, 5, 6, 4);
    g_pPlayLayer->CreateObstacle(93, 1, 6, 13, 0);
    g_pPlayLayer->CreateStar(97);
    g_pPlayLayer->CreateStar(99);
    g_pPlayLayer->CreateStar(101);
}

void LevelMaker::CreateLevel01W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(65);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateObstacle(13, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(17, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateObstacle(21, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateStar(24);
    g_pPlayLayer->CreateObstacle(25, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(28);
    g_pPlayLayer->CreateObstacle(29, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateObstacle(33, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateObstacle(41, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateObstacle(45, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateObstacle(49, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateStar(52);
    g_pPlayLayer->CreateObstacle(53, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(56);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(60);
    g_pPlayLayer->CreateObstacle(61, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel02W3() {
    g_pPlayLayer->SetGroundLength(75);
    g_pPlayLayer->AddGroundHole(66);
    g_pPlayLayer->AddGroundHole(67);
    g_pPlayLayer->CreateStar(7);
    g_pPlayLayer->CreateStar(9);
    g_pPlayLayer->CreateObstacle(10, 1, 6, 4, 0);
    g_pPlayLayer->CreateObstacle(10, 2, 5, 4, 4);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(17, 3, 6, 13, 0);
    g_pPlayLayer->CreateExitableForceField(20, 0, 8, 12);
    g_pPlayLayer->CreateObstacle(28, 0, 6, 32, 12);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateStar(28);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateObstacle(32, 1, 5, 6, 0);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateObstacle(37, 1, 5, 6, 0);
    g_pPlayLayer->CreateStar(41);
    g_pPlayLayer->CreateObstacle(43, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateObstacle(49, 1, 20, 3, 0);
    g_pPlayLayer->CreateObstacle(50, 3, 6, 8, 3);
    g_pPlayLayer->CreateObstacle(52, 1, 6, 5, 3);
    g_pPlayLayer->CreateStar(56);
    g_pPlayLayer->CreateObstacle(59, 2, 6, 4, 0);
    g_pPlayLayer->CreateObstacle(59, 3, 5, 4, 4);
    g_pPlayLayer->CreateStar(62);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateStar(70);
}

void LevelMaker::CreateLevel03W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(80);
    g_pPlayLayer->AddGroundHole(18);
    g_pPlayLayer->AddGroundHole(19);
    g_pPlayLayer->AddGroundHole(20);
    g_pPlayLayer->AddGroundHole(21);
    g_pPlayLayer->AddGroundHole(22);
    g_pPlayLayer->AddGroundHole(23);
    g_pPlayLayer->AddGroundHole(24);
    g_pPlayLayer->AddGroundHole(30);
    g_pPlayLayer->AddGroundHole(31);
    g_pPlayLayer->AddGroundHole(32);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(11, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(13);
    g_pPlayLayer->CreateObstacle(14, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(26, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(28);
    g_pPlayLayer->CreateObstacle(34, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(36);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateObstacle(40, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(43, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(45);
    g_pPlayLayer->CreateObstacle(46, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateObstacle(49, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateExitableForceField(52, 0, 3, 8);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(58, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(60);
    g_pPlayLayer->CreateObstacle(61, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateObstacle(64, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(66);
    g_pPlayLayer->CreateObstacle(67, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateObstacle(70, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(73, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateObstacle(76, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel04W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(80);
    g_pPlayLayer->AddGroundHole(34);
    g_pPlayLayer->AddGroundHole(35);
    g_pPlayLayer->AddGroundHole(36);
    g_pPlayLayer->AddGroundHole(45);
    g_pPlayLayer->AddGroundHole(46);
    g_pPlayLayer->AddGroundHole(47);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(13, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateObstacle(17, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateSpeedChangeUpStart(21);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(25, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateObstacle(29, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateObstacle(38, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateSpeedChangeUpEnd(42);
    g_pPlayLayer->CreateStar(49);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateObstacle(59, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(63, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateForceField(67, 0, 3, 8);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateObstacle(71, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateObstacle(76, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel05W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(80);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->AddGroundHole(11);
    g_pPlayLayer->AddGroundHole(15);
    g_pPlayLayer->AddGroundHole(31);
    g_pPlayLayer->AddGroundHole(32);
    g_pPlayLayer->AddGroundHole(33);
    g_pPlayLayer->AddGroundHole(40);
    g_pPlayLayer->AddGroundHole(42);
    g_pPlayLayer->AddGroundHole(43);
    g_pPlayLayer->AddGroundHole(48);
    g_pPlayLayer->AddGroundHole(58);
    g_pPlayLayer->AddGroundHole(60);
    g_pPlayLayer->AddGroundHole(75);
    g_pPlayLayer->CreateObstacle(13, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateObstacle(20, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(22);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(24, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateExitableForceField(28, 0, 3, 8);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(45);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateExitableForceField(64, 0, 3, 8);
    g_pPlayLayer->CreateStar(66);
    g_pPlayLayer->CreateObstacle(68, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateStar(72);
    g_pPlayLayer->CreateObstacle(73, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel06W3() {
    g_pPlayLayer->SetGroundLength(85);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateObstacle(10, 3, 5, 12, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 12, 0);
    g_pPlayLayer->CreateObstacle(20, 1, 5, 12, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateBouncePadUp(32, 0, 7);
    g_pPlayLayer->CreateObstacle(35, 1, 5, 12, 0);
    g_pPlayLayer->CreateObstacle(35, 1, 5, 6, 12);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateStar(41);
    g_pPlayLayer->CreateObstacle(45, 2, 5, 12, 0);
    g_pPlayLayer->CreateObstacle(45, 2, 5, 4, 12);
    g_pPlayLayer->CreateStar(49);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateObstacle(54, 0, 6, 4, 0);
    g_pPlayLayer->CreateObstacle(54, 1, 5, 4, 4);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateObstacle(60, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(60, 1, 6, 4, 4);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateStar(67);
    g_pPlayLayer->CreateBouncePadUp(71, 0, 7);
    g_pPlayLayer->CreateObstacle(74, 1, 5, 12, 0);
    g_pPlayLayer->CreateObstacle(74, 1, 5, 6, 12);
    g_pPlayLayer->CreateStar(78);
    g_pPlayLayer->CreateStar(80);
}

void LevelMaker::CreateLevel07W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(85);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(14, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateBouncePadUp(24, 0, 7);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateObstacle(29, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateObstacle(34, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(36);
    g_pPlayLayer->CreateObstacle(39, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(41);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateBouncePadUp(45, 0, 7);
    g_pPlayLayer->CreateStar(49);
    g_pPlayLayer->CreateObstacle(50, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateObstacle(60, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateObstacle(65, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateBouncePadUp(70, 0, 7);
    g_pPlayLayer->CreateStar(74);
    g_pPlayLayer->CreateObstacle(75, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel08W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(85);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->AddGroundHole(13);
    g_pPlayLayer->AddGroundHole(35);
    g_pPlayLayer->AddGroundHole(38);
    g_pPlayLayer->CreateObstacle(15, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(24, 0, 5, 4, 0);
    g_pPlayLayer->CreateBouncePadUp(28, 0, 7);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateObstacle(33, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(42);
    g_pPlayLayer->CreateObstacle(44, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(48, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateBouncePadUp(53, 0, 7);
    g_pPlayLayer->CreateStar(55);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateStar(66);
    g_pPlayLayer->CreateObstacle(67, 0, 5, 4, 0);
    g_pPlayLayer->CreateBouncePadUp(71, 0, 7);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateObstacle(76, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel09W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(85);
    g_pPlayLayer->AddGroundHole(45);
    g_pPlayLayer->AddGroundHole(46);
    g_pPlayLayer->AddGroundHole(54);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateObstacle(16, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateObstacle(20, 0, 5, 4, 0);
    g_pPlayLayer->CreateForceField(24, 0, 3, 8);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateObstacle(28, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateObstacle(31, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateObstacle(35, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(39, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(41);
    g_pPlayLayer->CreateExitableForceField(43, 0, 3, 8);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(56);
    g_pPlayLayer->CreateObstacle(58, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(60);
    g_pPlayLayer->CreateObstacle(61, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateObstacle(65, 0, 5, 4, 0);
    g_pPlayLayer->CreateExitableForceField(69, 0, 3, 8);
    g_pPlayLayer->CreateStar(71);
    g_pPlayLayer->CreateObstacle(73, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateObstacle(77, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel10W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(90);
    g_pPlayLayer->AddGroundHole(19);
    g_pPlayLayer->AddGroundHole(22);
    g_pPlayLayer->AddGroundHole(70);
    g_pPlayLayer->AddGroundHole(72);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateObstacle(13, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(17, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateSpeedChangeUpStart(27);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(31, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateObstacle(35, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateStar(38);
    g_pPlayLayer->CreateObstacle(39, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(42);
    g_pPlayLayer->CreateSpeedChangeUpEnd(43);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(48, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateObstacle(52, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateExitableForceField(56, 0, 3, 8);
    g_pPlayLayer->CreateStar(58);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateObstacle(60, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateObstacle(64, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(67);
    g_pPlayLayer->CreateObstacle(68, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateBouncePadUp(77, 0, 7);
    g_pPlayLayer->CreateStar(79);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(83);
    g_pPlayLayer->CreateStar(85);
    g_pPlayLayer->CreateObstacle(86, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel11W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(90);
    g_pPlayLayer->AddGroundHole(33);
    g_pPlayLayer->AddGroundHole(60);
    g_pPlayLayer->AddGroundHole(61);
    g_pPlayLayer->AddGroundHole(62);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(15, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateObstacle(18, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(21, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateSpeedChangeUpStart(24);
    g_pPlayLayer->CreateStar(26);
    g_pPlayLayer->CreateObstacle(27, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(30, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateStar(36);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateObstacle(40, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(43, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(45);
    g_pPlayLayer->CreateSpeedChangeUpEnd(46);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateObstacle(49, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(52, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateStar(58);
    g_pPlayLayer->CreateObstacle(64, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(67, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateObstacle(70, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(72);
    g_pPlayLayer->CreateForceField(73, 0, 3, 8);
    g_pPlayLayer->CreateObstacle(76, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(78);
    g_pPlayLayer->CreateObstacle(79, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(81);
    g_pPlayLayer->CreateObstacle(82, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(85);
    g_pPlayLayer->CreateObstacle(86, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel12W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(95);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->AddGroundHole(13);
    g_pPlayLayer->AddGroundHole(60);
    g_pPlayLayer->AddGroundHole(62);
    g_pPlayLayer->AddGroundHole(84);
    g_pPlayLayer->CreateObstacle(15, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateObstacle(18, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(20);
    g_pPlayLayer->CreateObstacle(21, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateStar(24);
    g_pPlayLayer->CreateObstacle(25, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(28, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateForceField(32, 0, 3, 8);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateObstacle(35, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(38, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateStar(41);
    g_pPlayLayer->CreateObstacle(42, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateObstacle(45, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateObstacle(49, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(51);
    g_pPlayLayer->CreateExitableForceField(52, 0, 3, 8);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateObstacle(64, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(66);
    g_pPlayLayer->CreateObstacle(67, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateObstacle(71, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateBouncePadUp(74, 0, 7);
    g_pPlayLayer->CreateObstacle(77, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(79);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(86);
    g_pPlayLayer->CreateObstacle(87, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateObstacle(91, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel13W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(95);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateObstacle(13, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateObstacle(18, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(20);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateObstacle(23, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateForceField(28, 0, 3, 8);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateObstacle(33, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(36);
    g_pPlayLayer->CreateObstacle(37, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateStar(41);
    g_pPlayLayer->CreateObstacle(42, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(45);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(47, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateBouncePadUp(52, 0, 7);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateStar(55);
    g_pPlayLayer->CreateObstacle(57, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateObstacle(66, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(68);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateObstacle(71, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateBouncePadUp(76, 0, 7);
    g_pPlayLayer->CreateStar(79);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(81, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(84);
    g_pPlayLayer->CreateObstacle(86, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(88);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateObstacle(91, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel14W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(95);
    g_pPlayLayer->AddGroundHole(42);
    g_pPlayLayer->AddGroundHole(76);
    g_pPlayLayer->AddGroundHole(88);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateSpeedChangeUpStart(16);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateObstacle(20, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(24, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateSpeedChangeUpEnd(28);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateObstacle(32, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(35, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateForceField(39, 0, 3, 8);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateObstacle(46, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateObstacle(50, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(52);
    g_pPlayLayer->CreateObstacle(54, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(56);
    g_pPlayLayer->CreateForceField(58, 0, 3, 8);
    g_pPlayLayer->CreateStar(60);
    g_pPlayLayer->CreateObstacle(61, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateObstacle(65, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(68);
    g_pPlayLayer->CreateExitableForceField(69, 0, 3, 8);
    g_pPlayLayer->CreateStar(72);
    g_pPlayLayer->CreateObstacle(73, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(79);
    g_pPlayLayer->CreateObstacle(80, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(83);
    g_pPlayLayer->CreateBouncePadUp(84, 0, 7);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateObstacle(91, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel15W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(95);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateObstacle(16, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateObstacle(20, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(24, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateObstacle(28, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateObstacle(32, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateForceField(36, 0, 3, 8);
    g_pPlayLayer->CreateStar(39);
    g_pPlayLayer->CreateObstacle(40, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateObstacle(44, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateObstacle(48, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateObstacle(55, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateObstacle(59, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(63, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateExitableForceField(67, 0, 3, 8);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateObstacle(71, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateObstacle(75, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(77);
    g_pPlayLayer->CreateObstacle(79, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(81);
    g_pPlayLayer->CreateObstacle(83, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(85);
    g_pPlayLayer->CreateObstacle(87, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateObstacle(91, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel16W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(100);
    g_pPlayLayer->AddGroundHole(27);
    g_pPlayLayer->AddGroundHole(41);
    g_pPlayLayer->AddGroundHole(42);
    g_pPlayLayer->AddGroundHole(45);
    g_pPlayLayer->AddGroundHole(46);
    g_pPlayLayer->AddGroundHole(54);
    g_pPlayLayer->AddGroundHole(56);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateSpeedChangeUpStart(16);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateObstacle(19, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateObstacle(23, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(25);
    g_pPlayLayer->CreateSpeedChangeUpEnd(29);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateObstacle(33, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(35);
    g_pPlayLayer->CreateObstacle(36, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(38);
    g_pPlayLayer->CreateForceField(48, 0, 3, 8);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(58);
    g_pPlayLayer->CreateObstacle(60, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(62);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateBouncePadUp(64, 0, 7);
    g_pPlayLayer->CreateObstacle(67, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateStar(70);
    g_pPlayLayer->CreateBouncePadUp(71, 0, 7);
    g_pPlayLayer->CreateObstacle(74, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(76);
    g_pPlayLayer->CreateStar(77);
    g_pPlayLayer->CreateObstacle(78, 0, 5, 4, 0);
    g_pPlayLayer->CreateBouncePadUp(81, 0, 7);
    g_pPlayLayer->CreateStar(83);
    g_pPlayLayer->CreateStar(84);
    g_pPlayLayer->CreateObstacle(85, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(88, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateStar(91);
    g_pPlayLayer->CreateBouncePadUp(92, 0, 7);
    g_pPlayLayer->CreateStar(95);
    g_pPlayLayer->CreateObstacle(96, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel17W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(105);
    g_pPlayLayer->AddGroundHole(77);
    g_pPlayLayer->AddGroundHole(80);
    g_pPlayLayer->AddGroundHole(81);
    g_pPlayLayer->AddGroundHole(82);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(16, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(18);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateSpeedChangeUpStart(20);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateObstacle(24, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateObstacle(28, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateObstacle(31, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateSpeedChangeUpEnd(35);
    g_pPlayLayer->CreateStar(38);
    g_pPlayLayer->CreateObstacle(39, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(41);
    g_pPlayLayer->CreateObstacle(43, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(45);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(47, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(50);
    g_pPlayLayer->CreateObstacle(51, 0, 5, 4, 0);
    g_pPlayLayer->CreateForceField(54, 0, 3, 8);
    g_pPlayLayer->CreateStar(56);
    g_pPlayLayer->CreateStar(57);
    g_pPlayLayer->CreateObstacle(58, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateObstacle(66, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(68);
    g_pPlayLayer->CreateBouncePadUp(70, 0, 7);
    g_pPlayLayer->CreateStar(72);
    g_pPlayLayer->CreateObstacle(73, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateObstacle(85, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(87);
    g_pPlayLayer->CreateObstacle(89, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(91);
    g_pPlayLayer->CreateStar(92);
    g_pPlayLayer->CreateBouncePadUp(93, 0, 7);
    g_pPlayLayer->CreateStar(96);
    g_pPlayLayer->CreateObstacle(97, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(100);
    g_pPlayLayer->CreateObstacle(101, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel18W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(105);
    g_pPlayLayer->AddGroundHole(31);
    g_pPlayLayer->AddGroundHole(65);
    g_pPlayLayer->AddGroundHole(68);
    g_pPlayLayer->AddGroundHole(72);
    g_pPlayLayer->AddGroundHole(73);
    g_pPlayLayer->AddGroundHole(75);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(12);
    g_pPlayLayer->CreateObstacle(14, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(16);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateObstacle(20, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateStar(24);
    g_pPlayLayer->CreateObstacle(25, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(28);
    g_pPlayLayer->CreateStar(33);
    g_pPlayLayer->CreateObstacle(34, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(36);
    g_pPlayLayer->CreateStar(38);
    g_pPlayLayer->CreateExitableForceField(39, 0, 3, 8);
    g_pPlayLayer->CreateStar(42);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateObstacle(45, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(47);
    g_pPlayLayer->CreateStar(49);
    g_pPlayLayer->CreateObstacle(50, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(52);
    g_pPlayLayer->CreateStar(54);
    g_pPlayLayer->CreateObstacle(56, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(58);
    g_pPlayLayer->CreateStar(59);
    g_pPlayLayer->CreateObstacle(61, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(63);
    g_pPlayLayer->CreateStar(77);
    g_pPlayLayer->CreateStar(78);
    g_pPlayLayer->CreateBouncePadUp(79, 0, 7);
    g_pPlayLayer->CreateStar(82);
    g_pPlayLayer->CreateObstacle(84, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(86);
    g_pPlayLayer->CreateStar(87);
    g_pPlayLayer->CreateStar(89);
    g_pPlayLayer->CreateObstacle(90, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(93);
    g_pPlayLayer->CreateStar(94);
    g_pPlayLayer->CreateObstacle(95, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(98);
    g_pPlayLayer->CreateStar(100);
    g_pPlayLayer->CreateObstacle(101, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel19W3() {
    g_pPlayLayer->SetGroundLength(110);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->CreateStar(6);
    g_pPlayLayer->CreateStar(8);
    g_pPlayLayer->CreateBouncePadUp(12, 0, 8);
    g_pPlayLayer->CreateObstacle(12, 1, 6, 8, 0);
    g_pPlayLayer->CreateObstacle(14, 1, 6, 8, 0);
    g_pPlayLayer->CreateObstacle(14, 1, 6, 8, 8);
    g_pPlayLayer->CreateExitableForceField(17, 0, 5, 10);
    g_pPlayLayer->CreateObstacle(22, 0, 6, 32, 7);
    g_pPlayLayer->CreateStar(21);
    g_pPlayLayer->CreateStar(23);
    g_pPlayLayer->CreateSpeedChangeUpStart(25);
    g_pPlayLayer->CreateStar(28, 4);
    g_pPlayLayer->CreateStar(30, 4);
    g_pPlayLayer->CreateObstacle(28, 0, 9, 9, 0);
    g_pPlayLayer->CreateStar(32);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateStar(35, 3);
    g_pPlayLayer->CreateBouncePadUp(37, 0, 8);
    g_pPlayLayer->CreateStar(40, 6);
    g_pPlayLayer->CreateObstacle(39, 3, 9, 9, 0);
    g_pPlayLayer->CreateObstacle(39, 3, 9, 9, 9);
    g_pPlayLayer->CreateStar(44);
    g_pPlayLayer->CreateSpeedChangeUpEnd(46);
    g_pPlayLayer->CreateStar(48);
    g_pPlayLayer->CreateStar(49, 2);
    g_pPlayLayer->CreateStar(50, 4);
    g_pPlayLayer->CreateObstacle(50, 0, 9, 9, 0);
    g_pPlayLayer->CreateObstacle(51, 1, 5, 6, 9);
    g_pPlayLayer->CreateStar(52, 4);
    g_pPlayLayer->CreateStar(54, 2);
    g_pPlayLayer->CreateStar(56);
    g_pPlayLayer->CreateBouncePadUp(60, 1, 6);
    g_pPlayLayer->CreateStar(64, 5);
    g_pPlayLayer->CreateObstacle(63, 3, 6, 13, 0);
    g_pPlayLayer->CreateObstacle(64, 0, 6, 5, 13);
    g_pPlayLayer->CreateStar(69);
    g_pPlayLayer->CreateSpeedChangeDownStart(71);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateStar(75);
    g_pPlayLayer->CreateObstacle(73, 0, 6, 32, 5);
    g_pPlayLayer->CreateObstacle(77, 1, 6, 8, 0);
    g_pPlayLayer->CreateStar(80);
    g_pPlayLayer->CreateObstacle(83, 3, 6, 8, 0);
    g_pPlayLayer->CreateStar(87);
    g_pPlayLayer->CreateSpeedChangeDownStart(89);
    g_pPlayLayer->CreateStar(91);
    g_pPlayLayer->CreateObstacle(94, 0, 9, 9, 0);
    g_pPlayLayer->CreateObstacle(96, 3, 5, 9, 0);
    g_pPlayLayer->CreateStar(101);
    g_pPlayLayer->CreateSpeedChangeDownEnd(103);
    g_pPlayLayer->CreateStar(105);
    g_pPlayLayer->CreateStar(107);
}

void LevelMaker::CreateLevel20W3() {
    // Placeholder layout: the level's length, holes and object counts, spread evenly.
    // It still has to be designed for play.
    g_pPlayLayer->SetGroundLength(120);
    g_pPlayLayer->AddGroundHole(22);
    g_pPlayLayer->AddGroundHole(24);
    g_pPlayLayer->AddGroundHole(28);
    g_pPlayLayer->AddGroundHole(48);
    g_pPlayLayer->AddGroundHole(50);
    g_pPlayLayer->AddGroundHole(51);
    g_pPlayLayer->AddGroundHole(81);
    g_pPlayLayer->AddGroundHole(82);
    g_pPlayLayer->AddGroundHole(111);
    g_pPlayLayer->AddGroundHole(114);
    g_pPlayLayer->CreateObstacle(9, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateStar(11);
    g_pPlayLayer->CreateObstacle(12, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(14);
    g_pPlayLayer->CreateObstacle(15, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateSpeedChangeUpStart(18);
    g_pPlayLayer->CreateStar(20);
    g_pPlayLayer->CreateObstacle(26, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(30);
    g_pPlayLayer->CreateStar(31);
    g_pPlayLayer->CreateObstacle(32, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(34);
    g_pPlayLayer->CreateObstacle(35, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(37);
    g_pPlayLayer->CreateObstacle(38, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateSpeedChangeDownStart(41);
    g_pPlayLayer->CreateStar(43);
    g_pPlayLayer->CreateObstacle(44, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateObstacle(53, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(55);
    g_pPlayLayer->CreateObstacle(56, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(58);
    g_pPlayLayer->CreateSpeedChangeDownEnd(59);
    g_pPlayLayer->CreateStar(61);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateStar(64);
    g_pPlayLayer->CreateStar(65);
    g_pPlayLayer->CreateObstacle(66, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(68);
    g_pPlayLayer->CreateObstacle(69, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(71);
    g_pPlayLayer->CreateExitableForceField(72, 0, 3, 8);
    g_pPlayLayer->CreateStar(74);
    g_pPlayLayer->CreateObstacle(75, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(77);
    g_pPlayLayer->CreateObstacle(78, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(84);
    g_pPlayLayer->CreateObstacle(85, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(87);
    g_pPlayLayer->CreateBouncePadUp(88, 0, 7);
    g_pPlayLayer->CreateStar(90);
    g_pPlayLayer->CreateObstacle(91, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(93);
    g_pPlayLayer->CreateObstacle(94, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(96);
    g_pPlayLayer->CreateObstacle(97, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(99);
    g_pPlayLayer->CreateObstacle(100, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(102);
    g_pPlayLayer->CreateBouncePadUp(103, 0, 7);
    g_pPlayLayer->CreateStar(105);
    g_pPlayLayer->CreateObstacle(106, 0, 5, 4, 0);
    g_pPlayLayer->CreateStar(108);
    g_pPlayLayer->CreateStar(109);
    g_pPlayLayer->CreateObstacle(116, 0, 5, 4, 0);
}

void LevelMaker::CreateLevel21W3() {
    g_pPlayLayer->SetGroundLength(140);
    g_pPlayLayer->AddGroundHole(10);
    g_pPlayLayer->AddGroundHole(11);
    g_pPlayLayer->AddGroundHole(118);
    g_pPlayLayer->AddGroundHole(120);
    g_pPlayLayer->AddGroundHole(124);
    g_pPlayLayer->CreateStar(7);
    g_pPlayLayer->CreateStar(9);
    g_pPlayLayer->CreateStar(12, 2);
    g_pPlayLayer->CreateObstacle(12, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(15);
    g_pPlayLayer->CreateStar(17);
    g_pPlayLayer->CreateStar(19);
    g_pPlayLayer->CreateStar(22, 4);
    g_pPlayLayer->CreateObstacle(17, 0, 6, 32, 6);
    g_pPlayLayer->CreateObstacle(20, 2, 20, 3, 0);
    g_pPlayLayer->CreateObstacle(21, 2, 6, 8, 3);
    g_pPlayLayer->CreateStar(27);
    g_pPlayLayer->CreateStar(29);
    g_pPlayLayer->CreateObstacle(27, 0, 8, 32, 10);
    g_pPlayLayer->CreateForceField(30, 2, 5, 13);
    g_pPlayLayer->CreateObstacle(32, 0, 6, 13, 0);
    g_pPlayLayer->CreateObstacle(33, 2, 6, 13, 0);
    g_pPlayLayer->CreateStar(36, 2);
    g_pPlayLayer->CreateSpeedChangeUpStart(38);
    g_pPlayLayer->CreateStar(40);
    g_pPlayLayer->CreateStar(43, 3);
    g_pPlayLayer->CreateObstacle(42, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(46);
    g_pPlayLayer->CreateStar(50, 3);
    g_pPlayLayer->CreateObstacle(49, 2, 5, 6, 0);
    g_pPlayLayer->CreateStar(53);
    g_pPlayLayer->CreateStar(55);
    g_pPlayLayer->CreateStar(57, 3);
    g_pPlayLayer->CreateBouncePadUp(58, 2, 7);
    g_pPlayLayer->CreateStar(63, 6);
    g_pPlayLayer->CreateObstacle(61, 2, 5, 12, 0);
    g_pPlayLayer->CreateObstacle(62, 0, 5, 6, 12);
    g_pPlayLayer->CreateStar(64, 3);
    g_pPlayLayer->CreateSpeedChangeUpEnd(66);
    g_pPlayLayer->CreateStar(70, 3);
    g_pPlayLayer->CreateObstacle(69, 0, 5, 4, 0);
    g_pPlayLayer->CreateObstacle(69, 1, 5, 4, 4);
    g_pPlayLayer->CreateStar(73);
    g_pPlayLayer->CreateStar(78, 4);
    g_pPlayLayer->CreateBouncePadUp(80, 2, 6);
    g_pPlayLayer->CreateStar(78, 4);
    g_pPlayLayer->CreateObstacle(77, 0, 21, 2, 0);
    g_pPlayLayer->CreateObstacle(77, 0, 21, 2, 2);
    g_pPlayLayer->CreateObstacle(77, 0, 21, 2, 4);
    g_pPlayLayer->CreateObstacle(84, 0, 6, 13, 0);
    g_pPlayLayer->CreateStar(87, 4);
    g_pPlayLayer->CreateStar(88, 2);
    g_pPlayLayer->CreateStar(89);
    g_pPlayLayer->CreateStar(92, 3);
    g_pPlayLayer->CreateObstacle(92, 0, 6, 5, 0);
    g_pPlayLayer->CreateObstacle(92, 2, 5, 4, 5);
    g_pPlayLayer->CreateStar(95);
    g_pPlayLayer->CreateSpeedChangeDownStart(97);
    g_pPlayLayer->CreateStar(99);
    g_pPlayLayer->CreateBouncePadUp(102, 2, 7);
    g_pPlayLayer->CreateStar(107, 6);
    g_pPlayLayer->CreateObstacle(105, 1, 11, 13, 0);
    g_pPlayLayer->CreateObstacle(105, 3, 6, 5, 13);
    g_pPlayLayer->CreateSpeedChangeDownEnd(111);
    g_pPlayLayer->CreateSpeedChangeUpStart(114);
    g_pPlayLayer->CreateStar(116);
    g_pPlayLayer->CreateStar(122);
    g_pPlayLayer->CreateStar(128, 4);
    g_pPlayLayer->CreateObstacle(126, 3, 11, 13, 0);
    g_pPlayLayer->CreateStar(132);
    g_pPlayLayer->CreateStar(134);
}
