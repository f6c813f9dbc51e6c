#include "app/resource_table.h"
#include "engine/base/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "engine/scene/bitmap_font.h"
#include "engine/scene/label.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/texture2d.h"
#include "engine/scene/texture_cache.h"
#include "tests/assets/asset_files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One frame of the first level of a world, laid out the way the play screen places its
// pieces (design units: 768 high, ground surface at 4 blocks, world sprites scaled by
// design width / 1024), drawn with the software backend on a 1920 x 1080 screen.
class LevelScreenshot : public ::testing::TestWithParam<int> {
protected:
    static constexpr int kScreenW = 1920, kScreenH = 1080;
    const float H = 768.0f, W = 768.0f * kScreenW / kScreenH, S = W / 16;
    const float k = kScreenH / 768.0f; // design units to pixels

    void SetUp() override {
        Texture2D::setDefaultContentScale(ResourceTable::kContentScale);
        for (ESheet sheet : {ESheet_Game, ESheet_Misc})
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                assets::PathOf(ResourceTable::SheetPlist(sheet))));
    }
    void TearDown() override {
        Texture2D::setDefaultContentScale(1.0f);
        SpriteFrameCache::destroyInstance();
        BitmapFont::purgeCachedFonts();
        TextureCache::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }

    Sprite* Frame(Node* parent, const std::string& name, float x, float y, int z) {
        Sprite* s = Sprite::createWithSpriteFrameName(name);
        EXPECT_NE(s, nullptr) << name;
        s->setScale(W / 1024);
        s->setPosition(x, y);
        parent->addChild(s, z);
        return s;
    }
    // Left edge of block b, and the centre height of a thing of height h (points) on the ground.
    float Left(int b) const { return b * S; }
    float OnGround(float h) const { return 4 * S + h * W / 1024 / 2; }

    Node* BuildLevel(int world) {
        Node* root = Node::create();
        root->setScale(k);
        root->setAnchorPoint(Vec2(0, 0));
        float pieceW = ResourceTable::kBackgroundPieceWidth;
        for (int piece = 1; piece <= 3; ++piece) {
            Sprite* bg =
                Sprite::create(assets::PathOf(ResourceTable::BackgroundImageName(world, piece)));
            EXPECT_NE(bg, nullptr);
            bg->setAnchorPoint(Vec2(0.5f, 0));
            bg->setPosition((piece - 1) * pieceW + pieceW / 2, 0);
            root->addChild(bg, 0);
        }
        Node* batch = Node::create();
        root->addChild(batch, 1);
        for (int b = 0; b < 17; ++b)
            if (b != 8) // one hole
                Frame(batch, ResourceTable::BlockFrameName(world), Left(b) + S / 2, 4 * S - S / 2,
                      7);
        Frame(batch, "player_idle_legs.psd", 2.5f * S, OnGround(64), 8);
        Frame(batch, "player_happy.psd", 2.5f * S, OnGround(64), 9);
        Frame(batch, ResourceTable::ObstacleFrameName(5, 4), Left(5) + 5 * S / 8, OnGround(64), 2);
        Frame(batch, ResourceTable::ObstacleFrameName(6, 13), Left(11) + 6 * S / 8, OnGround(208),
              2);
        Frame(batch, ResourceTable::ColumnFrameName(6), Left(13) + 6 * S / 8,
              4 * S + 7 * S / 4 + 4 * S, 2);
        Frame(batch, "star.psd", Left(7) + S / 2, OnGround(64) + S, 6);
        Frame(batch, "star.psd", Left(9) + S / 2, OnGround(64) + 2 * S, 6);
        Frame(batch, "speed_up.psd", Left(4) + S / 2, OnGround(128), 3);
        Frame(batch, "bounce_pad.psd", Left(14) + S, OnGround(32), 4);
        for (int i = 0; i < 2; ++i)
            Frame(batch, i ? "forcefield_exitable.psd" : "forcefield.psd", Left(9 + i) + S / 2,
                  4 * S + 3 * S + S / 2, 5);
        Frame(root, "hud_pause.psd", W - 44, H - 44, 12)->setScale(1);
        Label* score = Label::createWithBMFont(assets::PathOf("font.fnt"), "SCORE: 120");
        EXPECT_NE(score, nullptr);
        score->setAnchorPoint(Vec2(0, 1));
        score->setPosition(10, H - 10);
        root->addChild(score, 12);
        Frame(root, "msg_taptostart.psd", W / 2, H / 2 + 80, 15)->setScale(1);
        return root;
    }
};

TEST_P(LevelScreenshot, TheWorldIsCoveredAndThePiecesSitWhereTheGameExpectsThem) {
    int world = GetParam();
    Node* root = BuildLevel(world);
    SoftwareBackend backend(kScreenW, kScreenH);
    ASSERT_TRUE(backend.isValid());
    Renderer renderer(&backend);
    renderer.render(root);
    std::string shot =
        std::string(ZORBLET_SCREENSHOT_DIR) + "/screenshot_world" + std::to_string(world) + ".png";
    EXPECT_TRUE(backend.saveScreenshot(shot));

    // The three background pieces leave no pixel of the screen uncovered (blending over them
    // may round the alpha down a little).
    int uncovered = 0;
    std::string where;
    for (int y = 0; y < kScreenH; y += 7)
        for (int x = 0; x < kScreenW; x += 7)
            if (backend.getPixel(x, y).a < 128 && ++uncovered < 4)
                where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    EXPECT_EQ(uncovered, 0) << where;
    // Pixel rows count from the top; design y from the bottom.
    auto at = [&](float x, float y) {
        return backend.getPixel(static_cast<int>(x * k), static_cast<int>(kScreenH - y * k));
    };
    // The player's face colour at its centre (just left of the eyes' line, on the cheek).
    Color4B body = at(2.5f * S - S * 0.3f, OnGround(64) - S * 0.12f);
    EXPECT_GT(body.r, 200);
    EXPECT_GT(body.g, 140);
    EXPECT_LT(body.b, 120);
    // The surface rim of the ground is brighter than the body of the block below it.
    Color4B rim = at(Left(2) + S / 2, 4 * S - 1);
    Color4B deep = at(Left(2) + S / 2, 4 * S - S * 0.75f);
    EXPECT_GT(rim.r + rim.g + rim.b, deep.r + deep.g + deep.b + 60);
    // The hole shows the background, not a block.
    Color4B hole = at(Left(8) + S / 2, 4 * S - S * 0.75f);
    EXPECT_NE(hole.r * 65536 + hole.g * 256 + hole.b, deep.r * 65536 + deep.g * 256 + deep.b);
}

INSTANTIATE_TEST_SUITE_P(Worlds, LevelScreenshot, ::testing::Values(1, 2, 3));

} // namespace

namespace {

// The main page of the main menu on a 16:9 screen, placed as the menu lays it out.
TEST(MenuScreenshot, TheMainPageFitsItsLayout) {
    constexpr int kScreenW = 1920, kScreenH = 1080;
    const float H = 768.0f, W = 768.0f * kScreenW / kScreenH, k = kScreenH / 768.0f;
    const float uiStart = (W - H * 4 / 3) / 2, uiEnd = W - uiStart;
    ASSERT_TRUE(
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(assets::PathOf("misc.plist")));
    Node* root = Node::create();
    root->setScale(k);
    auto add = [&](const std::string& name, float x, float y, int z) {
        Sprite* s = name.find(".pvr") != std::string::npos
                        ? Sprite::create(assets::PathOf(name))
                        : Sprite::createWithSpriteFrameName(name);
        EXPECT_NE(s, nullptr) << name;
        s->setPosition(x, y);
        root->addChild(s, z);
        return s;
    };
    const SpriteFrameSpec* cloud = ResourceTable::FindFrame("title_cloud.psd");
    const SpriteFrameSpec* boxes = ResourceTable::FindFrame("ui_boxes.psd");
    const SpriteFrameSpec* character = ResourceTable::FindFrame("menu_character.psd");
    ASSERT_TRUE(cloud && boxes && character);
    float cloudY = H - (cloud->m_fHeight / 2 - 64);
    add("ui_background.pvr", W / 2, H / 2, 14);
    add("title_cloud.psd", W / 2, cloudY, 15);
    add("title_zorblet.psd", W / 2, cloudY + 55, 16);
    add("title_quimble.psd", W / 2, cloudY - 55, 16);
    add("ui_boxes.psd", uiEnd - boxes->m_fWidth / 2, boxes->m_fHeight / 2, 15);
    add("menu_character.psd", uiStart + character->m_fWidth * 0.4f, 130, 16);
    const char* buttons[] = {"btn_play.psd", "btn_options.psd", "btn_moregames.psd",
                             "btn_quit.psd"};
    for (int i = 0; i < 4; ++i)
        add(buttons[i], W / 2, 385.0f - 110 * i, 16);
    SoftwareBackend backend(kScreenW, kScreenH);
    ASSERT_TRUE(backend.isValid());
    Renderer renderer(&backend);
    renderer.render(root);
    EXPECT_TRUE(
        backend.saveScreenshot(std::string(ZORBLET_SCREENSHOT_DIR) + "/screenshot_menu.png"));
    // The title cloud ends above the play button and the buttons do not touch each other.
    const SpriteFrameSpec* play = ResourceTable::FindFrame("btn_play.psd");
    EXPECT_GT(cloudY - cloud->m_fHeight / 2 + 30, 385 + play->m_fHeight / 2);
    EXPECT_LT(play->m_fHeight, 110.0f);
    for (int y = 0; y < kScreenH; y += 9)
        for (int x = 0; x < kScreenW; x += 9)
            ASSERT_GE(backend.getPixel(x, y).a, 128) << x << "," << y;
    Texture2D::setDefaultContentScale(1.0f);
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    AutoreleasePool::getInstance()->clear();
}

} // namespace
