// Reads the reference drawing scripts and their expected pixel grids, and plays a script on a
// drawing surface.
#pragma once

#include <string>
#include <vector>

#include "DrawSurface.h"

struct GdiOp {
  std::string name;       // pen, nullpen, brush, nullbrush, moveto, lineto, polyline, ...
  std::vector<int> args;  // numbers after the name; for polyline/polygon the count comes first
};

struct GdiCase {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<GdiOp> ops;         // the script
  std::vector<std::string> rows;  // the expected grid: '.' white, '#' pen black, 'o' brush red
};

// Reads "case NAME W H ... end" blocks; lines starting with '#' are comments in scripts. Returns
// false when the file cannot be read.
bool ReadGdiScripts(const std::string& path, std::vector<GdiCase>* cases);
// Adds the expected grids of a file to the cases of the same name. False on a read error or a
// grid for an unknown case.
bool ReadGdiExpected(const std::string& path, std::vector<GdiCase>* cases);

// Plays the script: black pens, a red brush. The surface has no rectangle call, so "rect" is
// drawn as the polygon of its corners (l, t), (r-1, t), (r-1, b-1), (l, b-1), which is what the
// device context paints for a rectangle with a one-pixel or null pen.
void PlayGdiScript(const GdiCase& c, DrawSurface& surface);

constexpr ColorRef kScriptPen = 0x000000;
constexpr ColorRef kScriptBrush = 0x0000FF;
