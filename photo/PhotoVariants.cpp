// Bilinear resampling over the RGB working picture.
#include "PhotoVariants.h"

#include <cmath>

namespace {

// A mid-grey canvas: pixels the callers do not overwrite stay 128. Scale and orientation keep
// their defaults, so the copy counts as a photo of its own size.
PhotoImage Blank(int w, int h) {
  PhotoImage out;
  out.width = w;
  out.height = h;
  out.photoWidth = w;
  out.photoHeight = h;
  out.rgb.assign(static_cast<std::size_t>(w) * h * 3, 128);
  return out;
}

// The colour at (x, y) in pixel-centre coordinates; false outside the picture.
bool Sample(const PhotoImage& im, double x, double y, unsigned char* px) {
  // When it returns false, px is untouched, so the caller's grey stays.
  if (x < 0 || y < 0 || x > im.width - 1 || y > im.height - 1) return false;
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  // On the last column or row the neighbour is the pixel itself, which keeps the read inside; its
  // weight is 0 there anyway.
  const int x1 = x0 + 1 < im.width ? x0 + 1 : x0, y1 = y0 + 1 < im.height ? y0 + 1 : y0;
  const double fx = x - x0, fy = y - y0;
  for (int c = 0; c < 3; ++c) {
    auto at = [&](int xx, int yy) {
      return static_cast<double>(im.rgb[(static_cast<std::size_t>(yy) * im.width + xx) * 3 + c]);
    };
    const double v = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                     (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
    // A weighted mean of bytes, so it stays within 0..255.
    px[c] = static_cast<unsigned char>(std::lround(v));
  }
  return true;
}

}  // namespace

PhotoImage MirroredPhoto(const PhotoImage& image) {
  PhotoImage out = Blank(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        out.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3 + c] =
            image.rgb[(static_cast<std::size_t>(y) * image.width + (image.width - 1 - x)) * 3 + c];
      }
    }
  }
  return out;
}

PhotoImage TurnedPhoto(const PhotoImage& image, double degrees) {
  PhotoImage out = Blank(image.width, image.height);
  const double a = degrees * std::acos(-1.0) / 180, c = std::cos(a), s = std::sin(a);
  // The centre in pixel-centre coordinates: 2 for a width of 5, the middle of columns 0 to 4.
  const double cx = (image.width - 1) / 2.0, cy = (image.height - 1) / 2.0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The source of an output pixel: turned back.
      const double dx = x - cx, dy = y - cy;
      // At 90 degrees c is about 0 and s is 1, so the pixel one to the right of the centre reads
      // the one just above it: the top moves to the right, clockwise.
      Sample(image, cx + c * dx + s * dy, cy - s * dx + c * dy,
             &out.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3]);
    }
  }
  return out;
}

PhotoImage ScaledPhoto(const PhotoImage& image, double factor) {
  const int w = static_cast<int>(std::lround(image.width * factor));
  const int h = static_cast<int>(std::lround(image.height * factor));
  PhotoImage out = Blank(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A box of the source for shrinking (the mean of its bilinear samples), a point else.
      const int n = factor < 1 ? static_cast<int>(std::ceil(1 / factor)) : 1;
      double sum[3] = {0, 0, 0};
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          unsigned char px[3] = {128, 128, 128};
          // Maps evenly spaced points of the output pixel back to the source; the halves convert
          // between pixel edges and centres. At factor 0.5 n is 2, and x = 0 samples source
          // columns 0 and 1 exactly.
          Sample(image, (x + (i + 0.5) / n) / factor - 0.5, (y + (j + 0.5) / n) / factor - 0.5, px);
          for (int c = 0; c < 3; ++c) sum[c] += px[c];
        }
      }
      for (int c = 0; c < 3; ++c) {
        out.rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
            static_cast<unsigned char>(std::lround(sum[c] / (n * n)));
      }
    }
  }
  return out;
}

PhotoImage DarkenedPhoto(const PhotoImage& image, double factor) {
  PhotoImage out = image;
  // Needs a factor of at most 1, as a larger one could pass 255 and no longer fit the byte. At 0.5
  // a value of 200 becomes 100.
  for (unsigned char& v : out.rgb) v = static_cast<unsigned char>(std::lround(v * factor));
  return out;
}
