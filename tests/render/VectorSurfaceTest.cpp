// The vector surfaces' documents: numbers, the SVG clip groups, the PDF file structure.
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <string>

#include "PdfSurface.h"
#include "SvgSurface.h"

namespace {

TEST(VectorNumbers, ShortestPlainForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {12, "12"},
      {-3.5, "-3.5"},
      {0.125, "0.125"},
      {-0.25, "-0.25"},
      {2.0004, "2"},
      {1.9996, "2"},
      {-0.0001, "0"},
      {0.1, "0.1"},
      {16777216.5, "16777216.5"},
      {-2147483648.0, "-2147483648"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendVectorNumber(out, c.value);
    EXPECT_EQ(out, c.text) << c.value;
  }
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Draws a filled triangle, then the same under a clip rectangle, then clears it and draws again.
template <typename Surface>
std::string ClippedDrawing(const IntRect& clip) {
  Surface s(100, 80);
  s.SelectObject(s.CreateSolidBrush(0x0000FF));
  s.SelectObject(s.GetStockObject(kStockNullPen));
  const IntPoint triangle[3] = {{1, 1}, {90, 10}, {20, 70}};
  s.Polygon(triangle, 3);
  s.SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
  s.Polygon(triangle, 3);
  s.SetClipRect(0, 0, 50, 50);  // replaces the first rectangle
  s.Polygon(triangle, 3);
  s.ClearClipRect();
  s.Polygon(triangle, 3);
  return s.Document();
}

TEST(SvgSurface, ClipRectanglesHoldTheFiguresDrawnUnderThem) {
  const std::string svg = ClippedDrawing<SvgSurface>({70, 60, 10, 5});
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(svg.find("width=\"100\" height=\"80\" viewBox=\"0 0 100 80\""), std::string::npos);
  // The corners come normalised; the second rectangle closes the first group.
  const std::regex shape(
      "<polygon[^>]*/>\n"
      "<clipPath id=\"clip1\"><rect x=\"10\" y=\"5\" width=\"60\" height=\"55\"/></clipPath>\n"
      "<g clip-path=\"url\\(#clip1\\)\">\n<polygon[^>]*/>\n</g>\n"
      "<clipPath id=\"clip2\"><rect x=\"0\" y=\"0\" width=\"50\" height=\"50\"/></clipPath>\n"
      "<g clip-path=\"url\\(#clip2\\)\">\n<polygon[^>]*/>\n</g>\n"
      "<polygon[^>]*/>\n</g>\n</svg>\n$");
  EXPECT_TRUE(std::regex_search(svg, shape)) << svg;
  EXPECT_NE(svg.find("<polygon points=\"1.5,1.5 90.5,10.5 20.5,70.5\" fill=\"#FF0000\"/>"),
            std::string::npos);

  // A rectangle still set when the document is taken is closed with it; one beyond every
  // picture is held to a range readers take exactly.
  SvgSurface open(10, 10);
  open.SetClipRect(INT_MIN, 0, INT_MAX, 5);
  const std::string still = open.Document();
  EXPECT_EQ(Count(still, "<g"), Count(still, "</g>"));
  EXPECT_NE(still.find("x=\"-16777216\" y=\"0\" width=\"33554432\""), std::string::npos);
}

TEST(SvgSurface, PensAndBrushesBecomeStrokesAndFills) {
  SvgSurface s(40, 40);
  s.SelectObject(s.CreatePen(4, 0x00FF00));  // even: strokes on the pixels' corners
  s.SelectObject(s.CreateSolidBrush(0x123456));
  const IntPoint p[3] = {{2, 2}, {30, 4}, {10, 30}};
  s.Polygon(p, 3);
  s.Ellipse(0, 0, 11, 21);
  s.SelectObject(s.CreatePen(3, 0x0000FF));
  s.MoveTo(5, 5);
  s.LineTo(5, 5);  // a wide pen's dot
  s.SelectObject(s.GetStockObject(kStockNullPen));
  s.Ellipse(0, 0, 10, 20);
  s.FillRect(4, 6, 1, 2, s.GetStockObject(kStockWhiteBrush));
  const std::string svg = s.Document();
  const char* expected[] = {
      "<polygon points=\"2.5,2.5 30.5,4.5 10.5,30.5\" fill=\"#563412\"/>\n"
      "<polygon points=\"2,2 30,4 10,30\" stroke=\"#00FF00\" stroke-width=\"4\"/>\n",
      "<ellipse cx=\"5.5\" cy=\"10.5\" rx=\"5\" ry=\"10\" fill=\"#563412\"/>\n"
      "<ellipse cx=\"5\" cy=\"10\" rx=\"5\" ry=\"10\" stroke=\"#00FF00\" stroke-width=\"4\"/>\n",
      "<ellipse cx=\"5.5\" cy=\"5.5\" rx=\"1.5\" ry=\"1.5\" fill=\"#FF0000\"/>\n",
      "<ellipse cx=\"5\" cy=\"10\" rx=\"5\" ry=\"10\" fill=\"#563412\"/>\n",
      "<polygon points=\"1,2 4,2 4,6 1,6\" fill=\"#FFFFFF\"/>\n",
  };
  for (const char* e : expected) EXPECT_NE(svg.find(e), std::string::npos) << e << "\n" << svg;
}

// The offset of object n ("n 0 obj") in a PDF's cross-reference table.
std::size_t XrefOffset(const std::string& pdf, int n) {
  const std::size_t table = pdf.find("xref\n0 5\n");
  return std::stoul(pdf.substr(table + 9 + 20 * n, 10));
}

TEST(PdfSurface, OnePageWithAWellFormedTable) {
  const std::string pdf = ClippedDrawing<PdfSurface>({70, 60, 10, 5});
  EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
  EXPECT_EQ(Count(pdf, "/Type /Page "), 1);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  EXPECT_NE(pdf.find("/MediaBox [0 0 100 80]"), std::string::npos);
  for (int n = 1; n <= 4; ++n) {
    const std::string head = std::to_string(n) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(XrefOffset(pdf, n), head.size(), head), 0) << n;
  }
  const std::size_t startxref = pdf.rfind("startxref\n");
  EXPECT_EQ(std::stoul(pdf.substr(startxref + 10)), pdf.find("xref\n0 5\n"));
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
  // The stream is as long as it says, drawn upside down so that y runs down the page, and each
  // clip rectangle sits in its own saved state.
  const std::size_t begin = pdf.find("stream\n") + 7;
  const std::size_t end = pdf.find("endstream");
  const std::size_t length = std::stoul(pdf.substr(pdf.find("/Length ") + 8));
  EXPECT_EQ(end - begin, length);
  const std::string content = pdf.substr(begin, length);
  EXPECT_EQ(content.rfind("1 0 0 -1 0 80 cm", 0), 0u);
  EXPECT_NE(content.find("q 10 5 60 55 re W n\n"), std::string::npos);
  EXPECT_EQ(Count(content, "q "), 2);
  EXPECT_EQ(Count(content, "Q\n"), 2);
  EXPECT_EQ(Count(content, "f*\n"), 4);  // even-odd fills
  EXPECT_NE(content.find("1 0 0 rg\n1.5 1.5 m\n90.5 10.5 l\n20.5 70.5 l\nh\nf*\n"),
            std::string::npos)
      << content;

  // Outlined figures are filled and stroked in one, the ellipse as four curves.
  PdfSurface s(20, 20);
  s.SelectObject(s.CreatePen(3, 0x00FF00));
  s.Ellipse(0, 0, 11, 21);
  const std::string ellipse = s.Document();
  EXPECT_NE(ellipse.find("1 1 1 rg\n0 1 0 RG 3 w\n10.5 10.5 m\n"), std::string::npos) << ellipse;
  EXPECT_EQ(Count(ellipse, " c\n"), 4);
  EXPECT_NE(ellipse.find("h\nB*\n"), std::string::npos);
}

}  // namespace
