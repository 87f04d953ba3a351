// How the views draw faces, for every run at once: smooth (antialiased) edges on the screen or
// the exact aliased pixels. Remembered across starts (kSmoothFacesSetting).
#pragma once

// On unless the person turned it off.
bool SmoothFaces();
void SetSmoothFaces(bool on);
