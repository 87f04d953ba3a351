// Fixture faces: one ordinary face in the face frame, varied per number.
#include "FixtureData.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "FaceInfoWriter.h"
#include "Individual.h"

namespace {

// Builds 24 numbered variants of face and hairline data, writes them as text files below a folder,
// and sets up a temporary working directory around them. MakeFace and MakeHairline start from
// constant tables, mirror some points to the other side and vary the result by n alone, so a given
// number yields the same data on every run. WriteFixtureData stores each pair in its own numbered
// folder. The ScratchWorkDir constructor calls it before making the new directory current, and the
// destructor goes back and removes the tree.
struct P {
  int index;
  double x, y;
};

// The left half and the midline of an ordinary face (absolute face-frame units).
constexpr P kFace[] = {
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
    {56, -5, 33},     {57, 0, 34},      {58, 0, 28},      {65, 0, 56},      {66, -4, 54},
    {67, -10, 55},    {68, -20, 59},    {69, -25, 61},    {72, 0, 74},      {73, -10, 72},
    {74, -18, 67},    {77, 0, 62},      {78, -10, 63},    {79, -22, 61},    {81, 0, 67},
    {82, -9, 66},     {91, -20, -59},   {92, 0, -62},     {93, -24, -53},   {94, -12, -55},
    {95, 0, -56},     {96, 4, 0},       {98, -30, 30},    {99, -31, 33},    {100, -34, 38},
    {104, -42, 40},   {105, -40, 44},   {106, -38, 48},   {114, -20, 34},   {115, -25, 44},
    {116, -27, 55},   {120, -4, 36},    {121, -3, 45},    {122, 0, 48},     {127, -48, 15},
    {128, -50, 20},   {129, -49, 24},   {130, -50, 28},   {135, -45, 17},   {136, -44, 22},
    {137, -45, 26},   {147, -10, 83},   {148, 0, 81},     {149, -9, 85},    {150, 0, 87},
    {151, -35, 85},   {152, -30, 97},   {153, -15, 103},  {154, 0, 105},    {158, -40, 80},
    {159, -92, 118},  {160, -106, 126}, {161, -118, 132}, {162, -128, 138}, {163, -127, 145},
    {164, -100, 148}, {166, -74, -50},  {167, 0, -105},   {168, -77, -15},  {169, -76, 12},
    {170, -70, 40},   {171, -59, 66},   {172, -45, 85},   {173, -30, 97},   {174, -52, -93},
};
// Right-half points written as mirrors of left-half ones.
constexpr int kMirrors[][2] = {{61, 69}, {62, 68}, {63, 67}, {64, 66},   {70, 74},   {71, 73},
                               {75, 79}, {76, 78}, {80, 82}, {117, 114}, {118, 115}, {119, 116}};

// Indices 3, 4, 8, 9 and 14 to 17 are absent because MakeHairline fills them by mirroring entries
// of this table.
constexpr P kShortHair[] = {
    {0, -74, -50},  {1, -48, -76}, {2, 0, -80},    {5, -80, -90}, {6, -50, -120}, {7, 0, -126},
    {10, -79, -15}, {11, -82, 15}, {12, -70, -25}, {13, -76, 12}, {24, -84, 15},  {25, -86, 30},
    {26, -85, 45},  {27, -92, 15}, {28, -94, 32},  {29, -92, 48},
};
// Shares indices 24 to 29 with kShortHair, so it has to be applied after that table to replace
// those points; 40 to 42, 46 and 47 exist only here.
constexpr P kLongHair[] = {
    {24, -76, 12}, {25, -72, 60}, {26, -60, 122}, {27, -86, 12},  {28, -100, 62}, {29, -98, 124},
    {40, -74, 12}, {41, -80, 60}, {42, -82, 122}, {46, -40, 128}, {47, 0, 130},
};

FaceFeatures MakeFace(int n) {
  FaceFeatures face;
  for (const P& p : kFace) face.absolute[p.index] = {p.x, p.y};
  // Each source index must already hold its kFace value, so this runs after the table is copied.
  // Point 69 at (-25, 61) gives point 61 at (25, 61).
  for (const auto& m : kMirrors) {
    face.absolute[m[0]] = {-face.absolute[m[1]].x, face.absolute[m[1]].y};
  }
  // Variations: eyes up or down with their whole group, iris size, brows up or down, head
  // width, eye and brow styles.
  const double eyeShift = (n % 5 - 2) * 2.0;
  // The shift runs from -4 to 4 in steps of 2: n = 4 gives 4, n = 5 gives -4 and n = 7 gives 0.
  for (int i = 0; i <= 23; ++i) face.absolute[i].y += eyeShift;
  face.absolute[24].x = 6.0 + (n % 4);
  const double browShift = (n % 3 - 1) * 3.0;
  for (int i = 28; i <= 38; ++i) face.absolute[i].y += browShift;
  // The integer division keeps one width for three numbers in a row, while the brow shift changes
  // with each number, so the two combine in nine ways. For n = 7, 7 / 3 = 2 gives 1.06 and moves
  // point 168 from x = -77 to -81.62.
  const double widen = 1.0 + ((n / 3) % 3 - 1) * 0.06;
  for (int i : {166, 168, 169, 170, 171}) face.absolute[i].x *= widen;
  face.flags[0] = 1;
  face.flags[1] = 1;
  face.flags[3] = (n % 2 == 0) ? 5 : 4;
  face.flags[4] = 1;
  face.flags[17] = (n % 4 == 3) ? 2 : 1;
  face.flags[25] = 1;
  face.flags[39] = 1;
  face.flags[40] = 1;
  return face;
}

HaegiwaData MakeHairline(int n) {
  HaegiwaData h;
  for (const P& p : kShortHair) h.absolute[p.index] = {p.x, p.y};
  // True for n = 2, 5, 8 and so on up to 23. The flags set further down use the same condition, so
  // the long-hair points and their flags must change together.
  if (n % 3 == 2) {
    for (const P& p : kLongHair) h.absolute[p.index] = {p.x, p.y};
  }
  // Reads the source from h itself, so the source point has to be filled before the call. Point 10
  // at (-79, -15) gives point 14 at (79, -15).
  auto mirror = [&h](int to, int from) {
    h.absolute[to] = {-h.absolute[from].x, h.absolute[from].y};
  };
  mirror(3, 1);
  mirror(4, 0);
  mirror(8, 6);
  mirror(9, 5);
  for (int i = 0; i < 4; ++i) mirror(14 + i, 10 + i);
  h.flags[0] = 1;
  h.flags[10] = 1;
  if (n % 3 == 2) {
    h.flags[4] = 1;
    h.flags[14] = 1;
    h.flags[25] = 1;
    h.flags[30] = 1;
  }
  return h;
}

}  // namespace

// Stops at the first failure and leaves the files written so far in place; in ScratchWorkDir the
// destructor clears them away.
bool WriteFixtureData(const std::string& dir) {
  std::error_code ec;
  for (int n = 1; n <= 24; ++n) {
    const std::string folder = dir + "/facedata" + std::to_string(n);
    // Creates missing parents too, which is how dir itself comes into being; a folder that already
    // exists is not an error.
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    if (WriteFaceText((folder + "/face.txt").c_str(), MakeFace(n)) != TextWriteStatus::kOk ||
        WriteHaegiwaText((folder + "/haegiwa.txt").c_str(), MakeHairline(n)) !=
            TextWriteStatus::kOk) {
      return false;
    }
  }
  // No hair elements: every enable flag 0.
  const KamiyousoData kamiyouso;
  return WriteKamiyousoText((dir + "/facedata1/kamiyouso.txt").c_str(), kamiyouso) ==
         TextWriteStatus::kOk;
}

ScratchWorkDir::ScratchWorkDir(bool withOutput) {
  std::error_code ec;
  previous_ = std::filesystem::current_path(ec).string();
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "mimic-app-XXXXXX").string();
  // mkdtemp overwrites the X characters in place, so it needs the string's writable buffer. On
  // failure path_ stays empty and the destructor removes nothing.
  if (mkdtemp(pattern.data()) == nullptr) return;
  // Set before the fixture is written, so a half-written tree is still removed when
  // WriteFixtureData fails and ok_ stays false.
  path_ = pattern;
  if (!WriteFixtureData(path_ + "/Data")) return;
  if (withOutput) std::filesystem::create_directory(path_ + "/Output", ec);
  std::filesystem::current_path(path_, ec);
  ok_ = !ec;
}

ScratchWorkDir::~ScratchWorkDir() {
  std::error_code ec;
  // Leaves the scratch directory before deleting it, so the process is not left with a removed
  // current directory.
  if (!previous_.empty()) std::filesystem::current_path(previous_, ec);
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}
