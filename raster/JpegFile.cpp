// The JPEG writer of the raster pictures (libjpeg), apart from the BMP writer so a build without
// libjpeg (the browser edition) can leave it out.
// jpeglib.h needs FILE and size_t declared first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <memory>

#include "AtomicFile.h"
#include "PictureFiles.h"

namespace {

// libjpeg's error manager with the place to jump back to: its default ends the process.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr c) {
  std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->jump, 1);
}

void StayQuiet(j_common_ptr) {}

}  // namespace

bool WriteJpeg(const PictureView& picture, const char* path, int quality) {
  if (!PictureUsable(picture, path)) return false;
  AtomicFile file(path);
  if (!file.IsOpen()) return false;
  std::unique_ptr<unsigned char[]> row(new unsigned char[3 * picture.width]);
  jpeg_compress_struct jpeg;
  JpegErrors errors;
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpBack;
  errors.manager.output_message = StayQuiet;
  // A failed write (full disk) jumps back here; nothing with a destructor is made between this
  // point and the jumps.
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&jpeg);
    return false;
  }
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, file.Stream());
  jpeg.image_width = static_cast<JDIMENSION>(picture.width);
  jpeg.image_height = static_cast<JDIMENSION>(picture.height);
  jpeg.input_components = 3;
  jpeg.in_color_space = JCS_RGB;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
  jpeg.density_unit = 1;  // dots per inch, as the other formats' 100 pixels per inch
  jpeg.X_density = 100;
  jpeg.Y_density = 100;
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* p = picture.pixels + picture.stride * y;
    for (int x = 0; x < picture.width; ++x) {
      row[3 * x] = static_cast<unsigned char>(p[x] >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(p[x] >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(p[x]);
    }
    JSAMPROW rows[1] = {row.get()};
    jpeg_write_scanlines(&jpeg, rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  return file.Commit();
}
