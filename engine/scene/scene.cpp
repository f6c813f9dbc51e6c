/*
 * Construction takes two steps: create allocates, and init sizes the node from the window as it is
 * then; a failed init yields null.
 */
#include "engine/scene/scene.h"

#include "engine/core/director.h"

Scene* Scene::create() {
    auto* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    if (!Node::init())
        return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}
