// How the windows fit the screen they get, beyond the initial sizes the layout formulas give:
// the grid leaves its preview at least one cell, the preview is square, and the main window
// with its decorations stays on the desktop.
#pragma once

#include <QRect>
#include <QSize>

// The grid pane's width from the one the layout rule gives (fitted, of available pixels in all):
// no wider than its six cells need at the pane's height, and narrow enough that the preview
// column beside it is at least as wide as one of its cells.
int GridPaneWidth(int fitted, int available, int paneHeight);

// The preview row's height: a square as wide as its column, leaving the pane below at least a
// fifth of the column's height.
int PreviewRowHeight(int columnWidth, int availableHeight);

// The size to give a window whose decorations add `margins` so that it fits `area`, from the
// size it asks for: unchanged when it fits.
QSize FitWindowSize(QSize wanted, QSize margins, QSize area);
