// How the views draw faces, for every run at once: smooth (antialiased) edges on the screen or
// the exact aliased pixels. Remembered across starts (kSmoothFacesSetting).
#pragma once

// On unless the person turned it off.
bool SmoothFaces();
void SetSmoothFaces(bool on);
// Samples per pixel along each axis for a view's picture: SmoothSurface's default while smooth
// faces are on, 1 (the exact pixels) while they are off.
int FaceSamplingFactor();
