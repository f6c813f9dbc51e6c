#pragma once

#include <string>

class Canvas;

// The frames of the misc sheet: HUD, messages, buttons, title and menu pictures.
class UiArt {
public:
    // Draws the frame called name onto a canvas of its content size; false for an unknown name.
    static bool Draw(const std::string& name, Canvas& c);

    // A glossy pill button with a lip underneath; also used by the overlay pictures.
    static void Button(Canvas& c, double x, double y, double w, double h, unsigned color,
                       const std::string& label, const std::string& icon);
    // A fluffy cloud in the box; a soft outline colour suits far clouds, the ink a foreground one.
    static void Cloud(Canvas& c, double x, double y, double w, double h, double alpha,
                      unsigned outline = 0x29203F);
};
