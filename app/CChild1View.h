// The population view: the 24 faces of the viewed generation in a 6 x 4 grid with the frames
// of the marked ones. Mouse moves hover, left double clicks mark, Enter breeds, Up and Down
// browse, a right double click outputs, a right single click opens the face's menu (Export As,
// family, feature locks; the Menu key and Shift+F10 open it for the focus cell);
// it also takes the colour commands. For the keyboard it has a focus cell (drawn dotted, on the
// window only) that Left, Right, Home, End, Tab and Shift+Tab move; Space marks it.
#pragma once

#include <QRegion>
#include <QTimer>
#include <memory>

#include "CMimicView.h"

class QMenu;
class QPainter;
class RasterSurface;
class SmoothSurface;

class CChild1View : public CMimicView {
  Q_OBJECT

 public:
  explicit CChild1View(CMimicDoc* document, QWidget* parent = nullptr);
  ~CChild1View() override;

  // Colour commands 32806..32816, whichever pane of the frame is active.
  void OnColorCommand(int commandId);
  // The keyboard's commands on the focus cell, also reached from the menus: Space (mark or
  // unmark), Ctrl+E (the output command, as a right double click on the cell).
  void MarkFocusCell();
  void OutputFocusCell();
  // Enter, Up or Down as the keys do here (shiftHeld: Up and Down do nothing).
  void OnGridKey(GridKey key, bool shiftHeld = false);
  // Printing: the view's drawing through the printer's surface, scaled to the page.
  void Print(QPrinter& printer) override;

  // Number of paints that drew the faces (a frame-only update does not count).
  int FacePaintCount() const { return facePaints_; }
  // The picture of the last paint, with the frames drawn since; null before the first paint.
  // Its pixels are device pixels.
  // The picture the view shows (smooth or exact, as View > Smooth Faces says).
  const RasterSurface* Picture();
  // The context menu of a face, made at the first right single click; null before.
  QMenu* FaceMenu() const { return faceMenu_; }

 protected:
  // Tool tips: how the face under the pointer was made.
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab move the focus cell round the grid instead of leaving the view (F6 moves
  // to the next pane).
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void OnDraw(QSize deviceSize);
  void OnMouseMove(int x, int y);
  void OnLButtonDblClk(int x, int y);
  void OnRButtonDblClk(int x, int y);
  // The face's menu at a logical point of the view, for the face under it; for the focus cell's
  // face (the Menu key, Shift+F10), over that cell; both through PopupFaceMenu.
  void ShowFaceMenu(QPoint logical);
  void ShowFocusCellMenu();
  void PopupFaceMenu(QPoint global);
  void OnKeyDown(int key, bool shiftHeld);
  bool PictureFits() const;
  // After a mark changed: its frame drawn into the picture and shown.
  void ShowMarkOf(int cell);
  // A cell in logical pixels, rounded outwards.
  QRect CellRect(int cell) const;
  // Moves the focus cell; the cells it left and reached repaint from the picture, the preview
  // follows.
  void MoveFocus(FocusMove move);
  // Repaints of these cells copy the picture without drawing the faces again.
  void UpdateFromPicture(const QRect& rect);
  // The dotted rectangle of the focus cell, over the copied picture.
  void DrawFocusCell(QPainter& painter) const;

  // The off-screen picture of the client area at device pixels, drawn in full at each paint. A
  // double click draws its frame into it and asks for a repaint of that cell only
  // (pictureRegion_, logical pixels), which copies the picture without drawing the faces again;
  // the focus cell's moves repaint the same way.
  std::unique_ptr<SmoothSurface> picture_;
  QRegion pictureRegion_;
  int drawnFocusCell_ = -1;  // where the focus rectangle was last painted
  int facePaints_ = 0;
  // A right click opens the face's menu only once the double-click time has passed without a
  // second click, so that the right double click still outputs the face.
  QTimer rightClickTimer_;
  QPoint rightClickAt_;              // logical
  bool rightDoubleClicked_ = false;  // the release that ends a double click opens nothing
  QMenu* faceMenu_ = nullptr;
  QMenu* lockMenu_ = nullptr;
  RecordAddress menuFace_;
};
