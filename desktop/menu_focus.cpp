/*
 * Picks the menu for focus by walking the visible part of a node tree, parents before children,
 * and letting a later match replace an earlier one.
 */
#include "desktop/menu_focus.h"

#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"

namespace {

bool HasUsableItem(Menu* menu) {
    for (Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled())
            return true;
    }
    return false;
}

// Walks in draw order; the last match is the topmost.
void Walk(Node* node, Menu*& found) {
    if (!node->isVisible())
        return;
    if (auto* menu = dynamic_cast<Menu*>(node)) {
        if (menu->isEnabled() && HasUsableItem(menu))
            found = menu;
    }
    // Reached for a disabled menu too, so a usable menu nested inside one is still found.
    for (Node* child : node->getChildren())
        Walk(child, found);
}

} // namespace

Menu* FindFocusMenu(Node* root) {
    Menu* found = nullptr;
    if (root)
        Walk(root, found);
    return found;
}
