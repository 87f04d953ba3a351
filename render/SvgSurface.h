// A drawing surface that writes an SVG document: the face as a vector drawing, for the command
// line, the program and the browser edition alike.
#pragma once

#include <string>

#include "VectorSurface.h"

class SvgSurface final : public VectorSurface {
 public:
  // A width x height picture (in pixels, one SVG user unit each), transparent until drawn on.
  SvgSurface(int width, int height);

  // The whole document drawn so far, closed.
  std::string Document() const;

 protected:
  void WritePath(const VectorPoint* points, int count, bool closed,
                 const VectorPaint& paint) override;
  void WriteEllipse(VectorPoint centre, double rx, double ry, const VectorPaint& paint) override;
  void WriteClip(const VectorRect* clip) override;

 private:
  void WritePaint(const VectorPaint& paint);
  void WriteNumber(double value) { AppendVectorNumber(body_, value); }

  int width_ = 0;
  int height_ = 0;
  std::string body_;
  int clipCount_ = 0;
  bool inClipGroup_ = false;
};
