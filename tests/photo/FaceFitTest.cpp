// The fit on landmark fixtures: each parameter follows its landmarks, left and right average,
// the face's place, size and roll in the photo change nothing, a slightly turned face fits as a
// frontal one, and the drawn face lies on the photo's landmarks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "FaceDataReader.h"
#include "FaceFit.h"
#include "FitAccuracy.h"
#include "PhotoStart.h"
#include "PhotoTestSupport.h"

namespace {

class FaceFitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ReadFixtureLandmarks(face)); }
  FoundFace face;
};

void ExpectSameDescription(const PhotoFit& a, const PhotoFit& b, double tolerance,
                           const char* what) {
  for (int k = 0; k < kFaceParameterCount; ++k) {
    EXPECT_NEAR(a.description.value[k], b.description.value[k], tolerance)
        << what << ": " << kFaceParameterTable[k].name;
  }
}

// Generation 0's first record of a run started from this fit.
std::unique_ptr<std::vector<Individual>> Generation0(const FaceFeatures& fitted) {
  auto usual = std::make_unique<StartFaces>();
  EXPECT_FALSE(ReadStartFaces(*usual, MIMIC_SOURCE_DIR "/Data"));
  auto faces = std::make_unique<StartFaces>();
  PhotoStartFaces(fitted, *usual, *faces);
  auto records = std::make_unique<std::vector<Individual>>(kPopulationSize);
  EXPECT_FALSE(BuildStartPopulation(*faces, records->data()));
  return records;
}

TEST_F(FaceFitTest, TheDrawnFaceLiesOnTheLandmarks) {
  const PhotoFit fit = FitFace(face, nullptr);
  for (const std::string& note : fit.notes) EXPECT_NE(note.rfind("drawing:", 0), 0u) << note;
  const auto fitted = Generation0(fit.face);
  const FitError error = MeasureFit((*fitted)[0], face.points);
  EXPECT_LT(error.mean, 0.05);
  // Every starting face is at least twice as far off.
  auto usual = std::make_unique<StartFaces>();
  ASSERT_FALSE(ReadStartFaces(*usual, MIMIC_SOURCE_DIR "/Data"));
  std::vector<Individual> starting(kPopulationSize);
  ASSERT_FALSE(BuildStartPopulation(*usual, starting.data()));
  for (int n = 0; n < kStartFaceCount; ++n) {
    EXPECT_LT(2 * error.mean, MeasureFit(starting[n], face.points).mean) << "face " << n + 1;
  }
  // The measure itself: the drawn points compared are the drawing's, so a face moved off
  // them by a few units is that much further off.
  Individual moved = (*fitted)[0];
  for (Point& p : moved.face.relative) p.x *= 1.15;
  EXPECT_GT(MeasureFit(moved, face.points).mean, error.mean + 0.01);
}

TEST_F(FaceFitTest, ThePhotosPlaceSizeAndRollChangeNothing) {
  const PhotoFit plain = FitFace(face, nullptr);
  FoundFace moved = face;
  const double a = 10 * std::acos(-1.0) / 180;
  for (Point& p : moved.points) {
    p = Point{300 + 2 * (std::cos(a) * p.x - std::sin(a) * p.y),
              -50 + 2 * (std::sin(a) * p.x + std::cos(a) * p.y)};
  }
  ExpectSameDescription(plain, FitFace(moved, nullptr), 1e-6, "turned 10 degrees, twice the size");
}

TEST_F(FaceFitTest, LeftAndRightAreAveraged) {
  const PhotoFit plain = FitFace(face, nullptr);
  FoundFace mirrored = face;
  for (int k = 0; k < kLandmarkCount; ++k) {
    mirrored.points[MirrorLandmark(k)] = Point{511 - face.points[k].x, face.points[k].y};
  }
  ExpectSameDescription(plain, FitFace(mirrored, nullptr), 1e-6, "mirrored");
  // One eye wider and the other narrower by as much: the drawn eyes are both the mean.
  FoundFace uneven = face;
  uneven.points[36].x -= 2;
  uneven.points[45].x -= 2;
  ExpectSameDescription(plain, FitFace(uneven, nullptr), 0.6, "one eye wider, the other narrower");
}

TEST_F(FaceFitTest, ASlightlyTurnedFaceFitsAsTheFrontalOne) {
  // Turned a little: the near half wider, the far half narrower, the midline moved aside.
  const double middle = (face.points[0].x + face.points[16].x) / 2;
  FoundFace turned = face;
  for (int k = 0; k < kLandmarkCount; ++k) {
    const double dx = face.points[k].x - middle;
    turned.points[k].x = middle + dx * (dx < 0 ? 1.08 : 0.92);
  }
  for (int k : {27, 28, 29, 30, 33, 51, 57, 62, 66, 8}) turned.points[k].x += 3;
  EXPECT_LT(std::fabs(FaceTurn(turned)), kMaxTurn);
  EXPECT_EQ(CheckFoundFace(turned), "");
  const PhotoFit plain = FitFace(face, nullptr), fit = FitFace(turned, nullptr);
  for (FaceParameter k :
       {k_eye_x, k_eye_width, k_mouth_width, k_nose_width, k_cheek, k_jaw, k_brow_x}) {
    EXPECT_NEAR(fit.description[k], plain.description[k], 0.04 * plain.description[k] + 0.5)
        << kFaceParameterTable[k].name;
  }
  // Turned further, the face is refused with a reason.
  for (int k : {27, 28, 29, 30, 31, 32, 33, 34, 35}) turned.points[k].x += 12;
  EXPECT_NE(CheckFoundFace(turned).find("turned too far"), std::string::npos);
}

TEST_F(FaceFitTest, EachParameterFollowsItsLandmarks) {
  const PhotoFit plain = FitFace(face, nullptr);
  // Frame units per photo pixel: the chin lies 111 units below the eyes.
  Point frame[kLandmarkCount];
  LandmarksInFaceFrame(face.points, frame);
  const double unit = (frame[8].y - frame[36].y) / (face.points[8].y - face.points[36].y);
  // Left landmarks move by (-dx, dy) (dx > 0 outward, dy > 0 down), their mirrors by (dx, dy);
  // the parameter should change by `change` frame units for each unit of dx or dy (the astronaut's
  // smile, brows and nose bottom are at the ends of the drawing's ranges, so those are moved
  // inward). Moving a lid moves the eye's centre (the mean of its six points) a third as far, so a
  // lid's opening grows by two thirds of the move.
  struct Case {
    FaceParameter parameter;
    std::vector<int> landmarks;
    double dx, dy;
    double change;
  };
  const Case cases[] = {
      {k_mouth_width, {48}, -3, 0, 1},
      {k_brow_x, {21}, 2, 0, 1},
      {k_brow_tilt, {17}, 0, -2, -1},
      {k_nose_width, {31}, 2, 0, 1 / 0.87},
      {k_nose_bottom, {33}, 0, -2, 1},
      {k_eye_open, {37, 38}, 0, -1.5, -2.0 / 3},
      {k_eye_lower, {40, 41}, 0, 1.5, 2.0 / 3},
      {k_eye_width, {36}, 2, 0, 0.5},
      {k_eye_x, {36, 39}, 2, 0, 1},
      {k_cheek, {1}, 3, 0, 1},
      {k_jaw, {5}, 3, 0, 1},
      {k_lip_top, {51}, 0, -2, -1},
      {k_lip_bottom, {57}, 0, 2, 1},
  };
  for (const Case& c : cases) {
    FoundFace moved = face;
    for (int k : c.landmarks) {
      const int m = MirrorLandmark(k);
      moved.points[k].x -= c.dx;
      moved.points[k].y += c.dy;
      if (m != k) {
        moved.points[m].x += c.dx;
        moved.points[m].y += c.dy;
      }
    }
    const double expected = c.change * (c.dx != 0 ? c.dx : c.dy) * unit;
    const double got =
        FitFace(moved, nullptr).description[c.parameter] - plain.description[c.parameter];
    EXPECT_NEAR(got, expected, 0.2 * std::fabs(expected)) << kFaceParameterTable[c.parameter].name;
  }
}

TEST_F(FaceFitTest, SaysWhatItEstimated) {
  const PhotoFit fit = FitFace(face, nullptr);
  bool estimated = false;
  for (const std::string& note : fit.notes) estimated |= note.find("estimated: the head top") == 0;
  EXPECT_TRUE(estimated);
  EXPECT_FALSE(fit.measured[k_temple]);
  EXPECT_FALSE(fit.measured[k_iris]);
  EXPECT_TRUE(fit.measured[k_mouth_width]);
  EXPECT_FALSE(fit.colorsSampled);  // no picture given
  // A measure beyond what the drawing takes is held in range, and said.
  FoundFace wide = face;
  wide.points[48].x -= 25;
  wide.points[54].x += 25;
  const PhotoFit held = FitFace(wide, nullptr);
  EXPECT_EQ(held.description[k_mouth_width], 32);
  bool said = false;
  for (const std::string& note : held.notes) said |= note.rfind("mouth_width", 0) == 0;
  EXPECT_TRUE(said);
}

}  // namespace
