// Picture files written from a pixel buffer: uncompressed 24-bit BMP, PNG (8-bit RGB) and
// baseline JPEG.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>

// A picture in memory: pixels 0xFFRRGGBB, row y at pixels + y * stride.
struct PictureView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
};

// Resolution written into both formats: 100 pixels per inch, as the pictures always had.
inline constexpr int kPixelsPerMeter = 3937;

// True when there is a picture and a path to write it to.
// An empty picture (no pixels) is not written; errno EDOM tells it apart from a failed write.
inline bool PictureUsable(const PictureView& picture, const char* path) {
  const bool usable =
      path != nullptr && picture.pixels != nullptr && picture.width > 0 && picture.height > 0;
  if (!usable) errno = EDOM;
  return usable;
}

// True when the path ends in ".png", in any case.
bool HasPngExtension(const char* path);
// Each writes the whole file or reports false (no folder, full disk, empty picture, a target
// that is not a file), errno holding the reason; a failed write leaves the target as it was
// (see AtomicFile).
bool WriteBmp24(const PictureView& picture, const char* path);
bool WritePng(const PictureView& picture, const char* path);  // in PngFile.cpp
// The JPEG quality of the exported faces: high enough that lines keep their colour.
inline constexpr int kJpegQuality = 95;
// quality 1..100 (libjpeg's scale), libjpeg's default 4:2:0 chroma. In JpegFile.cpp.
bool WriteJpeg(const PictureView& picture, const char* path, int quality = kJpegQuality);
