// dlib's face detector and shape predictor. dlib reports failures by exceptions; they are all
// caught here and turned into messages, so nothing above this file sees one.
#include "FaceLandmarks.h"

#include <dlib/image_processing.h>
#include <dlib/image_processing/frontal_face_detector.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

// The detector looks at a copy of at most this many pixels: it finds faces of about 80 pixels
// and more, which in a copy this size are faces wider than a twelfth of a 4:3 photo; the
// landmarks are then placed on the full working picture.
constexpr long long kDetectionPixels = 1'000'000;
// The detector's confidence of a face that is surely one.
constexpr double kSureDetection = 0.3;

}  // namespace

struct FaceFinder::Model {
  dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
  dlib::shape_predictor predictor;
};

std::string LandmarkModelPath() {
  if (const char* path = std::getenv("MIMIC_LANDMARK_MODEL"); path != nullptr && *path != '\0') {
    return path;
  }
  return "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";
}

double FaceTurn(const FoundFace& f) {
  const double left = f.points[0].x, right = f.points[16].x;
  const double width = right - left;
  if (!(width > 0)) return 1;
  return (f.points[30].x - (left + right) / 2) / width;
}

std::string CheckFoundFace(const FoundFace& face) {
  if (face.workingWidth < kMinFaceWidth) {
    return "the face is too small in the photo (" + std::to_string(std::lround(face.workingWidth)) +
           " pixels wide; at least " + std::to_string(static_cast<int>(kMinFaceWidth)) +
           " needed): use a closer or larger photo";
  }
  if (std::fabs(FaceTurn(face)) > kMaxTurn) {
    return "the face is turned too far from the camera: use a photo taken from the front";
  }
  return "";
}

FaceFinder::FaceFinder(std::unique_ptr<Model> model) : model_(std::move(model)) {}
FaceFinder::~FaceFinder() = default;

std::unique_ptr<FaceFinder> FaceFinder::Load(const std::string& path, std::string* message) {
  try {
    auto model = std::make_unique<Model>();
    dlib::deserialize(path) >> model->predictor;
    if (model->predictor.num_parts() != kLandmarkCount) {
      if (message) *message = "the landmark model '" + path + "' does not give 68 points";
      return nullptr;
    }
    return std::unique_ptr<FaceFinder>(new FaceFinder(std::move(model)));
  } catch (const std::exception& e) {
    if (message) {
      *message = "cannot load the landmark model '" + path + "' (" + e.what() +
                 "); it comes with Debian's libdlib-data package";
    }
  } catch (...) {
    if (message) *message = "cannot load the landmark model '" + path + "'";
  }
  return nullptr;
}

FaceSearch FaceFinder::Find(const PhotoImage& image) const {
  FaceSearch search;
  try {
    dlib::array2d<unsigned char> gray(image.height, image.width);
    for (int y = 0; y < image.height; ++y) {
      const unsigned char* row = &image.rgb[static_cast<std::size_t>(y) * image.width * 3];
      for (int x = 0; x < image.width; ++x) {
        // Rec. 601 luma in whole numbers, as dlib's own conversion.
        gray[y][x] = static_cast<unsigned char>(
            (row[x * 3] * 299 + row[x * 3 + 1] * 587 + row[x * 3 + 2] * 114 + 500) / 1000);
      }
    }
    int shrink = 1;
    while (static_cast<long long>(image.width / shrink) * (image.height / shrink) >
           kDetectionPixels) {
      ++shrink;
    }
    // Detections with their confidence, in working-picture pixels.
    std::vector<dlib::rect_detection> found;
    auto detect = [&](const dlib::array2d<unsigned char>& img, double sx, double sy) {
      std::vector<dlib::rect_detection> d;
      model_->detector(img, d, 0.0);
      for (dlib::rect_detection& r : d) {
        r.rect =
            dlib::rectangle(std::lround(r.rect.left() * sx), std::lround(r.rect.top() * sy),
                            std::lround(r.rect.right() * sx), std::lround(r.rect.bottom() * sy));
        found.push_back(r);
      }
    };
    if (shrink == 1) {
      detect(gray, 1, 1);
      // Small photos are searched once more at twice the size: faces down to about 40 pixels.
      if (found.empty()) {
        dlib::array2d<unsigned char> up;
        dlib::pyramid_up(gray, up, dlib::pyramid_down<2>());
        detect(up, 0.5, 0.5);
      }
    } else {
      dlib::array2d<unsigned char> small(image.height / shrink, image.width / shrink);
      dlib::resize_image(gray, small);
      detect(small, static_cast<double>(image.width) / small.nc(),
             static_cast<double>(image.height) / small.nr());
    }
    // Weak detections beside a sure one are patterns in clothes or the background (the
    // astronaut's suit scores 0.07 where her face scores 1.3-1.5); alone, a weak one is kept.
    double best = 0;
    for (const dlib::rect_detection& r : found) best = std::max(best, r.detection_confidence);
    std::vector<dlib::rectangle> boxes;
    for (const dlib::rect_detection& r : found) {
      if (r.detection_confidence >= kSureDetection || best < kSureDetection)
        boxes.push_back(r.rect);
    }
    for (const dlib::rectangle& box : boxes) {
      const dlib::full_object_detection shape = model_->predictor(gray, box);
      FoundFace face;
      const double s = image.scale;
      face.left = box.left() * s;
      face.top = box.top() * s;
      face.right = (box.right() + 1) * s;
      face.bottom = (box.bottom() + 1) * s;
      face.workingWidth = static_cast<double>(box.width());
      for (int k = 0; k < kLandmarkCount; ++k) {
        // Pixel centres: a working pixel covers `s` photo pixels.
        face.points[k] =
            Point{(shape.part(k).x() + 0.5) * s - 0.5, (shape.part(k).y() + 0.5) * s - 0.5};
      }
      search.faces.push_back(face);
    }
  } catch (const std::exception& e) {
    search.faces.clear();
    search.message = std::string("the face search failed (") + e.what() + ")";
    return search;
  } catch (...) {
    search.faces.clear();
    search.message = "the face search failed";
    return search;
  }
  std::stable_sort(
      search.faces.begin(), search.faces.end(), [](const FoundFace& a, const FoundFace& b) {
        return (a.right - a.left) * (a.bottom - a.top) > (b.right - b.left) * (b.bottom - b.top);
      });
  if (search.faces.empty()) {
    search.message =
        "no face found in the photo (the face must look towards the camera and be at least "
        "about 40 pixels wide)";
  }
  return search;
}
