// A play layer file asking its host, as the play layer does.
#include "app/play_host.h"

int main() {
    return PlayHost::Get().GetDesignScreenWidth() > 0.0f ? 0 : 1;
}
