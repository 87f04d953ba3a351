// Altered copies of a working picture (mirrored, turned, scaled, darkened): the cases the fit's
// accuracy table and tests measure a photo in.
#pragma once

#include "PhotoImage.h"

PhotoImage MirroredPhoto(const PhotoImage& image);
// Turned by `degrees` (positive: clockwise on screen) about the centre, same size, corners grey.
PhotoImage TurnedPhoto(const PhotoImage& image, double degrees);
// Scaled by `factor` (bilinear), as a photo of that many pixels would be.
PhotoImage ScaledPhoto(const PhotoImage& image, double factor);
// Every channel multiplied by `factor` (0..1): an underexposed photo.
PhotoImage DarkenedPhoto(const PhotoImage& image, double factor);
