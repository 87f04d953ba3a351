// The description reader and the face builder: parameters land where they should, mistakes in
// the description file are reported with their line.
#include <gtest/gtest.h>

#include <string>

#include "FaceBuilder.h"
#include "FaceDescription.h"

namespace {

// Face 1 overrides eye_x and face 2 does not, so the pair shows that iris = 9 from [defaults]
// reaches a later face while an override stays in the face that made it. The text also carries a
// full-line comment, a trailing comment after a value and spaces around a title.
TEST(FaceBookReader, FaceSectionsStartFromTheDefaultsAboveThem) {
  FaceBook book;
  const std::string text =
      "# two faces\n"
      "[defaults]\n"
      "iris = 9   # every face below\n"
      "[hair elements]\n"
      "tuft = 0\n"
      "[face 1] someone\n"
      "eye_x = 35\n"
      "[face 2]   someone else  \n";
  ASSERT_EQ(ReadFaceBook(text, book), "");
  // Stops the test here on a wrong count, because the checks below index faces[0] and faces[1].
  ASSERT_EQ(book.faces.size(), 2u);
  EXPECT_EQ(book.faces[0].title, "someone");
  EXPECT_EQ(book.faces[1].title, "someone else");
  EXPECT_EQ(book.faces[0][k_eye_x], 35);
  EXPECT_EQ(book.faces[1][k_eye_x], kFaceParameterTable[k_eye_x].defaultValue);
  EXPECT_EQ(book.faces[1][k_iris], 9);
  EXPECT_EQ(book.hairElements[k_tuft], 0);
  EXPECT_EQ(book.hairElements[k_fringe_cut_y],
            kHairElementParameterTable[k_fringe_cut_y].defaultValue);
}

TEST(FaceBookReader, ReportsTheLineOfEachMistake) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"[face 1]\neye_size = 3\n", "line 2: unknown face parameter eye_size"},
      {"[face 1]\niris = big\n", "line 2: bad number for iris"},
      {"[face 1]\niris 7\n", "line 2: expected name = value"},
      {"iris = 7\n", "line 1: parameter outside a section"},
      {"[face 2]\n", "line 1: faces must be numbered 1, 2, 3, ... in order"},
      {"[faces]\n", "line 1: unknown section [faces]"},
      {"[hair elements]\niris = 7\n", "line 2: unknown hair element parameter iris"},
      {"[face 1\n", "line 1: missing ]"},
  };
  for (const Case& c : cases) {
    // A fresh book for each case keeps faces read from one text from affecting the numbering check
    // in the next.
    FaceBook book;
    EXPECT_EQ(ReadFaceBook(c.text, book), c.message) << c.text;
  }
}

// Builds a description straight from the parameter table, without the reader, so a builder test
// fails only for the builder or the table.
FaceDescription DefaultFace() {
  FaceDescription d;
  d.number = 1;
  for (int i = 0; i < kFaceParameterCount; ++i) d.value[i] = kFaceParameterTable[i].defaultValue;
  return d;
}

TEST(FaceBuilder, PutsTheLoadAnchorsWhereNormalisationLeavesThemAlone) {
  FaceFeatures face;
  HaegiwaData hair;
  BuildFace(DefaultFace(), face, hair);
  // The two anchors stand 210 units apart, evenly about y = 0. That is the frame the loader scales
  // to, so a face built this way keeps its coordinates when loaded.
  EXPECT_EQ(face.absolute[167].y, -105);
  EXPECT_EQ(face.absolute[154].y, 105);
  EXPECT_EQ(hair.absolute[0].x, face.absolute[166].x);
  EXPECT_EQ(hair.absolute[0].y, face.absolute[166].y);
}

TEST(FaceBuilder, WritesMirrorPointsAsExactMirrors) {
  FaceFeatures face;
  HaegiwaData hair;
  BuildFace(DefaultFace(), face, hair);
  const Point* p = face.absolute;
  const int pairs[][2] = {{61, 69}, {62, 68}, {63, 67},  {64, 66},   {70, 74},
                          {71, 73}, {75, 79}, {101, 98}, {117, 114}, {131, 127}};
  for (const auto& pair : pairs) {
    // The comparison is exact, with no tolerance: a mirror point has to be the negated x of its
    // partner, not a separately rounded value.
    EXPECT_EQ(p[pair[0]].x, -p[pair[1]].x) << pair[0];
    EXPECT_EQ(p[pair[0]].y, p[pair[1]].y) << pair[0];
  }
  EXPECT_EQ(p[52].x, p[55].x);
  // 173 is drawn as 152, 76, 80 and 82 on the mouth line: their stored values lie apart,
  // where they hold the jaw and the mouth still.
  EXPECT_EQ(p[173].y, p[152].y);
  const Point* h = hair.absolute;
  // Hair points 14 to 17 pair with 10 to 13 in the same order, so k = 2 compares 16 with 12.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(h[14 + k].x, -h[10 + k].x) << 14 + k;
  EXPECT_EQ(h[9].x, -h[5].x);
  EXPECT_EQ(h[45].x, -h[42].x);
}

TEST(FaceBuilder, ParametersMoveTheirFeature) {
  FaceDescription d = DefaultFace();
  FaceFeatures before, after;
  HaegiwaData hair;
  BuildFace(d, before, hair);
  d.value[k_eye_x] += 4;
  d.value[k_mouth_y] += 5;
  d.value[k_iris] = 9.5;
  BuildFace(d, after, hair);
  // The eye points lie on the negative x side, so raising eye_x by 4 moves them away from the
  // midline and lowers x by 4.
  for (int k : {0, 5, 9, 13, 17, 23}) EXPECT_EQ(after.absolute[k].x, before.absolute[k].x - 4);
  for (int k : {65, 69, 72, 77, 79, 82}) {
    EXPECT_EQ(after.absolute[k].y, before.absolute[k].y + 5) << k;
  }
  // Point 24 holds the iris value itself as its x, not an offset from the earlier build, and the
  // half unit shows that it is not rounded.
  EXPECT_EQ(after.absolute[24].x, 9.5);
}

TEST(FaceBuilder, ChoicesBecomeFlags) {
  FaceDescription d = DefaultFace();
  d.value[k_lid_ends] = 2;
  d.value[k_eye_style] = 3;
  d.value[k_philtrum] = 2;
  d.value[k_mouth_line] = 2;
  // Asks for 0, yet flag 42 is expected to be 1 below, because mouth_line = 2 decides that flag.
  d.value[k_lip_corners] = 0;
  d.value[k_locks] = 0;
  d.value[k_side_hair] = 1;
  FaceFeatures face;
  HaegiwaData hair;
  BuildFace(d, face, hair);
  EXPECT_EQ(face.flags[0], 0);
  EXPECT_EQ(face.flags[1], 1);
  EXPECT_EQ(face.flags[3], 3);
  EXPECT_EQ(face.flags[62], 2);
  EXPECT_EQ(face.flags[45], 2);
  EXPECT_EQ(face.flags[42], 1);  // as a drawing of a tapering mouth line leaves it
  EXPECT_EQ(face.flags[92], 3);
  EXPECT_EQ(hair.flags[10], 0);
  EXPECT_EQ(hair.flags[20], 1);
  EXPECT_EQ(hair.flags[25], 0);  // side hair hangs from the locks
  // The flags are filled in even for a combination CheckDrawing objects to, so building a face
  // does not replace checking it.
  EXPECT_FALSE(CheckDrawing(d, face, hair).empty());
}

TEST(FaceBuilder, CheckDrawingFlagsAnIrisLargerThanTheEye) {
  FaceDescription d = DefaultFace();
  FaceFeatures face;
  HaegiwaData hair;
  BuildFace(d, face, hair);
  // The defaults have to pass first; otherwise the failure below could not be put down to the 11.5
  // iris in an eye of width 9.
  EXPECT_TRUE(CheckDrawing(d, face, hair).empty());
  d.value[k_iris] = 11.5;
  d.value[k_eye_width] = 9;
  BuildFace(d, face, hair);
  EXPECT_FALSE(CheckDrawing(d, face, hair).empty());
}

}  // namespace
