// A photo decoded into a bounded working picture: JPEG or PNG, turned upright as its EXIF
// orientation says, shrunk while decoding when it is large.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Photos above this many pixels are refused from their header, before decoding: a 40-megapixel
// camera picture is accepted; a 50-megapixel one, or a small file that claims a huge picture,
// is not.
inline constexpr long long kMaxPhotoPixels = 40'000'000;
// The working picture holds at most this many pixels (3 bytes each): larger photos are shrunk
// by a whole factor while their rows are decoded, so a 2-megapixel photo is used as it is.
inline constexpr long long kMaxWorkingPixels = 4'200'000;
// The JPEG decoder's own memory (a progressive JPEG keeps all its coefficients: about 3 bytes
// a pixel at 4:2:0 sampling, 120 MB at the pixel cap).
inline constexpr long kMaxJpegDecoderBytes = 160L << 20;

struct PhotoImage {
  int width = 0;  // the working picture, upright
  int height = 0;
  std::vector<unsigned char> rgb;  // width * height * 3, row by row
  double scale = 1;                // photo pixels per working pixel
  int photoWidth = 0;              // the photo as a viewer shows it (after orientation)
  int photoHeight = 0;
  int orientation = 1;  // the EXIF orientation it had (1..8; 1 when none)
};

struct PhotoDecode {
  bool ok = false;
  std::string message;  // why not, for a person ("the JPEG picture is damaged (it ends early)")
  PhotoImage image;
};

PhotoDecode DecodePhoto(const unsigned char* data, std::size_t size,
                        long long maxPixels = kMaxPhotoPixels);

// The orientation tag (0x0112) of EXIF data that starts with the TIFF header; 1 when there is
// none or the data is damaged.
int ExifOrientation(const unsigned char* tiff, std::size_t size);

// The picture as a viewer shows it: pixels of a picture stored with `orientation` moved upright.
void OrientUpright(PhotoImage& image, int orientation);
