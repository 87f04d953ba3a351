// The ordinary face and its data files.
#include "OrdinaryFace.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "AnchorGroups.h"
#include "TestFiles.h"

namespace {

// Builds one plain face from two tables of points, varies it by a number, and writes 24 such faces
// as data files. OrdinaryFace copies the tables into an Individual, moves some features, sets the
// flags and derives the relative points last. WriteOrdinaryDataFiles calls it once per folder and
// passes the absolute points and flags through DataText. Entry's k is the index in the target
// array, so the tables may leave gaps and need no order.
struct Entry {
  int k;
  double x, y;
};

// Absolute feature points of a plain face: 167 at (0, -105), 154 at (0, 105), midline x = 0;
// the right-half points are mirrors of their left-half partners.
constexpr Entry kFace[] = {
    {0, -16, -9},     {1, -19, -11},    {2, -27, -16},    {3, -37, -16},    {4, -45, -12},
    {5, -48, -10},    {6, -20, -5},     {7, -32, -2},     {8, -44, -5},     {9, -32, -8},
    {10, -18, -20},   {11, -27, -23},   {12, -37, -23},   {13, -46, -20},   {14, -21, 2},
    {15, -29, 4},     {16, -37, 4},     {17, -45, 1},     {18, -49, -11},   {19, -54, -14},
    {20, -50, -7},    {21, -56, -8},    {22, -49, -3},    {23, -54, 0},     {24, 7, 0},
    {28, -14, -34},   {29, -24, -38},   {30, -36, -39},   {31, -48, -35},   {32, -14, -29},
    {33, -32, -31},   {34, -46, -31},   {35, -8, -32},    {36, -7, -28},    {37, -7, -24},
    {38, -8, -20},    {42, -8, -2},     {43, -9, 6},      {44, -10, 14},    {45, -11, 22},
    {46, -7, 2},      {47, -9, 12},     {48, -9, 22},     {49, -11, 22},    {50, -15, 28},
    {51, -13, 33},    {52, -9, 31},     {53, -14, 33},    {54, -13, 37},    {55, -9, 31},
    {56, -5, 33},     {57, 0, 34},      {58, 0, 28},      {61, 25, 61},     {62, 20, 59},
    {63, 10, 55},     {64, 4, 54},      {65, 0, 56},      {66, -4, 54},     {67, -10, 55},
    {68, -20, 59},    {69, -25, 61},    {70, 18, 67},     {71, 10, 72},     {72, 0, 74},
    {73, -10, 72},    {74, -18, 67},    {75, 22, 61},     {76, 10, 63},     {77, 0, 62},
    {78, -10, 63},    {79, -22, 61},    {80, 9, 66},      {81, 0, 67},      {82, -9, 66},
    {91, -20, -59},   {92, 0, -62},     {93, -24, -53},   {94, -12, -55},   {95, 0, -56},
    {96, 4, 0},       {98, -30, 30},    {99, -31, 33},    {100, -34, 38},   {101, 30, 30},
    {102, 31, 33},    {103, 34, 38},    {104, -42, 40},   {105, -40, 44},   {106, -38, 48},
    {107, 42, 40},    {108, 40, 44},    {109, 38, 48},    {114, -20, 34},   {115, -25, 44},
    {116, -27, 55},   {117, 20, 34},    {118, 25, 44},    {119, 27, 55},    {120, -4, 36},
    {121, -3, 45},    {122, 0, 48},     {127, -48, 15},   {128, -50, 20},   {129, -49, 24},
    {130, -50, 28},   {131, 48, 15},    {132, 50, 20},    {133, 49, 24},    {134, 50, 28},
    {135, -45, 17},   {136, -44, 22},   {137, -45, 26},   {138, 45, 17},    {139, 44, 22},
    {140, 45, 26},    {147, -10, 83},   {148, 0, 81},     {149, -9, 85},    {150, 0, 87},
    {151, -35, 85},   {152, -30, 97},   {153, -15, 103},  {154, 0, 105},    {158, -40, 80},
    {159, -92, 118},  {160, -106, 126}, {161, -118, 132}, {162, -128, 138}, {163, -127, 145},
    {164, -100, 148}, {166, -74, -50},  {167, 0, -105},   {168, -77, -15},  {169, -76, 12},
    {170, -70, 40},   {171, -59, 66},   {172, -45, 85},   {173, -30, 97},   {174, -52, -93},
};

// A short hairline with side patches and a top patch behind the head; h0 = feature point 166.
constexpr Entry kHaegiwa[] = {
    {0, -74, -50},  {1, -48, -76}, {2, 0, -80},    {3, 48, -76},  {4, 74, -50},   {5, -80, -90},
    {6, -50, -120}, {7, 0, -126},  {8, 50, -120},  {9, 80, -90},  {10, -79, -15}, {11, -82, 15},
    {12, -70, -25}, {13, -76, 12}, {14, 79, -15},  {15, 82, 15},  {16, 70, -25},  {17, 76, 12},
    {24, -84, 15},  {25, -86, 30}, {26, -85, 45},  {27, -92, 15}, {28, -94, 32},  {29, -92, 48},
    {30, -84, 20},  {31, -84, 25}, {32, -84, 30},  {33, -83, 20}, {34, -83, 25},  {35, -83, 30},
    {40, -74, 12},  {41, -80, 60}, {42, -82, 122}, {43, 74, 12},  {44, 80, 60},   {45, 82, 122},
    {46, -40, 128}, {47, 0, 130},  {48, 40, 128},
};

}  // namespace

// Points whose index is missing from the tables, such as 25 to 27 of the face, keep whatever a new
// Individual holds.
Individual OrdinaryFace(int variant) {
  Individual r;
  for (const Entry& e : kFace) r.face.absolute[e.k] = {e.x, e.y};
  for (const Entry& e : kHaegiwa) r.hair.haegiwa.absolute[e.k] = {e.x, e.y};
  // Variants 24 apart give the same face. Within one cycle no two faces agree, because the
  // remainders by 5 (iris) and by 6 (mouth corners) together repeat only after 30 steps. Variant 7
  // gives iris 5 + 2 = 7, mouth corners at -23 and 23, eye points 1 lower, and f[3] = 4.
  const int v = variant % 24;
  // Iris radius 5..9, mouth corner further out, eyes a little lower: all inside the tests.
  r.face.absolute[24].x = 5 + v % 5;
  // Point 79 is the left corner and 75 the right one; moving them by the same amount in opposite
  // directions keeps the mouth symmetric about x = 0.
  r.face.absolute[79].x -= v % 6;
  r.face.absolute[75].x += v % 6;
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) r.face.absolute[k].y += v % 3;
  int* f = r.face.flags;
  f[0] = f[1] = 1;
  // Remainders 0, 1 and 2 give 5, 4 and 1.
  f[3] = (v % 3 == 0) ? 5 : (v % 3 == 1 ? 4 : 1);
  f[4] = 1;
  f[17] = 1 + v % 2;
  f[25] = 1;
  f[39] = f[40] = 1;
  f[41] = v % 4 == 3 ? 1 : 0;
  int* h = r.hair.haegiwa.flags;
  h[0] = 1;
  h[10] = 1;
  h[1] = v % 3;
  // Must come after the last change to the absolute points, because the relative sets are computed
  // from them and would otherwise describe the face before its variation.
  MakeRelative(r);
  return r;
}

namespace {

// One value per line, each followed by a comma, as the loader reads them.
std::string DataText(const Point* points, int pointCount, const int* flags, int flagCount) {
  // Points come first and flags after them, each list numbered from 1 on its own.
  std::string text = "# generated test face\n";
  // The longest point line has 60 characters: 3 for the number, 24 for each of two doubles and 9
  // for separators and newline. With the terminating zero it fits in 64.
  char line[64];
  for (int i = 0; i < pointCount; ++i) {
    // Seventeen significant digits bring a double back exactly when it is read. The printed number
    // is the index plus 1, so face point 0 of variant 0 becomes "  1 : -16 , -9 ,".
    std::snprintf(line, sizeof line, "%3d : %.17g , %.17g ,\n", i + 1, points[i].x, points[i].y);
    text += line;
  }
  for (int i = 0; i < flagCount; ++i) {
    std::snprintf(line, sizeof line, "%3d : %d ,\n", i + 1, flags[i]);
    text += line;
  }
  return text;
}

}  // namespace

bool WriteOrdinaryDataFiles(const std::filesystem::path& dir) {
  // Folder numbers start at 1 and variants at 0, so facedata1 holds variant 0 and facedata24 holds
  // variant 23.
  for (int n = 1; n <= 24; ++n) {
    const std::filesystem::path face = dir / "Data" / ("facedata" + std::to_string(n));
    std::error_code ec;
    // The error code is not looked at here: without the folder, the write of face.txt below fails
    // and the function returns false.
    std::filesystem::create_directories(face, ec);
    const Individual r = OrdinaryFace(n - 1);
    // The first failed write ends the function; files written before it stay on disk.
    if (!WriteFileBytes((face / "face.txt").string(),
                        DataText(r.face.absolute, kFacePointCount, r.face.flags, kFaceFlagCount)) ||
        !WriteFileBytes((face / "haegiwa.txt").string(),
                        DataText(r.hair.haegiwa.absolute, kHaegiwaPointCount, r.hair.haegiwa.flags,
                                 kHaegiwaFlagCount))) {
      return false;
    }
  }
  // No hair elements: every entry and flag 0, the widths written in the loader's scale.
  const KamiyousoData kamiyouso{};
  // Written after the loop because the facedata1 folder is created there.
  return WriteFileBytes(
      (dir / "Data" / "facedata1" / "kamiyouso.txt").string(),
      DataText(kamiyouso.absolute, kKamiyousoPointCount, kamiyouso.flags, kKamiyousoFlagCount));
}
