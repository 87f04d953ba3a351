// Region names and lineage lines in the program's language.
#include "FaceRegionLabels.h"

#include <QCoreApplication>

namespace {

const char* const kRegionLabels[kFaceRegionCount] = {
    QT_TRANSLATE_NOOP("FaceRegion", "頭の形"), QT_TRANSLATE_NOOP("FaceRegion", "目"),
    QT_TRANSLATE_NOOP("FaceRegion", "眉"),     QT_TRANSLATE_NOOP("FaceRegion", "鼻"),
    QT_TRANSLATE_NOOP("FaceRegion", "口"),     QT_TRANSLATE_NOOP("FaceRegion", "顔の線"),
    QT_TRANSLATE_NOOP("FaceRegion", "生え際"), QT_TRANSLATE_NOOP("FaceRegion", "髪の要素"),
};

QString Tr(const char* text) {
  return QCoreApplication::translate("FaceRegion", text);
}

// The lineage lines, marked here so that the translation tools find them.
constexpr const char* kStartingFace = QT_TRANSLATE_NOOP("FaceRegion", "最初の顔");
constexpr const char* kCopyOf = QT_TRANSLATE_NOOP("FaceRegion", "%1 のコピー");
constexpr const char* kKeptCopyOf =
    QT_TRANSLATE_NOOP("FaceRegion", "%1 のコピー (自然な顔を保つため)");
constexpr const char* kCrossoverOf =
    QT_TRANSLATE_NOOP("FaceRegion", "%1・%2・%3 の交叉 (生え際は %4)");
constexpr const char* kCrossoverWithStylesOf =
    QT_TRANSLATE_NOOP("FaceRegion", "%1・%2・%3 の交叉 (生え際は %4、その髪型の種類は %5)");
constexpr const char* kWithMutation = QT_TRANSLATE_NOOP("FaceRegion", "、突然変異あり");
constexpr const char* kLockedFrom = QT_TRANSLATE_NOOP("FaceRegion", "、%1 は %2 から固定");

}  // namespace

QString FaceRegionLabel(FaceRegion region) {
  const int r = static_cast<int>(region);
  return r >= 0 && r < kFaceRegionCount ? Tr(kRegionLabels[r]) : QString();
}

QString RecordLabel(RecordAddress a) {
  return QStringLiteral("%1:%2").arg(a.generation).arg(a.position);
}

namespace {

QString OriginText(const RecordLineage& l) {
  switch (l.origin) {
    case RecordOrigin::kStartingFace:
      return Tr(kStartingFace);
    case RecordOrigin::kEliteCopy:
      return Tr(kCopyOf).arg(RecordLabel(l.parents[0]));
    case RecordOrigin::kMarkedCopy:
      return Tr(kKeptCopyOf).arg(RecordLabel(l.parents[0]));
    case RecordOrigin::kCrossover:
      break;
  }
  // The hairline's flags come from a parent of their own; named when it is another face.
  const bool ownStyles = l.hairFlagsFrom.generation != l.hairFrom.generation ||
                         l.hairFlagsFrom.position != l.hairFrom.position;
  QString text = Tr(ownStyles ? kCrossoverWithStylesOf : kCrossoverOf)
                     .arg(RecordLabel(l.parents[0]), RecordLabel(l.parents[1]),
                          RecordLabel(l.parents[2]), RecordLabel(l.hairFrom));
  if (ownStyles) text = text.arg(RecordLabel(l.hairFlagsFrom));
  if (l.mutations != 0) text += Tr(kWithMutation);
  return text;
}

}  // namespace

QString LineageText(const RecordLineage& l) {
  QString text = OriginText(l);
  for (int r = 0; r < kFaceRegionCount; ++r) {
    if (((l.lockedRegions >> r) & 1u) == 0) continue;
    text += Tr(kLockedFrom)
                .arg(FaceRegionLabel(static_cast<FaceRegion>(r)), RecordLabel(l.lockedFrom[r]));
  }
  return text;
}
