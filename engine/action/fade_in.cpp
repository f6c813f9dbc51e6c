#include "engine/action/fade_in.h"

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration, 255);
}
