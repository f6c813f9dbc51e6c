#pragma once

// One correction step of an angle in degrees towards [0, 360): below 0 add 360, above 360
// subtract 360, exactly 360 becomes 0. Larger excursions stay out of range on purpose.
void ClampAngle(float& degrees);
