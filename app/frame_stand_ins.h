#pragma once

// Puts every sprite frame of the resource table into the sprite-frame cache at the table's
// size: a frame that is missing (its sheet or its picture did not load) or that has another
// size is replaced by a stand-in of the table's size that draws next to nothing. The play
// rules measure objects by their frames, so a damaged sheet then costs pictures, never a
// different game. Logs one line when anything was replaced; answers how many frames were.
int ReplaceBrokenFramesWithStandIns();
