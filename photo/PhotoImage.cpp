// JPEG and PNG decoding into the working picture with libjpeg and libpng (already linked for
// the picture writers). Both report the picture's size from the header before any pixel is
// decoded; rows are shrunk into the working picture as they come, so memory stays bounded by
// the working picture, one row and the JPEG decoder's capped own use.
#include "PhotoImage.h"

#include <jpeglib.h>
// after jpeglib.h, which it needs
#include <jerror.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Adds rows of a srcWidth-wide RGB picture into a picture `factor` times smaller each way
// (whole blocks only: the last few rows and columns of an odd size are left out).
class BoxShrink {
 public:
  BoxShrink(int srcWidth, int srcHeight, int factor, PhotoImage& out) : factor_(factor), out_(out) {
    // At factor 2 a 4001 x 3000 picture becomes 2000 x 1500. The output is given its full size
    // here, so AddRow can write straight into it.
    out.width = std::max(1, srcWidth / factor);
    out.height = std::max(1, srcHeight / factor);
    out.rgb.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
    sums_.assign(static_cast<std::size_t>(out.width) * 3, 0);
  }
  // Adds each source row into per-column sums and writes one output row when factor_ rows have
  // come in. `rgb` must hold at least out_.width * factor_ pixels.
  void AddRow(const unsigned char* rgb) {
    if (outRow_ >= out_.height) return;
    for (int x = 0; x < out_.width * factor_; ++x) {
      std::uint32_t* s = &sums_[static_cast<std::size_t>(x / factor_) * 3];
      s[0] += rgb[x * 3];
      s[1] += rgb[x * 3 + 1];
      s[2] += rgb[x * 3 + 2];
    }
    if (++rowInBand_ < factor_) return;
    const std::uint32_t area = static_cast<std::uint32_t>(factor_) * factor_;
    unsigned char* row = &out_.rgb[static_cast<std::size_t>(outRow_) * out_.width * 3];
    for (std::size_t i = 0; i < sums_.size(); ++i) {
      // Half the area is added to round to nearest: samples 10, 11, 11, 11 at factor 2 sum to 43,
      // and (43 + 2) / 4 is 11.
      row[i] = static_cast<unsigned char>((sums_[i] + area / 2) / area);
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    rowInBand_ = 0;
    ++outRow_;
  }

 private:
  int factor_;
  // The caller's picture, which must outlive this object: both decoders declare `result` before
  // `work` for that.
  PhotoImage& out_;
  std::vector<std::uint32_t> sums_;
  int rowInBand_ = 0;
  int outRow_ = 0;
};

// The smallest whole factor that brings w x h within the working picture's pixels.
int ShrinkFactor(long long w, long long h) {
  // Divides as BoxShrink does, so the product tested is the real output size: 4000 x 3000 is 12
  // million at 1 and 2000 x 1500 = 3 million at 2, which fits.
  int f = 1;
  while ((w / f) * (h / f) > kMaxWorkingPixels) ++f;
  return f;
}

std::string TooManyPixels(long long w, long long h, long long maxPixels) {
  char text[160];
  std::snprintf(text, sizeof text,
                "the picture is too large: %lld x %lld pixels (%.1f megapixels; at most %.0f)", w,
                h, static_cast<double>(w * h) / 1e6, static_cast<double>(maxPixels) / 1e6);
  return text;
}

// ---- PNG ----

struct PngWork {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  // Never above `size`; the subtraction in PngRead relies on it.
  std::size_t pos = 0;
  // Written by PngError just before it jumps, and read where setjmp returns the second time.
  char error[200] = "";
  std::vector<unsigned char> row;
  std::unique_ptr<BoxShrink> shrink;
  std::vector<unsigned char> whole;  // interlaced pictures only
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
  auto* w = static_cast<PngWork*>(png_get_io_ptr(png));
  // Compares with what is left instead of adding to pos, so a huge n cannot wrap. png_error does
  // not return, so the copy is never reached with too few bytes.
  if (n > w->size - w->pos) png_error(png, "it ends early");
  std::memcpy(out, w->data + w->pos, n);
  w->pos += n;
}
void PngError(png_structp png, png_const_charp message) {
  auto* w = static_cast<PngWork*>(png_get_error_ptr(png));
  std::snprintf(w->error, sizeof w->error, "%s", message);
  // libpng requires that an error handler does not return; this lands in the setjmp branch of
  // DecodePng.
  longjmp(png_jmpbuf(png), 1);
}
// An empty handler, because with none libpng prints its warnings to stderr.
void PngWarning(png_structp, png_const_charp) {}

PhotoDecode DecodePng(const unsigned char* data, std::size_t size, long long maxPixels) {
  PhotoDecode result;
  auto work = std::make_unique<PngWork>();
  work->data = data;
  work->size = size;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, work.get(), PngError, PngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both failures, as info is also null when png is; destroying a null png does nothing.
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    result.message = "out of memory";
    return result;
  }
  // Everything changed after setjmp lives behind `work` or in `result`, both outside this
  // frame's registers, so it holds its value when an error jumps back.
  PhotoDecode* out = &result;
  // Errors from libpng and our own refusals all end here. A message set before the jump is kept;
  // otherwise the text from PngError is used. The picture is emptied so that no half-decoded one
  // gets out.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    out->ok = false;
    out->image = PhotoImage{};
    if (out->message.empty())
      out->message = std::string("the PNG picture is damaged (") + work->error + ")";
    return std::move(*out);
  }
  png_set_read_fn(png, work.get(), PngRead);
  // With each side at most 1048576, the product w * h below cannot overflow a long long.
  png_set_user_limits(png, 1u << 20, 1u << 20);
  png_set_chunk_malloc_max(png, 8u << 20);
  png_read_info(png, info);
  const long long w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (w * h > maxPixels) {
    // Set before png_error, whose own text would otherwise be reported as damage.
    out->message = TooManyPixels(w, h, maxPixels);
    png_error(png, "too large");
  }
  // These four bring every colour type to 8-bit RGB: palettes and low bit depths are expanded,
  // 16-bit samples cut to 8, and grey tripled. Alpha is dropped, not blended, so transparent
  // pixels show their stored colour.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  // Must be asked for before png_read_update_info; the result is 1 for a picture that is not
  // interlaced.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The row buffers below are sized at three bytes a pixel, so any other layout would write past
  // them.
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 3) {
    png_error(png, "unexpected row layout");
  }
  png_bytep exif = nullptr;
  png_uint_32 exifSize = 0;
  // The data belongs to `info`, so it is used before the destroy call. Unlike in a JPEG, it starts
  // directly with the TIFF header.
  if (png_get_eXIf_1(png, info, &exifSize, &exif) != 0 && exif != nullptr) {
    out->image.orientation = ExifOrientation(exif, exifSize);
  }
  const int factor = ShrinkFactor(w, h);
  if (passes > 1) {
    // An interlaced picture comes in seven passes over the whole picture: it is decoded whole,
    // which the working picture's size bounds.
    if (factor > 1) {
      // The passes come back to the same rows, which BoxShrink cannot take. So 3000 x 2000
      // interlaced is refused, while the same size without interlacing is shrunk by 2.
      out->message = TooManyPixels(w, h, kMaxWorkingPixels) + " for an interlaced PNG";
      png_error(png, "too large");
    }
    work->whole.resize(static_cast<std::size_t>(w * h * 3));
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (long long y = 0; y < h; ++y) rows[y] = &work->whole[static_cast<std::size_t>(y * w * 3)];
    png_read_image(png, rows.data());
    out->image.width = static_cast<int>(w);
    out->image.height = static_cast<int>(h);
    out->image.rgb = std::move(work->whole);
  } else {
    work->row.resize(static_cast<std::size_t>(w) * 3);
    work->shrink =
        std::make_unique<BoxShrink>(static_cast<int>(w), static_cast<int>(h), factor, out->image);
    for (long long y = 0; y < h; ++y) {
      png_read_row(png, work->row.data(), nullptr);
      work->shrink->AddRow(work->row.data());
    }
  }
  // Reads the chunks after the pixels; a file cut off there still fails and gives no picture.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  out->image.scale = factor;
  out->ok = true;
  return result;
}

// ---- JPEG ----

struct JpegWork {
  // Must stay the first member: the callbacks get only cinfo->err and cast it back to JpegWork.
  jpeg_error_mgr manager{};
  jmp_buf jump{};
  char error[JMSG_LENGTH_MAX] = "";
  bool endedEarly = false;
  std::vector<unsigned char> row;
  std::unique_ptr<BoxShrink> shrink;
};

// libjpeg expects error_exit not to return, so the text is saved and control jumps to DecodeJpeg's
// setjmp branch.
void JpegError(j_common_ptr cinfo) {
  auto* w = reinterpret_cast<JpegWork*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, w->error);
  longjmp(w->jump, 1);
}
// Only sets a flag, which DecodeJpeg checks after each row. Other warnings and trace messages are
// dropped, and decoding goes on.
void JpegMessage(j_common_ptr cinfo, int level) {
  // A picture cut short decodes with grey at its end and only a warning: we take it as damaged.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
    reinterpret_cast<JpegWork*>(cinfo->err)->endedEarly = true;
  }
}

PhotoDecode DecodeJpeg(const unsigned char* data, std::size_t size, long long maxPixels) {
  PhotoDecode result;
  auto work = std::make_unique<JpegWork>();
  auto cinfo = std::make_unique<jpeg_decompress_struct>();
  // jpeg_std_error fills in every handler, so our two are put in after it, and all before
  // jpeg_create_decompress, which can already fail.
  cinfo->err = jpeg_std_error(&work->manager);
  work->manager.error_exit = JpegError;
  work->manager.emit_message = JpegMessage;
  PhotoDecode* out = &result;
  if (setjmp(work->jump)) {
    jpeg_destroy_decompress(cinfo.get());
    out->ok = false;
    out->image = PhotoImage{};
    if (out->message.empty())
      out->message = std::string("the JPEG picture is damaged (") + work->error + ")";
    return std::move(*out);
  }
  jpeg_create_decompress(cinfo.get());
  // `mem` exists only once jpeg_create_decompress has run.
  cinfo->mem->max_memory_to_use = kMaxJpegDecoderBytes;
  jpeg_mem_src(cinfo.get(), data, static_cast<unsigned long>(size));
  // Must come before jpeg_read_header, or the APP1 markers are skipped; 0xFFFF keeps each one
  // whole.
  jpeg_save_markers(cinfo.get(), JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(cinfo.get(), TRUE);
  const long long w = cinfo->image_width, h = cinfo->image_height;
  if (w * h > maxPixels) {
    out->message = TooManyPixels(w, h, maxPixels);
    // Jumps without JpegError, so the message just set is the one reported.
    longjmp(work->jump, 1);
  }
  for (jpeg_saved_marker_ptr m = cinfo->marker_list; m != nullptr; m = m->next) {
    // APP1 also carries other data such as XMP, hence the check of the prefix. If several Exif
    // markers are present, the last one counts.
    if (m->marker == JPEG_APP0 + 1 && m->data_length > 6 &&
        std::memcmp(m->data, "Exif\0\0", 6) == 0) {
      // Skips the six prefix bytes, since offsets inside the data count from the TIFF header.
      out->image.orientation = ExifOrientation(m->data + 6, m->data_length - 6);
    }
  }
  // The decoder shrinks by 2, 4 or 8 on its own, and much faster than a box over full rows.
  const int factor = ShrinkFactor(w, h);
  // The largest of 1, 2, 4 and 8 not above the factor; BoxShrink does the rest. For 6000 x 4000
  // the factor is 3, so the decoder halves to 3000 x 2000 and a box of 2 gives 1500 x 1000.
  int denom = 1;
  while (denom < 8 && denom * 2 <= factor) denom *= 2;
  cinfo->scale_num = 1;
  cinfo->scale_denom = static_cast<unsigned>(denom);
  // Has grey pictures delivered as three bytes a pixel too, which the row buffer and BoxShrink
  // count on. Like the scale, it must be set before decompression starts.
  cinfo->out_color_space = JCS_RGB;
  jpeg_start_decompress(cinfo.get());
  // Read back from the decoder, which rounds scaled sizes up: 4001 at 1/2 is 2001.
  const int ow = static_cast<int>(cinfo->output_width), oh = static_cast<int>(cinfo->output_height);
  const int rest = ShrinkFactor(ow, oh);
  work->row.resize(static_cast<std::size_t>(ow) * 3);
  work->shrink = std::make_unique<BoxShrink>(ow, oh, rest, out->image);
  while (cinfo->output_scanline < cinfo->output_height) {
    JSAMPROW row = work->row.data();
    if (jpeg_read_scanlines(cinfo.get(), &row, 1) != 1) break;
    work->shrink->AddRow(work->row.data());
    if (work->endedEarly) break;
  }
  if (work->endedEarly) {
    out->message = "the JPEG picture is damaged (it ends early)";
    longjmp(work->jump, 1);
  }
  jpeg_finish_decompress(cinfo.get());
  jpeg_destroy_decompress(cinfo.get());
  // Taken from the real widths, as the two steps together can differ from `factor`: in the 6000 x
  // 4000 case it is 6000 / (3000 / 2) = 4, not 3.
  out->image.scale = static_cast<double>(w) / (ow / rest);
  out->ok = true;
  return result;
}

// Serves only to word the refusal; null means the kind is not known.
const char* OtherPictureKind(const unsigned char* d, std::size_t n) {
  // The length is passed in because the TIFF signatures contain a zero byte.
  auto starts = [&](const char* s, std::size_t k) { return n >= k && std::memcmp(d, s, k) == 0; };
  if (starts("GIF8", 4)) return "a GIF picture";
  if (starts("BM", 2)) return "a BMP picture";
  if (n >= 12 && starts("RIFF", 4) && std::memcmp(d + 8, "WEBP", 4) == 0) return "a WebP picture";
  if (starts("II*\0", 4) || starts("MM\0*", 4)) return "a TIFF picture";
  if (n >= 12 && std::memcmp(d + 4, "ftyp", 4) == 0) return "a HEIF or other ISO media file";
  return nullptr;
}

}  // namespace

int ExifOrientation(const unsigned char* t, std::size_t size) {
  // The TIFF header takes 8 bytes; this also keeps size - 2 below from wrapping.
  if (size < 8) return 1;
  const bool little = t[0] == 'I' && t[1] == 'I';
  if (!little && !(t[0] == 'M' && t[1] == 'M')) return 1;
  // Neither reader checks bounds: each use must have made sure that its bytes exist.
  auto u16 = [&](std::size_t at) -> unsigned {
    return little ? t[at] | (t[at + 1] << 8) : (t[at] << 8) | t[at + 1];
  };
  auto u32 = [&](std::size_t at) -> std::uint32_t {
    return little ? u16(at) | (static_cast<std::uint32_t>(u16(at + 2)) << 16)
                  : (static_cast<std::uint32_t>(u16(at)) << 16) | u16(at + 2);
  };
  if (u16(2) != 42) return 1;
  const std::uint32_t ifd = u32(4);
  // Leaves room for the two-byte entry count.
  if (ifd > size - 2) return 1;
  const unsigned count = u16(ifd);
  for (unsigned i = 0; i < count; ++i) {
    // Entries are 12 bytes each after the count: with the directory at 8, they start at 10, 22, 34
    // and so on.
    const std::size_t entry = ifd + 2 + static_cast<std::size_t>(i) * 12;
    if (entry + 12 > size) return 1;
    if (u16(entry) == 0x0112 && u16(entry + 2) == 3) {  // SHORT
      // A SHORT sits in the first two bytes of the value field, in either byte order.
      const unsigned v = u16(entry + 8);
      return v >= 1 && v <= 8 ? static_cast<int>(v) : 1;
    }
  }
  return 1;
}

void OrientUpright(PhotoImage& image, int o) {
  if (o <= 1 || o > 8) return;
  const int w = image.width, h = image.height;
  // Orientations 5 to 8 swap the sides.
  const bool swap = o >= 5;
  const int W = swap ? h : w, H = swap ? w : h;
  std::vector<unsigned char> out(image.rgb.size());
  // Goes over the upright pixels and looks up the stored one for each. With orientation 6 and a
  // stored 4 x 3 picture, the output is 3 x 4 and its pixel (0, 0) comes from stored (0, 2), the
  // bottom left: a clockwise quarter turn.
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      int sx = x, sy = y;
      switch (o) {
        case 2:
          sx = w - 1 - x;
          break;
        case 3:
          sx = w - 1 - x, sy = h - 1 - y;
          break;
        case 4:
          sy = h - 1 - y;
          break;
        case 5:
          sx = y, sy = x;
          break;
        case 6:
          sx = y, sy = h - 1 - x;
          break;
        case 7:
          sx = w - 1 - y, sy = h - 1 - x;
          break;
        case 8:
          sx = w - 1 - y, sy = x;
          break;
      }
      std::memcpy(&out[(static_cast<std::size_t>(y) * W + x) * 3],
                  &image.rgb[(static_cast<std::size_t>(sy) * w + sx) * 3], 3);
    }
  }
  image.rgb = std::move(out);
  image.width = W;
  image.height = H;
}

// Goes by the leading bytes, not the file name. Each branch checks the size before it reads them.
PhotoDecode DecodePhoto(const unsigned char* data, std::size_t size, long long maxPixels) {
  PhotoDecode result;
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size >= 8 && std::memcmp(data, kPng, 8) == 0) {
    result = DecodePng(data, size, maxPixels);
  } else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    result = DecodeJpeg(data, size, maxPixels);
  } else if (const char* kind = OtherPictureKind(data, size)) {
    result.message = std::string("it is ") + kind + "; photos are read as JPEG or PNG";
    return result;
  } else {
    result.message = "it is not a JPEG or PNG picture";
    return result;
  }
  if (!result.ok) return result;
  PhotoImage& image = result.image;
  // Comes before the photo sizes, since it may swap width and height. `orientation` keeps its
  // stored value, so a second call would turn the picture again.
  OrientUpright(image, image.orientation);
  image.photoWidth = static_cast<int>(image.width * image.scale + 0.5);
  image.photoHeight = static_cast<int>(image.height * image.scale + 0.5);
  return result;
}
