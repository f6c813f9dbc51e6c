// The application core installing the composition that stands on it.
#include "assembly/game_assembly.h"

int main() {
    GameAssembly::Install();
    return 0;
}
