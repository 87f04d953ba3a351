// Dump of one face record as text.
#include "RecordDump.h"

namespace {

// snprintf returns the length the full line needs, and append trusts it, so a line must fit the
// buffer. The longest name has 13 characters and a %.17g double takes at most 24, which keeps the
// line under 80 of the 96 bytes.
void AppendPoints(std::string& out, const char* name, const Point* points, int count) {
  char line[96];
  for (int k = 0; k < count; ++k) {
    const int n =
        std::snprintf(line, sizeof line, "%s %d %.17g %.17g\n", name, k, points[k].x, points[k].y);
    out.append(line, static_cast<size_t>(n));
  }
}

void AppendFlags(std::string& out, const char* name, const int* flags, int count) {
  char line[64];
  for (int k = 0; k < count; ++k) {
    const int n = std::snprintf(line, sizeof line, "%s %d %d\n", name, k, flags[k]);
    out.append(line, static_cast<size_t>(n));
  }
}

}  // namespace

// The order of the blocks is the text format, so a change here alters what readers of the dump
// receive. Seventeen digits show 0.1 as 0.10000000000000001.
std::string RecordDumpText(int g, int p, const Individual& r) {
  std::string out;
  char line[64];
  int n = std::snprintf(line, sizeof line, "record %d %d\nsampling %.17g\n", g, p, r.samplingStep);
  out.append(line, static_cast<size_t>(n));
  AppendPoints(out, "face-rel", r.face.relative, kFacePointCount);
  AppendFlags(out, "face-flag", r.face.flags, kFaceFlagCount);
  AppendPoints(out, "haegiwa-rel", r.hair.haegiwa.relative, kHaegiwaPointCount);
  AppendFlags(out, "haegiwa-flag", r.hair.haegiwa.flags, kHaegiwaFlagCount);
  AppendPoints(out, "kamiyouso-rel", r.hair.kamiyouso.relative, kKamiyousoPointCount);
  AppendFlags(out, "kamiyouso-flag", r.hair.kamiyouso.flags, kKamiyousoFlagCount);
  return out;
}

void DumpRecord(std::FILE* out, int g, int p, const Individual& record) {
  const std::string text = RecordDumpText(g, p, record);
  // The result is not checked here; in RunCli, Finish finds a failed write through the stream's
  // error flag.
  std::fwrite(text.data(), 1, text.size(), out);
}
