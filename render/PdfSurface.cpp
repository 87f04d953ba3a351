// The PDF writer: path operators in a page turned upside down, so that the picture's y axis
// runs down as on the screen; the clip rectangle in a saved graphics state.
#include "PdfSurface.h"

#include <algorithm>
#include <cstdio>

namespace {

// The control point distance of a quarter ellipse drawn as one cubic Bezier curve.
constexpr double kKappa = 0.5522847498307936;

// Scales a colour byte to the 0 to 1 range that PDF colour operators take: 255 gives 1 and 51
// gives 0.2.
void AppendComponent(std::string& out, int value) {
  AppendVectorNumber(out, value / 255.0);
}

}  // namespace

PdfSurface::PdfSurface(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // The matrix sends y to height - y, so on a page 300 high y = 0 lands at 300, the top edge. It
  // stands before any saved state, so restoring after a clip keeps both the flip and the round
  // caps and joins.
  content_ = "1 0 0 -1 0 " + std::to_string(height_) + " cm 1 J 1 j\n";
}

void PdfSurface::WritePoint(double x, double y, const char* op) {
  WriteNumber(x);
  content_ += ' ';
  WriteNumber(y);
  content_ += ' ';
  content_ += op;
  content_ += '\n';
}

// Must run before the path is begun, since PDF allows no colour or width operators between
// building a path and painting it. Writing them for each figure also means that nothing depends on
// colours a restored state has brought back.
void PdfSurface::WritePaint(const VectorPaint& paint) {
  if (paint.fill) {
    AppendComponent(content_, RedOf(paint.fillColor));
    content_ += ' ';
    AppendComponent(content_, GreenOf(paint.fillColor));
    content_ += ' ';
    AppendComponent(content_, BlueOf(paint.fillColor));
    content_ += " rg\n";
  }
  if (paint.stroke) {
    AppendComponent(content_, RedOf(paint.strokeColor));
    content_ += ' ';
    AppendComponent(content_, GreenOf(paint.strokeColor));
    content_ += ' ';
    AppendComponent(content_, BlueOf(paint.strokeColor));
    content_ += " RG " + std::to_string(paint.strokeWidth) + " w\n";
  }
}

// The starred operators fill by the even-odd rule, so a region the outline encloses twice stays
// empty.
void PdfSurface::WritePaintOperator(const VectorPaint& paint) {
  if (paint.fill && paint.stroke) {
    content_ += "B*\n";
  } else if (paint.fill) {
    content_ += "f*\n";
  } else {
    content_ += "S\n";
  }
}

void PdfSurface::WritePath(const VectorPoint* points, int count, bool closed,
                           const VectorPaint& paint) {
  WritePaint(paint);
  for (int i = 0; i < count; ++i) WritePoint(points[i].x, points[i].y, i == 0 ? "m" : "l");
  // Closing gives the last corner a join instead of two loose ends.
  if (closed) content_ += "h\n";
  WritePaintOperator(paint);
}

void PdfSurface::WriteEllipse(VectorPoint c, double rx, double ry, const VectorPaint& paint) {
  WritePaint(paint);
  // With rx = 100 the control points lie about 55.23 from the centre line, which brings the cubic
  // very close to a true quarter ellipse.
  const double kx = rx * kKappa;
  const double ky = ry * kKappa;
  // Four quarters, clockwise on the screen from the right end.
  const double curves[4][6] = {
      {c.x + rx, c.y + ky, c.x + kx, c.y + ry, c.x, c.y + ry},
      {c.x - kx, c.y + ry, c.x - rx, c.y + ky, c.x - rx, c.y},
      {c.x - rx, c.y - ky, c.x - kx, c.y - ry, c.x, c.y - ry},
      {c.x + kx, c.y - ry, c.x + rx, c.y - ky, c.x + rx, c.y},
  };
  // Each row holds two control points and an end point; its start is the current point, so the
  // right end has to be set first.
  WritePoint(c.x + rx, c.y, "m");
  for (const auto& q : curves) {
    for (int k = 0; k < 6; ++k) {
      WriteNumber(q[k]);
      content_ += ' ';
    }
    content_ += "c\n";
  }
  content_ += "h\n";
  WritePaintOperator(paint);
}

void PdfSurface::WriteClip(const VectorRect* clip) {
  // A PDF clip can only be narrowed within one graphics state. Going back to the saved state first
  // makes the new rectangle replace the old one, and keeps at most one state open.
  if (inClip_) {
    content_ += "Q\n";
    inClip_ = false;
  }
  if (clip == nullptr) return;
  content_ += "q ";
  WriteNumber(clip->x0);
  content_ += ' ';
  WriteNumber(clip->y0);
  content_ += ' ';
  WriteNumber(clip->x1 - clip->x0);
  content_ += ' ';
  WriteNumber(clip->y1 - clip->y0);
  // W marks the rectangle as the clip and n ends the path without painting it.
  content_ += " re W n\n";
  inClip_ = true;
}

std::string PdfSurface::Document() const {
  std::string stream = content_;
  // The missing restore goes into a copy, so drawing may continue after this call. It is added
  // before the length is measured, because the length has to include it.
  if (inClip_) stream += "Q\n";
  const std::string w = std::to_string(width_);
  const std::string h = std::to_string(height_);
  // The order is fixed: entry i becomes object i + 1, and the references between the objects rely
  // on those numbers.
  const std::string objects[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + w + " " + h +
          "] /Resources << >> /Contents 4 0 R >>",
      "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream",
  };
  // The binary comment line tells transfer programs that the file is not text.
  std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::size_t offsets[4] = {};
  for (int i = 0; i < 4; ++i) {
    // Taken before the object is appended, so it is the byte position of its number. The header is
    // 15 bytes long, so object 1 is listed as 0000000015.
    offsets[i] = out.size();
    out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = out.size();
  // Five entries: the head of the free list, numbered 0, and the four objects.
  out += "xref\n0 5\n0000000000 65535 f \n";
  for (std::size_t offset : offsets) {
    char entry[24];
    // Each entry must be exactly 20 bytes, which is why a space precedes the newline.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    out += entry;
  }
  out += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return out;
}
