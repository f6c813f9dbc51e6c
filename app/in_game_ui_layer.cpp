/*
 * Creates the layer in two steps: the base init has to succeed before the design metrics are
 * applied, and a failure makes create return null.
 */
#include "app/in_game_ui_layer.h"

InGameUILayer* InGameUILayer::create() {
    InGameUILayer* object = new InGameUILayer();
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

bool InGameUILayer::init() {
    if (!GameLayer::init()) {
        return false;
    }
    ApplyDesignMetrics();
    return true;
}
