#pragma once

#include "desktop/input_mapper.h"

class View;

// What keys and gamepad buttons do on each screen: in play the jump keys are taps on the
// left and right halves and Back is the pause button; on menus (the pause menu included)
// they move and use the focus, which starts on the first usable item of the page.
class DesktopControls {
public:
    explicit DesktopControls(View* view) : m_pView(view) {}

    // Applies one action; answers false for the ones the front end itself handles (Quit,
    // ToggleFullscreen).
    bool Apply(DesktopAction action);
    // Once keys are in use, a menu that appears gets its focus on the first usable item.
    void Update();

    // Queues a tap at a share of the view's width and height.
    void Tap(float xShare, float yShare);

private:
    bool InPlay() const;

    View* m_pView;
    int m_iTapId = 0;
    bool m_bKeysInUse = false;
};
