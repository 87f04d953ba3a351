// The family window: a face's ancestry back to generation 0 as a tree of small faces, newest
// at the top; clicking a face browses the run to its generation.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "SelectionList.h"

class CMimicDoc;

// The tree itself: one row per generation that holds an ancestor, lines from each face to its
// parents (solid) and to the face its hairline came from (dashed).
class FamilyTreeView : public QWidget {
  Q_OBJECT

 public:
  FamilyTreeView(CMimicDoc* document, RecordAddress face, QWidget* parent = nullptr);

  static constexpr int kFaceSide = 72;
  int MemberCount() const { return static_cast<int>(members_.size()); }
  // Where a member's face is drawn, or an empty rectangle.
  QRect FaceRect(RecordAddress a) const;
  // The face framed as chosen: the last one clicked, at first the window's own face.
  RecordAddress Selected() const { return selected_; }
  QSize sizeHint() const override { return size_; }

 Q_SIGNALS:
  void FaceClicked(RecordAddress face);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Member {
    RecordAddress address;
    QRect rect;
    QImage picture;
  };
  const Member* MemberAt(QPoint p) const;

  CMimicDoc* document_ = nullptr;
  std::vector<Member> members_;
  QSize size_;
  RecordAddress selected_;
};

// Opens (non-modal) the family window of `face` of the document's run.
QWidget* ShowFamilyWindow(CMimicDoc* document, RecordAddress face, QWidget* parent);
