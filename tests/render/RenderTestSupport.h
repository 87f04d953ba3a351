// Helpers for the renderer's tests: the test face fixture, traces of drawings and their lines.
#pragma once

#include <string>
#include <vector>

#include "FaceRenderer.h"
#include "Individual.h"

// Reads a face fixture of tests/data/render (lines "face K X Y", "face-flag K V", "haegiwa J X Y",
// "haegiwa-flag J V", "kamiyouso J X Y", "kamiyouso-flag J V"; "#" starts a comment) into the
// absolute sets and flags, derives the relative sets and gives it the start colours.
Individual LoadFaceFixture(const std::string& name);

// The trace of DrawIndividual at centre (size/2, size/2).
std::string TraceOf(Individual& record, int size, int lineWidth);

// The lines of a trace, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// One parsed trace line: its kind ("line", "polygon", ...), pen and brush texts ("1:96C8FF",
// "stock", or "" when the kind has none) and its numbers (for a polygon the count first).
struct TraceCall {
  std::string kind;
  std::string pen;
  std::string brush;
  std::vector<long long> numbers;
};
std::vector<TraceCall> ParseTrace(const std::string& text);

// Counts the lines of a trace that start with the prefix.
int CountPrefix(const std::string& text, const std::string& prefix);

// Runs some drawing on a copy of the renderer (working points and sampling step kept) with a
// fresh trace surface, and returns the trace.
template <typename Steps>
std::string TraceSteps(const FaceRenderer& base, Steps steps);

// A face fixture prepared as DrawIndividual prepares it (anchors resolved, face completed, hair
// fitted, copies scaled, working points laid out at centre (size/2, size/2)), for driving the
// drawing steps one by one.
struct PreparedFace {
  Individual record;
  FaceFeatures face;
  HairBlock hair;
  FaceRenderer renderer;
};
PreparedFace PrepareFace(const std::string& fixture, int size);
PreparedFace PrepareFace(const Individual& record, int size);

#include "TraceSurface.h"

template <typename Steps>
std::string TraceSteps(const FaceRenderer& base, Steps steps) {
  std::string text;
  TraceSurface surface(&text);
  FaceRenderer renderer = base;
  renderer.surface = &surface;
  renderer.outlineCount = 0;
  steps(renderer);
  return text;
}

// Derives the relative sets from the absolute ones after a test changed absolute points.
void MakeRelativeForTest(Individual& record);
