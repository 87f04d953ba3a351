// The SVG writer: each figure one element, each clip rectangle a clip path around the figures
// it holds.
#include "SvgSurface.h"

#include <algorithm>

namespace {

// Writes the high four bits of each component, then the low four: 200 is 0xC8 and comes out as C8.
void AppendColour(std::string& out, ColorRef c) {
  static const char kHex[] = "0123456789ABCDEF";
  const int parts[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
  out += '#';
  for (int v : parts) {
    out += kHex[(v >> 4) & 0xF];
    out += kHex[v & 0xF];
  }
}

}  // namespace

// A negative size becomes 0, so the header never carries a negative width or height.
SvgSurface::SvgSurface(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {}

std::string SvgSurface::Document() const {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
  out += std::to_string(width_) + "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " +
         std::to_string(width_) + " " + std::to_string(height_) + "\">\n";
  // What every figure shares: the device context's round pens and alternate filling.
  out +=
      "<g fill=\"none\" stroke=\"none\" fill-rule=\"evenodd\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\">\n";
  out += body_;
  // Closes an open clip group in the returned text only; the body stays as it was, and more
  // figures can still be added to that group.
  if (inClipGroup_) out += "</g>\n";
  out += "</g>\n</svg>\n";
  return out;
}

// Call it while the element's start tag is still open, as it adds attributes. A missing fill or
// stroke needs no attribute, because the enclosing group already sets both to none.
void SvgSurface::WritePaint(const VectorPaint& paint) {
  if (paint.fill) {
    body_ += " fill=\"";
    AppendColour(body_, paint.fillColor);
    body_ += '"';
  }
  if (paint.stroke) {
    body_ += " stroke=\"";
    AppendColour(body_, paint.strokeColor);
    body_ += '"';
    // A width of 1 is the SVG default and is left out.
    if (paint.strokeWidth != 1) {
      body_ += " stroke-width=\"" + std::to_string(paint.strokeWidth) + '"';
    }
  }
}

void SvgSurface::WritePath(const VectorPoint* points, int count, bool closed,
                           const VectorPaint& paint) {
  // A polygon joins its last point to the first by itself, while a polyline leaves that side
  // without a line.
  body_ += closed ? "<polygon points=\"" : "<polyline points=\"";
  for (int i = 0; i < count; ++i) {
    if (i > 0) body_ += ' ';
    WriteNumber(points[i].x);
    body_ += ',';
    WriteNumber(points[i].y);
  }
  body_ += '"';
  WritePaint(paint);
  body_ += "/>\n";
}

void SvgSurface::WriteEllipse(VectorPoint centre, double rx, double ry, const VectorPaint& paint) {
  body_ += "<ellipse cx=\"";
  WriteNumber(centre.x);
  body_ += "\" cy=\"";
  WriteNumber(centre.y);
  body_ += "\" rx=\"";
  WriteNumber(rx);
  body_ += "\" ry=\"";
  WriteNumber(ry);
  body_ += '"';
  WritePaint(paint);
  body_ += "/>\n";
}

void SvgSurface::WriteClip(const VectorRect* clip) {
  // Ending the previous group first keeps the groups from nesting, which would intersect the new
  // rectangle with the old one. With a null clip, later figures go straight into the outer group.
  if (inClipGroup_) {
    body_ += "</g>\n";
    inClipGroup_ = false;
  }
  if (clip == nullptr) return;
  // The counter only goes up, so ids never repeat within a document: clip1, clip2 and so on. A
  // repeated id would make a group's reference ambiguous.
  const std::string id = "clip" + std::to_string(++clipCount_);
  body_ += "<clipPath id=\"" + id + "\"><rect x=\"";
  WriteNumber(clip->x0);
  body_ += "\" y=\"";
  WriteNumber(clip->y0);
  body_ += "\" width=\"";
  // The rectangle is held as two corners but SVG wants a size: x0 = 10 and x1 = 50 give a width of
  // 40.
  WriteNumber(clip->x1 - clip->x0);
  body_ += "\" height=\"";
  WriteNumber(clip->y1 - clip->y0);
  body_ += "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
  inClipGroup_ = true;
}
