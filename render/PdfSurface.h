// A drawing surface that writes a one-page PDF document: the face as a vector drawing without
// any toolkit, one point of the page for each pixel.
#pragma once

#include <string>

#include "VectorSurface.h"

class PdfSurface final : public VectorSurface {
 public:
  // A page of width x height points, blank until drawn on.
  PdfSurface(int width, int height);

  // The whole document drawn so far: header, page, content stream, cross-reference table.
  std::string Document() const;

 protected:
  void WritePath(const VectorPoint* points, int count, bool closed,
                 const VectorPaint& paint) override;
  void WriteEllipse(VectorPoint centre, double rx, double ry, const VectorPaint& paint) override;
  void WriteClip(const VectorRect* clip) override;

 private:
  // Sets the colours and pen of the figure, then after its path paints it.
  void WritePaint(const VectorPaint& paint);
  void WritePaintOperator(const VectorPaint& paint);
  void WriteNumber(double value) { AppendVectorNumber(content_, value); }
  void WritePoint(double x, double y, const char* op);

  int width_ = 0;
  int height_ = 0;
  std::string content_;
  bool inClip_ = false;
};
