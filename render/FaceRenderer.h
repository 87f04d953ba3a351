// Entry of the face renderer: draws one record on a surface.
#pragma once

#include "DrawSurface.h"
#include "Individual.h"

// Draws the record with its centre (face-frame origin) at (centreX, centreY), 300 face-frame
// units mapped onto `size` device units, every line-colour outline `lineWidth` wide. Rebuilds
// the record's absolute sets and rewrites some of its flags, as every drawing does.
void DrawIndividual(Individual& record, DrawSurface& surface, double centreX, double centreY,
                    int size, int lineWidth);
