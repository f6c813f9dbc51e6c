#pragma once

// The level catalogue in its placement notation: game/play/level_catalogue.txt, compiled in
// by the build.
extern const char kLevelCatalogueText[];
