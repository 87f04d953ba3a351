// Region names and lineage lines in the program's language.
#include "FaceRegionLabels.h"

#include <QCoreApplication>

#include "LineageParts.h"

namespace {

// Turns regions, face addresses and lineage records into translated text. QT_TRANSLATE_NOOP only
// marks the strings, and Tr looks them up at each call, so the language installed at that moment
// applies. LineageText walks the parts DescribeLineage gives and appends a phrase for each in
// order, naming faces through RecordLabel. The table is indexed by the FaceRegion value, so its
// order must match the enum's.
const char* const kRegionLabels[kFaceRegionCount] = {
    QT_TRANSLATE_NOOP("FaceRegion", "頭の形"), QT_TRANSLATE_NOOP("FaceRegion", "目"),
    QT_TRANSLATE_NOOP("FaceRegion", "眉"),     QT_TRANSLATE_NOOP("FaceRegion", "鼻"),
    QT_TRANSLATE_NOOP("FaceRegion", "口"),     QT_TRANSLATE_NOOP("FaceRegion", "顔の線"),
    QT_TRANSLATE_NOOP("FaceRegion", "生え際"), QT_TRANSLATE_NOOP("FaceRegion", "髪の要素"),
};

// The context must be the same "FaceRegion" as in the markers, or the lookup finds no translation
// and returns the source text.
QString Tr(const char* text) {
  return QCoreApplication::translate("FaceRegion", text);
}

// The lineage lines' parts (evolution/LineageParts.h), marked here so that the translation
// tools find them.
constexpr const char* kStartingFace = QT_TRANSLATE_NOOP("FaceRegion", "最初の顔");
constexpr const char* kCopyOf = QT_TRANSLATE_NOOP("FaceRegion", "%1 のコピー");
// Phrases that begin with a comma continue the sentence begun by an earlier part, so they make
// sense only after one.
constexpr const char* kHairOf = QT_TRANSLATE_NOOP("FaceRegion", "、髪は %1 から");
constexpr const char* kKeptCopyOf =
    QT_TRANSLATE_NOOP("FaceRegion", "%1 のコピー (自然な顔を保つため)");
constexpr const char* kCrossoverOf =
    QT_TRANSLATE_NOOP("FaceRegion", "%1・%2・%3 の交叉 (生え際は %4)");
// Marks on fewer than three faces give parents that repeat: each is named once.
constexpr const char* kCrossoverOfTwo =
    QT_TRANSLATE_NOOP("FaceRegion", "%1・%2 の交叉 (生え際は %3)");
constexpr const char* kCrossoverOfOne = QT_TRANSLATE_NOOP("FaceRegion", "%1 どうしの交叉");
constexpr const char* kFaceName = QT_TRANSLATE_NOOP("FaceRegion", "%1世代目の%2番");
constexpr const char* kFaceNameLines = QT_TRANSLATE_NOOP("FaceRegion", "%1世代目\n%2番");
constexpr const char* kCrossoverWithStylesOf =
    QT_TRANSLATE_NOOP("FaceRegion", "%1・%2・%3 の交叉 (生え際は %4、その髪型の種類は %5)");
constexpr const char* kWithMutation = QT_TRANSLATE_NOOP("FaceRegion", "、突然変異あり");
constexpr const char* kBredAgain =
    QT_TRANSLATE_NOOP("FaceRegion", "、自然な顔を保つため %1 回育て直し");
constexpr const char* kLockedFrom = QT_TRANSLATE_NOOP("FaceRegion", "、%1 は %2 から固定");

}  // namespace

// A value outside the table gives an empty string instead of reading past its end.
QString FaceRegionLabel(FaceRegion region) {
  const int r = static_cast<int>(region);
  return r >= 0 && r < kFaceRegionCount ? Tr(kRegionLabels[r]) : QString();
}

// Positions count from 0 and labels from 1: generation 2, position 4 reads 2世代目の5番.
QString RecordLabel(RecordAddress a) {
  return Tr(kFaceName).arg(a.generation).arg(a.position + 1);
}

QString RecordLabelLines(RecordAddress a) {
  return Tr(kFaceNameLines).arg(a.generation).arg(a.position + 1);
}

QString LineageText(const RecordLineage& lineage) {
  const LineageParts parts = DescribeLineage(lineage);
  QString text;
  for (int i = 0; i < parts.count; ++i) {
    const LineagePart& part = parts.part[i];
    const RecordAddress* f = part.faces;
    switch (part.phrase) {
      case LineagePhrase::kStartingFace:
        text += Tr(kStartingFace);
        break;
      case LineagePhrase::kCopyOf:
        text += Tr(kCopyOf).arg(RecordLabel(f[0]));
        break;
      case LineagePhrase::kKeptCopyOf:
        text += Tr(kKeptCopyOf).arg(RecordLabel(f[0]));
        break;
      case LineagePhrase::kHairOf:
        text += Tr(kHairOf).arg(RecordLabel(f[0]));
        break;
      case LineagePhrase::kCrossoverOf: {
        // The styles' own face goes inside the crossover's brackets.
        const bool styles =
            i + 1 < parts.count && parts.part[i + 1].phrase == LineagePhrase::kStylesOf;
        // Marks on fewer than three faces give parents that repeat: each is named once.
        const auto same = [](RecordAddress x, RecordAddress y) {
          return x.generation == y.generation && x.position == y.position;
        };
        // Collects the three parents without repeats, in order of first appearance: A, B, A gives
        // A, B and a count of 2.
        RecordAddress distinct[3];
        int count = 0;
        for (int j = 0; j < 3; ++j) {
          bool seen = false;
          for (int k = 0; k < count; ++k) seen = seen || same(distinct[k], f[j]);
          if (!seen) distinct[count++] = f[j];
        }
        // This phrase has no place for the hairline's face, so it is used only when that face is
        // the same parent too. Otherwise the full phrase below names the parent three times and
        // the hairline's face after it.
        if (count == 1 && !styles && same(f[3], f[0])) {
          text += Tr(kCrossoverOfOne).arg(RecordLabel(f[0]));
          break;
        }
        // With A, B, A and hairline face B, the text names A and B once each and then B for the
        // hairline. A styles part rules this form out, since only the long phrase has a place for
        // it.
        if (count == 2 && !styles) {
          text += Tr(kCrossoverOfTwo)
                      .arg(RecordLabel(distinct[0]), RecordLabel(distinct[1]), RecordLabel(f[3]));
          break;
        }
        text +=
            Tr(styles ? kCrossoverWithStylesOf : kCrossoverOf)
                .arg(RecordLabel(f[0]), RecordLabel(f[1]), RecordLabel(f[2]), RecordLabel(f[3]));
        // The call above filled %1 to %4 and left %5 for the styles' face. Advancing i consumes
        // that part, so the loop does not visit it again.
        if (styles) text = text.arg(RecordLabel(parts.part[++i].faces[0]));
        break;
      }
      // Reached only when no crossover comes directly before this part; it then adds no text.
      case LineagePhrase::kStylesOf:
        break;  // said with the crossover
      case LineagePhrase::kMutated:
        text += Tr(kWithMutation);
        break;
      case LineagePhrase::kBredAgain:
        text += Tr(kBredAgain).arg(part.number);
        break;
      case LineagePhrase::kLockedFrom:
        text += Tr(kLockedFrom).arg(FaceRegionLabel(part.region), RecordLabel(f[0]));
        break;
    }
  }
  return text;
}
