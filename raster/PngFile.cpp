// The PNG writer of the raster pictures (libpng), apart from the BMP writer so a build without
// libpng (the browser edition) can leave it out.
#include <png.h>

#include <cerrno>
#include <memory>

#include "AtomicFile.h"
#include "PictureFiles.h"

namespace {

// libpng's own handlers print to stderr ("libpng error: Write Error"); the caller says what
// failed, with the reason, in its own words.
[[noreturn]] void JumpBack(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void StayQuiet(png_structp, png_const_charp) {}

}  // namespace

bool WritePng(const PictureView& picture, const char* path) {
  if (!PictureUsable(picture, path)) return false;
  AtomicFile file(path);
  if (!file.IsOpen()) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, StayQuiet);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::unique_ptr<unsigned char[]> row(new unsigned char[3 * picture.width]);
  // libpng reports a write failure by jumping back here; nothing with a destructor is made
  // between this point and the jumps.
  if (setjmp(png_jmpbuf(png)) != 0) {
    const int error = errno != 0 ? errno : EIO;  // a failed write's reason
    png_destroy_write_struct(&png, &info);
    errno = error;
    return false;
  }
  png_init_io(png, file.Stream());
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_set_pHYs(png, info, kPixelsPerMeter, kPixelsPerMeter, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* p = picture.pixels + picture.stride * y;
    for (int x = 0; x < picture.width; ++x) {
      row[3 * x] = static_cast<unsigned char>(p[x] >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(p[x] >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(p[x]);
    }
    png_write_row(png, row.get());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file.Commit();
}
