#pragma once

class Menu;
class Node;

// The menu that keyboard and gamepad focus works on: the topmost visible, enabled menu under
// `root` (all its ancestors visible) that has at least one visible, enabled item. Null when
// the screen shows none.
Menu* FindFocusMenu(Node* root);
