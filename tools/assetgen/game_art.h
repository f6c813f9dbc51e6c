#pragma once

#include <string>

class Canvas;

// The frames of the play layer's sheet: player, ground, obstacles and the other level objects.
class GameArt {
public:
    // Draws the frame called name onto a canvas of its content size; false for an unknown name.
    static bool Draw(const std::string& name, Canvas& c);

    // Also used by the menu character and the share picture.
    static void DrawBody(Canvas& c, int face);
    static void DrawLegs(Canvas& c, const std::string& pose);
};
