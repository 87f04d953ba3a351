// Reference script reader and player.
#include "GdiScript.h"

#include <fstream>
#include <sstream>

namespace {

// Turns text blocks into cases and then drives a drawing surface from their ops. One line loop
// serves both kinds of file: scripts append new cases, while expected grids fill the rows of cases
// already in the vector, so the scripts have to be read first. `current` is the case being filled
// and is null between blocks, where lines are ignored. It points into the vector, and the
// push_back that could move the elements also sets it anew.
bool ReadBlocks(const std::string& path, bool scripts, std::vector<GdiCase>* cases) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  GdiCase* current = nullptr;
  GdiCase fresh;
  while (std::getline(in, line)) {
    // Without this a file with CRLF line ends would give each grid row one character too many.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "case") {
      fresh = GdiCase{};
      words >> fresh.name >> fresh.width >> fresh.height;
      if (scripts) {
        cases->push_back(fresh);
        current = &cases->back();
      } else {
        current = nullptr;
        for (GdiCase& c : *cases) {
          // A name that occurs twice is matched in order: its second grid goes to the next case of
          // that name still without rows.
          if (c.name == fresh.name && c.rows.empty()) {
            current = &c;
            break;
          }
        }
        if (current == nullptr) return false;
      }
      continue;
    }
    if (current == nullptr) continue;
    if (word == "end") {
      current = nullptr;
      continue;
    }
    // Grid rows are taken before the comment test below, because a row may itself begin with '#',
    // a black pixel.
    if (!scripts) {
      current->rows.push_back(line);
      continue;
    }
    if (word[0] == '#') continue;
    GdiOp op;
    op.name = word;
    int v;
    while (words >> v) op.args.push_back(v);
    current->ops.push_back(op);
  }
  return true;
}

}  // namespace

bool ReadGdiScripts(const std::string& path, std::vector<GdiCase>* cases) {
  return ReadBlocks(path, true, cases);
}

bool ReadGdiExpected(const std::string& path, std::vector<GdiCase>* cases) {
  return ReadBlocks(path, false, cases);
}

void PlayGdiScript(const GdiCase& c, DrawSurface& surface) {
  GdiHandle pen = 0;
  GdiHandle brush = 0;
  auto points = [](const GdiOp& op) {
    std::vector<IntPoint> p;
    // Starts at 1 to skip the count: 3 0 0 5 0 5 5 gives (0,0), (5,0), (5,5).
    for (std::size_t i = 1; i + 1 < op.args.size(); i += 2)
      p.push_back({op.args[i], op.args[i + 1]});
    return p;
  };
  for (const GdiOp& op : c.ops) {
    const std::vector<int>& a = op.args;
    if (op.name == "pen") {
      const GdiHandle made = surface.CreatePen(a.at(0), kScriptPen);
      // The new pen is selected before the old one is deleted, so the pen that goes is no longer
      // the selected one.
      surface.SelectObject(made);
      if (pen != 0) surface.DeleteObject(pen);
      pen = made;
    } else if (op.name == "nullpen") {
      surface.SelectObject(surface.GetStockObject(kStockNullPen));
    } else if (op.name == "brush") {
      if (brush == 0) brush = surface.CreateSolidBrush(kScriptBrush);
      surface.SelectObject(brush);
    } else if (op.name == "nullbrush") {
      surface.SelectObject(surface.GetStockObject(kStockNullBrush));
    } else if (op.name == "moveto") {
      surface.MoveTo(a.at(0), a.at(1));
    } else if (op.name == "lineto") {
      surface.LineTo(a.at(0), a.at(1));
    } else if (op.name == "polyline") {
      const std::vector<IntPoint> p = points(op);
      surface.Polyline(p.data(), static_cast<int>(p.size()));
    } else if (op.name == "polygon") {
      const std::vector<IntPoint> p = points(op);
      surface.Polygon(p.data(), static_cast<int>(p.size()));
    } else if (op.name == "rect") {
      // "rect 2 3 8 7" becomes (2,3), (7,3), (7,6), (2,6), since right and bottom are exclusive.
      const IntPoint p[4] = {{a.at(0), a.at(1)},
                             {a.at(2) - 1, a.at(1)},
                             {a.at(2) - 1, a.at(3) - 1},
                             {a.at(0), a.at(3) - 1}};
      surface.Polygon(p, 4);
    } else if (op.name == "ellipse") {
      surface.Ellipse(a.at(0), a.at(1), a.at(2), a.at(3));
    } else if (op.name == "fillrect") {
      if (brush == 0) brush = surface.CreateSolidBrush(kScriptBrush);
      surface.FillRect(a.at(0), a.at(1), a.at(2), a.at(3), brush);
    }
  }
}
