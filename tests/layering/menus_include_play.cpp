// A menu that builds the play layer itself instead of going through the level selection.
#include "game/play/play_layer.h"

int main() {
    return PlayLayer::create() != nullptr ? 0 : 1;
}
