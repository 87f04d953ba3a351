// Reader of the face data files (one grammar for face, haegiwa and kamiyouso files), the
// start-up population of generation 0 and its normalisation.
#include "FaceDataReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string>

#include "AnchorGroups.h"
#include "CNumbers.h"
#include "FaceValueLimits.h"
#include "RegularFile.h"

namespace {

// The messages of each kind of file: open, points, flags, and a file that could not be read
// because its lines end in a lone CR (which the grammar takes as an ordinary byte).
struct SectionMessages {
  MessageId open;
  MessageId points;
  MessageId flags;
  MessageId crOnly;
};

constexpr SectionMessages kFaceMessages = {MessageId::kFaceFileOpen, MessageId::kFacePoints,
                                           MessageId::kFaceFlags, MessageId::kFaceCrOnly};
constexpr SectionMessages kHaegiwaMessages = {MessageId::kHaegiwaFileOpen,
                                              MessageId::kHaegiwaPoints, MessageId::kHaegiwaFlags,
                                              MessageId::kHaegiwaCrOnly};
constexpr SectionMessages kKamiyousoMessages = {
    MessageId::kKamiyousoFileOpen, MessageId::kKamiyousoPoints, MessageId::kKamiyousoFlags,
    MessageId::kKamiyousoCrOnly};

// A value token holds at most this many characters; a longer one fails the load.
constexpr int kTokenCapacity = 19;

constexpr int kEndOfInput = -1;

// Bytes of one file, read in blocks, with a CR LF pair folded into one '\n' (a lone CR is an
// ordinary byte). A read error counts as the end of the input.
class ByteSource {
 public:
  explicit ByteSource(int fd) : fd_(fd) {}

  int Next() {
    int b = Raw();
    if (b == '\r') {
      const int after = Raw();
      if (after == '\n') return '\n';
      pending_ = after;  // handled on the next call, end of input included
    }
    return b;
  }

 private:
  int Raw() {
    if (pending_ != kNone) {
      const int b = pending_;
      pending_ = kNone;
      return b;
    }
    if (pos_ == len_) {
      if (ended_) return kEndOfInput;
      ssize_t got;
      do {
        got = read(fd_, buffer_, sizeof buffer_);
      } while (got < 0 && errno == EINTR);
      if (got <= 0) {
        ended_ = true;
        return kEndOfInput;
      }
      pos_ = 0;
      len_ = static_cast<std::size_t>(got);
    }
    return buffer_[pos_++];
  }

  static constexpr int kNone = -2;
  int fd_;
  unsigned char buffer_[16384];
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  int pending_ = kNone;
  bool ended_ = false;
};

// A text file whose lines end in a lone CR (old-style line ends): its beginning holds CRs, no
// LF and no control bytes other than tabs. Such a file fails the grammar as one long line.
bool HasCrOnlyLines(int fd) {
  unsigned char head[65536];
  ssize_t got;
  do {
    got = pread(fd, head, sizeof head, 0);
  } while (got < 0 && errno == EINTR);
  bool cr = false;
  for (ssize_t i = 0; i < got; ++i) {
    if (head[i] == '\n') return false;
    if (head[i] == '\r') {
      cr = true;
    } else if (head[i] < 0x20 && head[i] != '\t') {
      return false;
    }
  }
  return cr;
}

// Collects the next value token into token (NUL-terminated). Returns false at the end of the
// input before the value's comma, or when the token would exceed its capacity.
bool ReadToken(ByteSource& in, char (&token)[kTokenCapacity + 1]) {
  int length = 0;
  for (;;) {
    int c = in.Next();
    if (c == kEndOfInput) return false;
    if (c == '#') {
      // Comment up to a newline (skipped) or a 0xFF byte (ends the value); the token keeps
      // what it held.
      do {
        c = in.Next();
        if (c == kEndOfInput) return false;
      } while (c != '\n' && c != 0xFF);
    } else if (c == ':') {
      // Drops a line number; the character right after the colon is never a comment or
      // another colon, it goes to the token like any other.
      length = 0;
      c = in.Next();
      if (c == kEndOfInput) return false;
    }
    if (c == ',' || c == 0xFF) break;
    if (c == '\n' || c == ' ') continue;
    if (length == kTokenCapacity) return false;
    token[length++] = static_cast<char>(c);
  }
  token[length] = '\0';
  return true;
}

// Reads pointCount points (x then y each) and then flagCount flags from path.
MessageId ReadBlock(const char* path, Point* points, int pointCount, int* flags, int flagCount,
                    const SectionMessages& messages) {
  for (int i = 0; i < pointCount; ++i) points[i] = Point{};
  for (int i = 0; i < flagCount; ++i) flags[i] = 0;

  // Only regular files are data files: a folder, a FIFO or a device counts as a file that
  // cannot be opened (so nothing blocks or reads endlessly).
  const int fd = OpenRegularFile(path);
  if (fd < 0) return messages.open;
  ByteSource in(fd);
  char token[kTokenCapacity + 1];
  MessageId failure = MessageId::kNone;
  for (int v = 0; v < 2 * pointCount && failure == MessageId::kNone; ++v) {
    if (!ReadToken(in, token)) {
      failure = messages.points;
    } else {
      const double value = ParseDoubleC(token);
      if (!IsFaceFileValue(value)) failure = messages.points;
      if (v % 2 == 0) {
        points[v / 2].x = value;
      } else {
        points[v / 2].y = value;
      }
    }
  }
  for (int f = 0; f < flagCount && failure == MessageId::kNone; ++f) {
    if (!ReadToken(in, token)) {
      failure = messages.flags;
    } else {
      flags[f] = ParseIntC(token);
    }
  }
  if (failure != MessageId::kNone && HasCrOnlyLines(fd)) failure = messages.crOnly;
  close(fd);
  return failure;
}

bool WithinFileBounds(const Point* points, int count) {
  for (int i = 0; i < count; ++i) {
    if (!IsFaceFileValue(points[i].x) || !IsFaceFileValue(points[i].y)) return false;
  }
  return true;
}

void CopyHaegiwaValues(const HaegiwaData& from, HaegiwaData& to) {
  for (int i = 0; i < kHaegiwaPointCount; ++i) to.absolute[i] = from.absolute[i];
  for (int i = 0; i < kHaegiwaFlagCount; ++i) to.flags[i] = from.flags[i];
}

void CopyKamiyousoValues(const KamiyousoData& from, KamiyousoData& to) {
  for (int i = 0; i < kKamiyousoPointCount; ++i) to.absolute[i] = from.absolute[i];
  for (int i = 0; i < kKamiyousoFlagCount; ++i) to.flags[i] = from.flags[i];
}

std::string DataPath(const char* dataDir, int faceNumber, const char* fileName) {
  return std::string(dataDir) + "/facedata" + std::to_string(faceNumber) + "/" + fileName;
}

// The loader's message with the file it is about as its reason, and why that file could not be
// opened (errno as the failed open left it) when opening was what failed.
Message InDataFile(Message failure, const std::string& path, int openError) {
  const MessageId id = failure.Id();
  const bool opening =
      id == kFaceMessages.open || id == kHaegiwaMessages.open || id == kKamiyousoMessages.open;
  Message where = Message(opening ? MessageId::kDataFileUnopened : MessageId::kInDataFile)
                      .WithText(path.c_str());
  if (opening) where.WithSystemError(openError != 0 ? openError : ENOENT);
  return failure.Because(where);
}

}  // namespace

// The normalisation divides by the height between feature points 154 and 167; a face file in
// which they are level is refused right here, with the message of its point section.
Message ReadFaceFile(const char* path, FaceFeatures& face) {
  MessageId failure =
      ReadBlock(path, face.absolute, kFacePointCount, face.flags, kFaceFlagCount, kFaceMessages);
  if (failure == MessageId::kNone && face.absolute[154].y == face.absolute[167].y)
    failure = kFaceMessages.points;
  return failure;
}

// The normalisation divides by the x of haegiwa point 0; a hairline file with x = 0 there is
// refused right here, with the message of its point section.
Message ReadHaegiwaFile(const char* path, HaegiwaData& haegiwa) {
  MessageId failure = ReadBlock(path, haegiwa.absolute, kHaegiwaPointCount, haegiwa.flags,
                                kHaegiwaFlagCount, kHaegiwaMessages);
  if (failure == MessageId::kNone && haegiwa.absolute[0].x == 0.0)
    failure = kHaegiwaMessages.points;
  return failure;
}

Message ReadKamiyousoFile(const char* path, KamiyousoData& kamiyouso) {
  return ReadBlock(path, kamiyouso.absolute, kKamiyousoPointCount, kamiyouso.flags,
                   kKamiyousoFlagCount, kKamiyousoMessages);
}

Message ReadStartFaces(StartFaces& faces, const char* dataDir) {
  for (int n = 1; n <= kStartFaceCount; ++n) {
    const std::string path = DataPath(dataDir, n, "face.txt");
    if (Message failure = ReadFaceFile(path.c_str(), faces.face[n - 1])) {
      return InDataFile(failure, path, errno);
    }
  }
  for (int n = 1; n <= kStartFaceCount; ++n) {
    const std::string path = DataPath(dataDir, n, "haegiwa.txt");
    if (Message failure = ReadHaegiwaFile(path.c_str(), faces.haegiwa[n - 1])) {
      return InDataFile(failure, path, errno);
    }
  }
  const std::string path = DataPath(dataDir, 1, "kamiyouso.txt");
  if (Message failure = ReadKamiyousoFile(path.c_str(), faces.kamiyouso)) {
    return InDataFile(failure, path, errno);
  }
  return {};
}

Message BuildStartPopulation(const StartFaces& faces, Individual* generation0,
                             const char* dataDir) {
  // The file a refused value came from, when the faces came from dataDir's files.
  const auto refused = [dataDir](MessageId id, int faceNumber, const char* file) {
    Message failure(id);
    if (dataDir == nullptr) return failure;
    return failure.Because(
        Message(MessageId::kInDataFile).WithText(DataPath(dataDir, faceNumber, file).c_str()));
  };
  // What the readers refuse, refused again for values that came from elsewhere.
  for (int n = 0; n < kStartFaceCount; ++n) {
    const FaceFeatures& face = faces.face[n];
    if (!WithinFileBounds(face.absolute, kFacePointCount) ||
        face.absolute[154].y == face.absolute[167].y) {
      return refused(kFaceMessages.points, n + 1, "face.txt");
    }
  }
  for (int n = 0; n < kStartFaceCount; ++n) {
    const HaegiwaData& haegiwa = faces.haegiwa[n];
    if (!WithinFileBounds(haegiwa.absolute, kHaegiwaPointCount) || haegiwa.absolute[0].x == 0.0) {
      return refused(kHaegiwaMessages.points, n + 1, "haegiwa.txt");
    }
  }
  if (!WithinFileBounds(faces.kamiyouso.absolute, kKamiyousoPointCount)) {
    return refused(kKamiyousoMessages.points, 1, "kamiyouso.txt");
  }

  for (int i = 0; i < kPopulationSize; ++i) {
    const int n = i < kStartFaceCount ? i : 1;
    generation0[i].face = faces.face[n];
    CopyHaegiwaValues(faces.haegiwa[n], generation0[i].hair.haegiwa);
    CopyKamiyousoValues(faces.kamiyouso, generation0[i].hair.kamiyouso);
  }

  NormalizeLoadedFaces(generation0);
  // A face squeezed in height (154 and 167 all but level) or a hairline fitted to a tiny anchor
  // scales up beyond what a file may hold; it would draw as nothing and could not be exported
  // and read back, so it is refused like the value itself.
  for (int n = 0; n < kStartFaceCount; ++n) {
    const Individual& r = generation0[n];
    if (!WithinFileBounds(r.face.absolute, kFacePointCount)) {
      return refused(kFaceMessages.points, n + 1, "face.txt");
    }
    if (!WithinFileBounds(r.hair.haegiwa.absolute, kHaegiwaPointCount)) {
      return refused(kHaegiwaMessages.points, n + 1, "haegiwa.txt");
    }
  }
  for (int i = 0; i < kPopulationSize; ++i) MakeRelative(generation0[i]);
  return {};
}

Message LoadStartPopulation(Individual* generation0, const char* dataDir) {
  // About 200 kB: on the heap, whatever the stack of the caller.
  const auto faces = std::make_unique<StartFaces>();
  if (Message failure = ReadStartFaces(*faces, dataDir)) return failure;
  return BuildStartPopulation(*faces, generation0, dataDir);
}

// Plain double arithmetic throughout: the readers let through only finite values within the
// file bound, and the two divisors are known to be non-zero from their checks; results beyond
// the bound are refused by the caller.
void NormalizeLoadedFaces(Individual* generation0) {
  for (int i = 0; i < kPopulationSize; ++i) {
    Point* p = generation0[i].face.absolute;
    const double a = p[154].y;
    const double b = p[167].y;
    const double m = (a + b) * 0.5;
    const double s = 210.0 / (a - b);
    for (int k = 0; k < kFacePointCount; ++k) {
      p[k].y -= m;
      p[k].x *= s;
      p[k].y *= s;
    }
  }
  for (int i = 0; i < kPopulationSize; ++i) {
    Point* h = generation0[i].hair.haegiwa.absolute;
    const double r = generation0[i].face.absolute[166].x / h[0].x;
    for (int k = 0; k < kHaegiwaPointCount; ++k) {
      h[k].x *= r;
      h[k].y *= r;
    }
  }
  for (int i = 0; i < kPopulationSize; ++i) {
    Point* e = generation0[i].hair.kamiyouso.absolute;
    for (int k = 0; k < kKamiyousoPointCount; ++k) {
      if (IsAxisEntry(k)) continue;
      e[k].x *= 0.6;
      if (!IsWidthEntry(k)) e[k].y *= 0.6;
    }
  }
}
