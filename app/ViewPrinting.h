// Printing of a view's drawing: the drawing of a view of the given client size, made through
// the printer's own surface and scaled to fit the printable page.
#pragma once

#include <functional>

#include "DrawSurface.h"

class QPrinter;

// Starts a print job on the printer, draws one page with draw(surface) and ends the job.
// False when the printer could not be started.
bool PrintDrawing(QPrinter& printer, int clientWidth, int clientHeight,
                  const std::function<void(DrawSurface&)>& draw);
