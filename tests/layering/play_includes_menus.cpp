// A play layer file that opens the main menu itself instead of asking the game manager.
#include "menus/main_menu_layer.h"

int main() {
    return MainMenuLayer::create() != nullptr ? 0 : 1;
}
