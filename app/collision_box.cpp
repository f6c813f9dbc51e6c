/*
 * Creates an autoreleased box, or returns null when init fails.
 */
#include "app/collision_box.h"

CollisionBox* CollisionBox::create() {
    CollisionBox* box = new CollisionBox();
    if (box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}
