// mimic-cli's photo commands as a separate process: landmarks, fit into files the loader reads
// as a starting face, --photo runs that dump and save, and refusals before the model loads.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FaceDataReader.h"
#include "TestFiles.h"

namespace {

// The status stays -1 unless the command ended by exiting, so a crash of the shell can't be taken
// for one of the expected exit codes.
struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// Puts an argument in single quotes so that the shell passes it on unchanged. A quote inside has
// to close the string, add an escaped quote and open it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class PhotoCli : public ::testing::Test {
 protected:
  // Runs the command line tool through the shell and waits for it to end. Both output files are
  // overwritten by the next call, so their contents are copied into the result before returning.
  Result Run(const std::vector<std::string>& args) {
    std::string command = Quoted(MIMIC_CLI) + " -C " + Quoted(MIMIC_SOURCE_DIR);
    for (const std::string& a : args) command += " " + Quoted(a);
    command += " >" + Quoted(scratch_ / "out") + " 2>" + Quoted(scratch_ / "err");
    const int raw = std::system(command.c_str());
    Result r;
    // system() returns a wait status, not the exit code, which has to be unpacked first. Exit
    // codes keep only eight bits, so the largest one a case can expect is 255.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFileBytes(scratch_ / "out");
    r.err = ReadFileBytes(scratch_ / "err");
    return r;
  }
  TempDir scratch_;
  const std::string photo_ = "tests/data/photo/astronaut.png";
};

TEST_F(PhotoCli, LandmarksPrintsTheFaceAndItsPoints) {
  const Result r = Run({"landmarks", photo_});
  ASSERT_EQ(r.status, 0) << r.err;
  // Compared byte for byte, so a change in the wording, order or number format of the output fails
  // here as well as a moved point.
  EXPECT_EQ(r.out, ReadFileBytes(MIMIC_TEST_DATA "/photo/astronaut-landmarks.txt"));
}

TEST_F(PhotoCli, FitWritesAStartingFaceTheLoaderReads) {
  const std::string dir = scratch_ / "fitted";
  const Result r = Run({"fit", photo_, dir});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("skin #"), std::string::npos);
  EXPECT_NE(r.out.find("note: estimated: the head top"), std::string::npos);
  FaceFeatures face;
  HaegiwaData hair;
  KamiyousoData elements;
  EXPECT_FALSE(ReadFaceFile((dir + "/face.txt").c_str(), face));
  EXPECT_FALSE(ReadHaegiwaFile((dir + "/haegiwa.txt").c_str(), hair));
  EXPECT_FALSE(ReadKamiyousoFile((dir + "/kamiyouso.txt").c_str(), elements));
  // In the frame the loader normalises to: head top and chin where loading leaves them.
  EXPECT_EQ(face.absolute[167].y, -105);
  // y grows downwards, so the chin is the positive end and the face is 210 units high.
  EXPECT_EQ(face.absolute[154].y, 105);
}

TEST_F(PhotoCli, APhotoRunIsSavedWithThePhotosNameAndBreeds) {
  const std::string file = scratch_ / "run.mimic";
  Result r = Run({"--photo", photo_, "--select", "0:1,0:4", "save", file});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ReadFileBytes(file).find("\"photo\":\"astronaut.png\""), std::string::npos);
  // Opened again without the photo, the run is the same.
  const Result fresh = Run({"--photo", photo_, "--select", "0:1,0:4", "dump", "1"});
  // Only the saved file is passed here. Equal dumps of generation 1 therefore show that the file
  // alone holds what is needed to breed the same faces.
  const Result opened = Run({"--run", file, "dump", "1"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(fresh.out, opened.out);
}

TEST_F(PhotoCli, RefusalsSayWhy) {
  // The name ends in .png but the content is text, so the refusal expected below has to come from
  // the bytes.
  WriteFileBytes(scratch_ / "notes.png", "not a picture");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  // Contradictory or misplaced options end with status 2. An unreadable picture, a missing file or
  // a face number the photo doesn't have ends with 255.
  const Case cases[] = {
      {{"--photo", photo_, "--run", "x.mimic", "dump", "0"}, 2, "--photo: starts a fresh run"},
      {{"--face", "0", "landmarks", photo_}, 2, "--face needs a face number"},
      {{"--face", "2", "dump", "0"}, 2, "--face: only with --photo"},
      {{"--photo-colors", "dump", "0"}, 2, "--photo-colors: needs --photo"},
      {{"--select", "0:1", "fit", photo_, "x"}, 2, "fit: reads a photo; no --select"},
      {{"landmarks", scratch_ / "notes.png"}, 255, "it is not a JPEG or PNG picture"},
      {{"--photo", scratch_ / "missing.jpg", "dump", "0"}, 255, "cannot open"},
      {{"--face", "2", "fit", photo_, scratch_ / "f"},
       255,
       "there is no face 2 (the photo shows 1)"},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
