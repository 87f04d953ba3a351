// One-pixel lines as the device context draws them: end point left out, clipped to the window.
#pragma once

#include <cstdint>

#include "Geometry.h"
#include "PixelTarget.h"

// Steps from `from` towards `to`, leaving `to` itself out. Along the longer axis every position
// gets one pixel; the other coordinate is rounded to nearest, an exact half going to the smaller
// coordinate. Any coordinates are safe: the walk starts and stops at the window's edges.
void DrawThinLine(const PixelTarget& target, IntPoint from, IntPoint to, std::uint32_t pixel);

// The lines from each point to the next, and from the last back to the first when closed: a
// polyline or a polygon's outline.
void DrawThinLines(const PixelTarget& target, const IntPoint* points, int count, bool closed,
                   std::uint32_t pixel);
