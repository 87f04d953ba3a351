// Shape measures of a closed outline given as device points: self-crossing, area, convex hull.
#pragma once

#include "Geometry.h"

// Drops points equal to the one before them (and a last point equal to the first); returns the
// new count. Coordinates are clamped to +-2^20 so that the measures below cannot overflow.
int TidyOutline(IntPoint* points, int count);

// True when segments a-b and c-d cross at a point inside both (touching does not count).
bool SegmentsCross(IntPoint a, IntPoint b, IntPoint c, IntPoint d);

// True when two edges that do not share a corner cross properly (touching does not count);
// an outline longer than 1024 points is looked at up to its 1024th.
bool OutlineCrossesItself(const IntPoint* points, int count);

// Area enclosed by the outline (shoelace, absolute value).
double OutlineArea(const IntPoint* points, int count);

// Area of the convex hull of any points; `scratch` holds at least 2 * count + 1 points.
double ConvexHullArea(const IntPoint* points, int count, IntPoint* scratch);

// The same for an outline that does not cross itself, in one pass along it (Melkman's
// algorithm): no sorting. `scratch` holds at least 2 * count + 4 points.
double SimpleOutlineHullArea(const IntPoint* points, int count, IntPoint* scratch);
