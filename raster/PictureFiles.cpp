// The BMP writer of the raster pictures and the file-name test shared with the PNG writer.
#include "PictureFiles.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "AtomicFile.h"

namespace {

// Writes byte by byte, so the result is little-endian whatever the host's byte order. Bits above
// the low 16 are dropped, which PutLe32 relies on for its lower half.
void PutLe16(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void PutLe32(unsigned char* p, std::uint32_t v) {
  PutLe16(p, v);
  PutLe16(p + 2, v >> 16);
}

}  // namespace

bool HasPngExtension(const char* path) {
  if (path == nullptr) return false;
  const std::size_t n = std::strlen(path);
  // Keeps path + n - 4 from pointing before the string; a path of just ".png" still passes.
  if (n < 4) return false;
  const char* e = path + n - 4;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return e[0] == '.' && lower(e[1]) == 'p' && lower(e[2]) == 'n' && lower(e[3]) == 'g';
}

bool WriteBmp24(const PictureView& picture, const char* path) {
  if (!PictureUsable(picture, path)) return false;
  // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16, width 4
  // needs 12 and takes 12.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(picture.height);
  // BITMAPFILEHEADER (14 bytes) and BITMAPINFOHEADER (40 bytes); rows bottom-up, B G R.
  unsigned char header[54] = {'B', 'M'};
  // Fields not set here stay 0 from the initializer, among them the compression field, where 0
  // means uncompressed.
  PutLe32(header + 2, 54 + imageBytes);
  PutLe32(header + 10, 54);
  PutLe32(header + 14, 40);
  PutLe32(header + 18, static_cast<std::uint32_t>(picture.width));
  // A positive height declares the rows bottom-up, so the loop below must start from the last row.
  PutLe32(header + 22, static_cast<std::uint32_t>(picture.height));
  PutLe16(header + 26, 1);
  PutLe16(header + 28, 24);
  PutLe32(header + 34, imageBytes);
  PutLe32(header + 38, kPixelsPerMeter);
  PutLe32(header + 42, kPixelsPerMeter);
  AtomicFile file(path);
  if (!file.IsOpen()) return false;
  std::fwrite(header, 1, sizeof header, file.Stream());
  // The trailing () zeroes the buffer; the pixel loop never touches the padding bytes, so they go
  // out as 0.
  std::unique_ptr<unsigned char[]> row(new unsigned char[rowBytes]());
  for (int y = picture.height - 1; y >= 0; --y) {
    const std::uint32_t* p = picture.pixels + picture.stride * y;
    for (int x = 0; x < picture.width; ++x) {
      row[3 * x] = static_cast<unsigned char>(p[x]);
      row[3 * x + 1] = static_cast<unsigned char>(p[x] >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(p[x] >> 16);
    }
    if (std::fwrite(row.get(), 1, rowBytes, file.Stream()) != rowBytes) break;
  }
  return file.Commit();
}
