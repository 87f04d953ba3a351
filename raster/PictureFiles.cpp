// BMP and PNG writers of the raster pictures.
#include "PictureFiles.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "AtomicFile.h"

namespace {

// Writes a picture of 32-bit pixels, red in bits 16 to 23, green in 8 to 15, blue in 0 to 7, as a
// 24-bit BMP or PNG. Both writers first check their arguments with Usable, then convert one row at
// a time into a small buffer that goes to the AtomicFile's stream. Only a successful Commit makes
// them return true, so it comes after the last byte.
void PutLe16(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void PutLe32(unsigned char* p, std::uint32_t v) {
  PutLe16(p, v);
  PutLe16(p + 2, v >> 16);
}

bool Usable(const PictureView& picture, const char* path) {
  return path != nullptr && picture.pixels != nullptr && picture.width > 0 && picture.height > 0;
}

}  // namespace

bool HasPngExtension(const char* path) {
  if (path == nullptr) return false;
  const std::size_t n = std::strlen(path);
  if (n < 4) return false;
  // The length check above keeps this pointer inside the string; a path of just ".png" passes.
  // Only ASCII capitals are folded, so the locale plays no part.
  const char* e = path + n - 4;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return e[0] == '.' && lower(e[1]) == 'p' && lower(e[2]) == 'n' && lower(e[3]) == 'g';
}

bool WriteBmp24(const PictureView& picture, const char* path) {
  if (!Usable(picture, path)) return false;
  // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, and (15 + 3) &
  // ~3 makes 16.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(picture.height);
  // BITMAPFILEHEADER (14 bytes) and BITMAPINFOHEADER (40 bytes); rows bottom-up, B G R.
  unsigned char header[54] = {'B', 'M'};
  // Header bytes not set here stay zero from the initialiser, which for the compression field
  // means uncompressed.
  PutLe32(header + 2, 54 + imageBytes);
  PutLe32(header + 10, 54);
  PutLe32(header + 14, 40);
  PutLe32(header + 18, static_cast<std::uint32_t>(picture.width));
  // A positive height declares the rows bottom-up, which is why the loop below starts at the last
  // row.
  PutLe32(header + 22, static_cast<std::uint32_t>(picture.height));
  PutLe16(header + 26, 1);
  PutLe16(header + 28, 24);
  PutLe32(header + 34, imageBytes);
  PutLe32(header + 38, kPixelsPerMeter);
  PutLe32(header + 42, kPixelsPerMeter);
  AtomicFile file(path);
  if (!file.IsOpen()) return false;
  std::fwrite(header, 1, sizeof header, file.Stream());
  std::unique_ptr<unsigned char[]> row(new unsigned char[rowBytes]());
  for (int y = picture.height - 1; y >= 0; --y) {
    // The stride counts pixels, not bytes, since it is added to a 32-bit pointer.
    const std::uint32_t* p = picture.pixels + picture.stride * y;
    for (int x = 0; x < picture.width; ++x) {
      row[3 * x] = static_cast<unsigned char>(p[x]);
      row[3 * x + 1] = static_cast<unsigned char>(p[x] >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(p[x] >> 16);
    }
    // The padding bytes were zeroed at allocation and are never overwritten. A short write only
    // ends the loop; Commit then reports the stream's error.
    if (std::fwrite(row.get(), 1, rowBytes, file.Stream()) != rowBytes) break;
  }
  return file.Commit();
}

bool WritePng(const PictureView& picture, const char* path) {
  if (!Usable(picture, path)) return false;
  AtomicFile file(path);
  if (!file.IsOpen()) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    // Also reached with png null, which libpng accepts here.
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::unique_ptr<unsigned char[]> row(new unsigned char[3 * picture.width]);
  // libpng reports a write failure by jumping back here; nothing with a destructor is made
  // between this point and the jumps.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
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
