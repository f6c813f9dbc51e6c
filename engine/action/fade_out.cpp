#include "engine/action/fade_out.h"

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration, 0);
}
