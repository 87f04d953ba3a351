// The photo path with dlib's model: the committed photo end to end, several faces, none, a tiny
// one, and a run started from it that breeds, locks, exaggerates and is saved and opened again.
// The model is loaded once for every case (it takes half a second).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FaceDataReader.h"
#include "FaceRenderer.h"
#include "FitAccuracy.h"
#include "PhotoStart.h"
#include "PhotoTestSupport.h"
#include "PhotoVariants.h"
#include "RunFile.h"
#include "RunState.h"
#include "ScriptedRun.h"

namespace {

constexpr const char* kPhoto = MIMIC_TEST_DATA "/photo/astronaut.png";

class PhotoModelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string message;
    finder_ = FaceFinder::Load(LandmarkModelPath(), &message).release();
    ASSERT_NE(finder_, nullptr) << message;
    PhotoDecode d = LoadPhoto(kPhoto);
    ASSERT_TRUE(d.ok) << d.message;
    photo_ = new PhotoImage(std::move(d.image));
  }
  static void TearDownTestSuite() {
    delete finder_;
    delete photo_;
  }
  static FaceFinder* finder_;
  static PhotoImage* photo_;
};
FaceFinder* PhotoModelTest::finder_ = nullptr;
PhotoImage* PhotoModelTest::photo_ = nullptr;

TEST_F(PhotoModelTest, FindsTheAstronautsLandmarks) {
  const FaceSearch search = finder_->Find(*photo_);
  ASSERT_EQ(search.faces.size(), 1u) << search.message;
  FoundFace fixture;
  ASSERT_TRUE(ReadFixtureLandmarks(fixture));
  for (int k = 0; k < kLandmarkCount; ++k) {
    EXPECT_NEAR(search.faces[0].points[k].x, fixture.points[k].x, 1.0) << k;
    EXPECT_NEAR(search.faces[0].points[k].y, fixture.points[k].y, 1.0) << k;
  }
  EXPECT_EQ(CheckFoundFace(search.faces[0]), "");
  // Skin and hair from the photo: a warm skin tone, and hair darker than it.
  const PhotoFit fit = FitFace(search.faces[0], photo_);
  ASSERT_TRUE(fit.colorsSampled);
  EXPECT_GT(RedOf(fit.skin), GreenOf(fit.skin));
  EXPECT_GT(GreenOf(fit.skin), BlueOf(fit.skin));
  EXPECT_GT(RedOf(fit.skin), 150);
  EXPECT_LT(RedOf(fit.hair) + GreenOf(fit.hair) + BlueOf(fit.hair),
            RedOf(fit.skin) + GreenOf(fit.skin) + BlueOf(fit.skin));
}

TEST_F(PhotoModelTest, FitsTheAlteredPhotosAlike) {
  auto usual = std::make_unique<StartFaces>();
  ASSERT_FALSE(ReadStartFaces(*usual, MIMIC_SOURCE_DIR "/Data"));
  const PhotoImage variants[] = {MirroredPhoto(*photo_), TurnedPhoto(*photo_, 10),
                                 ScaledPhoto(*photo_, 0.5), DarkenedPhoto(*photo_, 0.35)};
  for (const PhotoImage& image : variants) {
    const FaceSearch search = finder_->Find(image);
    // One face: the weak "faces" the detector sees in her suit in some of them are left out.
    ASSERT_EQ(search.faces.size(), 1u) << search.message;
    EXPECT_EQ(CheckFoundFace(search.faces[0]), "");
    const PhotoFit fit = FitFace(search.faces[0], &image);
    auto faces = std::make_unique<StartFaces>();
    PhotoStartFaces(fit.face, *usual, *faces);
    std::vector<Individual> records(kPopulationSize);
    ASSERT_FALSE(BuildStartPopulation(*faces, records.data()));
    EXPECT_LT(MeasureFit(records[0], search.faces[0].points).mean, 0.05) << image.width;
  }
}

TEST_F(PhotoModelTest, SeveralFacesComeLargestFirstAndNoneOrTinyOnesAreSaid) {
  // The astronaut at full size on the right and at two thirds beside her on the left.
  const PhotoImage small = ScaledPhoto(*photo_, 2.0 / 3);
  PhotoImage two;
  two.width = photo_->width + small.width;
  two.height = photo_->height;
  two.photoWidth = two.width;
  two.photoHeight = two.height;
  two.rgb.assign(static_cast<std::size_t>(two.width) * two.height * 3, 200);
  for (int y = 0; y < two.height; ++y) {
    if (y < small.height) {
      std::copy_n(&small.rgb[static_cast<std::size_t>(y) * small.width * 3], small.width * 3,
                  &two.rgb[static_cast<std::size_t>(y) * two.width * 3]);
    }
    std::copy_n(&photo_->rgb[static_cast<std::size_t>(y) * photo_->width * 3], photo_->width * 3,
                &two.rgb[(static_cast<std::size_t>(y) * two.width + small.width) * 3]);
  }
  const FaceSearch search = finder_->Find(two);
  ASSERT_EQ(search.faces.size(), 2u);
  EXPECT_GT(search.faces[0].left, small.width);  // the larger one, on the right
  EXPECT_LT(search.faces[1].right, small.width);

  PhotoImage blank = *photo_;
  std::fill(blank.rgb.begin(), blank.rgb.end(), 128);
  EXPECT_TRUE(finder_->Find(blank).faces.empty());
  EXPECT_NE(finder_->Find(blank).message.find("no face found"), std::string::npos);
  // An eighth of the size: a face of 11 pixels is not found, and the message says how large
  // a face must be.
  const FaceSearch tiny = finder_->Find(ScaledPhoto(*photo_, 0.125));
  EXPECT_TRUE(tiny.faces.empty());
  EXPECT_NE(tiny.message.find("40 pixels"), std::string::npos);
}

TEST_F(PhotoModelTest, ARunFromThePhotoBreedsLocksExaggeratesAndKeepsOnlyThePhotosName) {
  PhotoFaces faces = FindPhotoFaces(kPhoto, *finder_);
  ASSERT_TRUE(faces.ok) << faces.message;
  const PhotoStart start = FitPhotoFace(faces, 0, kPhoto);
  ASSERT_TRUE(start.ok) << start.message;
  EXPECT_FALSE(FitPhotoFace(faces, 1, kPhoto).ok);  // there is one face only

  auto usual = std::make_unique<StartFaces>();
  ASSERT_FALSE(ReadStartFaces(*usual, MIMIC_SOURCE_DIR "/Data"));
  auto mine = std::make_unique<StartFaces>();
  PhotoStartFaces(start.fit.face, *usual, *mine);
  auto run = std::make_unique<RunState>(*mine, []() -> std::int32_t { return 0; });
  ASSERT_FALSE(run->LoadError());
  run->photoName = "astronaut.png";
  // Every face of generation 0 is the fitted one; the hair is the starting faces'.
  for (int p = 1; p < kPageSize; ++p) {
    for (int k = 0; k < kFacePointCount; ++k) {
      EXPECT_EQ(run->archive.At(0, p).face.relative[k].x, run->archive.At(0, 0).face.relative[k].x);
    }
  }
  EXPECT_NE(run->archive.At(0, 0).hair.haegiwa.flags[3] * 100 +
                run->archive.At(0, 0).hair.haegiwa.flags[25],
            run->archive.At(0, 9).hair.haegiwa.flags[3] * 100 +
                run->archive.At(0, 9).hair.haegiwa.flags[25]);
  // At 100 % the caricature is the fitted face itself.
  Individual shown;
  run->Exaggerated(run->archive.At(0, 3), shown);
  for (int k = 0; k < kFacePointCount; ++k) {
    EXPECT_EQ(shown.face.relative[k].x, run->archive.At(0, 3).face.relative[k].x);
  }
  run->locks.Lock(FaceRegion::kEyes, {0, 0});
  NullSurface screen;
  PaintScriptGrid(*run, screen);
  const RecordAddress marks[] = {{0, 2}, {0, 5}};
  ASSERT_TRUE(EnterMarks(
      *run, marks, 2, screen, [](const Message&) {}, [](const Message&) {}));
  EXPECT_EQ(run->Newest(), 1);

  TempDir dir;
  const std::string file = dir / "run.mimic";
  ASSERT_TRUE(SaveRunFile(*run, file.c_str(), nullptr));
  const std::string text = ReadFileBytes(file);
  EXPECT_NE(text.find("\"photo\":\"astronaut.png\""), std::string::npos);
  EXPECT_LT(text.size(), 200000u);  // the faces and steps, no pixels
  OpenedRun opened =
      OpenRunFile(file.c_str(), MIMIC_SOURCE_DIR "/Data", []() -> std::int32_t { return 0; });
  ASSERT_NE(opened.run, nullptr) << static_cast<int>(opened.message.Id());
  EXPECT_EQ(opened.run->photoName, "astronaut.png");
  for (int p = 0; p < kPopulationSize; ++p) {
    for (int k = 0; k < kFacePointCount; ++k) {
      ASSERT_EQ(opened.run->archive.At(1, p).face.relative[k].x,
                run->archive.At(1, p).face.relative[k].x);
    }
  }
}

}  // namespace
