#pragma once

// Registers a sprite frame of the contract size for every frame the level logic measures
// (player, blocks, stars, obstacles, columns, speed markers, pads, force fields). Collisions
// and placements depend only on content sizes, so runs never depend on whether the art was
// built, nor on how it was packed. Answers false when the stand-in texture cannot be made.
bool RegisterArtContractFrames();
