// A level object that asks the game manager instead of the play world it reports to.
#include "app/game_manager.h"

int main() {
    return GameManager::Instance() != nullptr ? 0 : 1;
}
