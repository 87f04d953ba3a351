// Helpers for the renderer's tests.
#include "RenderTestSupport.h"

#include <fstream>
#include <sstream>

#include "AnchorGroups.h"
#include "DrawingFrame.h"
#include "TraceSurface.h"

// Turns text fixtures into face records and drawings into text that tests can compare. A loaded
// record is either drawn whole into a trace, or taken through the preparation steps so that a test
// can drive the drawing steps singly. The trace readers share one line splitter, and a trace line
// is taken apart word by word.
Individual LoadFaceFixture(const std::string& name) {
  Individual record;
  // The record points at the shared default colours and holds no copy of them.
  record.colors = &kDefaultColors;
  std::ifstream in(std::string(MIMIC_TEST_DATA) + "/render/" + name);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t hash = line.find('#');
    // Cuts from the "#" onwards, so a comment may also follow the values on a line.
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string kind;
    int index = 0;
    // Blank and comment-only lines fail this read and are skipped.
    if (!(words >> kind >> index)) continue;
    double x = 0.0;
    double y = 0.0;
    if (kind == "face") {
      words >> x >> y;
      record.face.absolute[index] = Point{x, y};
    } else if (kind == "face-flag") {
      words >> record.face.flags[index];
    } else if (kind == "haegiwa") {
      words >> x >> y;
      record.hair.haegiwa.absolute[index] = Point{x, y};
    } else if (kind == "haegiwa-flag") {
      words >> record.hair.haegiwa.flags[index];
    } else if (kind == "kamiyouso") {
      words >> x >> y;
      record.hair.kamiyouso.absolute[index] = Point{x, y};
    } else if (kind == "kamiyouso-flag") {
      words >> record.hair.kamiyouso.flags[index];
    }
  }
  // Runs after the whole file is read, because the lines may come in any order.
  MakeRelative(record);
  return record;
}

std::string TraceOf(Individual& record, int size, int lineWidth) {
  std::string text;
  TraceSurface surface(&text);
  DrawIndividual(record, surface, size / 2, size / 2, size, lineWidth);
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::vector<TraceCall> ParseTrace(const std::string& text) {
  std::vector<TraceCall> calls;
  for (const std::string& line : Lines(text)) {
    std::istringstream words(line);
    TraceCall call;
    words >> call.kind;
    std::string word;
    while (words >> word) {
      // Searching backwards from position 0 can match only at the start of the word, which makes
      // this a prefix test.
      if (word.rfind("pen=", 0) == 0) {
        call.pen = word.substr(4);
      } else if (word.rfind("brush=", 0) == 0) {
        call.brush = word.substr(6);
      } else {
        // For "polyline pen=3:96C8FF 2 5 6 -7 8" the numbers become 2, 5, 6, -7, 8. A word that
        // does not start with a number makes stoll throw.
        call.numbers.push_back(std::stoll(word));
      }
    }
    calls.push_back(call);
  }
  return calls;
}

int CountPrefix(const std::string& text, const std::string& prefix) {
  int n = 0;
  for (const std::string& line : Lines(text)) {
    if (line.rfind(prefix, 0) == 0) ++n;
  }
  return n;
}

PreparedFace PrepareFace(const Individual& source, int size) {
  PreparedFace p;
  p.record = source;
  ResolveAnchors(p.record);
  CompleteFace(p.record.face);
  FitHairToFace(p.record.hair, p.record.face);
  // Copied before scaling, so record keeps the completed face and fitted hair unscaled.
  p.face = p.record.face;
  p.hair = p.record.hair;
  ScaleForDrawing(p.face, p.hair, size);
  LayoutWorkingPoints(p.renderer, size / 2, size / 2, p.face, p.hair);
  return p;
}

PreparedFace PrepareFace(const std::string& fixture, int size) {
  return PrepareFace(LoadFaceFixture(fixture), size);
}

void MakeRelativeForTest(Individual& record) {
  MakeRelative(record);
}
