// The child frame of one document: an MDI child window split into the population view (left),
// the preview view (top right) and the empty pane (bottom right). It owns its document.
#pragma once

#include <QMdiSubWindow>
#include <memory>

#include "Layout.h"

class CMimicDoc;
class CViewExSplitWnd;
class CChild1View;
class CChild2View;
class CChild3View;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  // Takes the document; W and H are the desktop's size, read when the frame is made.
  CChildFrame(std::unique_ptr<CMimicDoc> document, int desktopWidth, int desktopHeight,
              QWidget* parent = nullptr);
  ~CChildFrame() override;

  // The child frame that holds a widget, or nullptr.
  static CChildFrame* Of(QWidget* widget);

  CMimicDoc* GetDocument() const { return document_.get(); }
  const ChildFrameLayout& Layout() const { return layout_; }

  // The view that gets the keyboard and the commands; focus follows when this frame is the
  // active child.
  void SetActiveView(QWidget* view);
  QWidget* GetActiveView() const;

  CChild1View* PopulationView() const { return view1_; }
  CChild2View* PreviewView() const { return view2_; }
  CChild3View* EmptyView() const { return view3_; }
  CViewExSplitWnd* OuterSplitter() const { return outer_; }
  CViewExSplitWnd* InnerSplitter() const { return inner_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  // A run with changes not saved asks first: Save (then closes once saved), Discard, Cancel.
  void closeEvent(QCloseEvent* event) override;

 private:
  bool OnCreateClient();

  std::unique_ptr<CMimicDoc> document_;
  ChildFrameLayout layout_;
  QSize desktop_;  // the desktop's size the frame was made for
  CViewExSplitWnd* outer_ = nullptr;
  CViewExSplitWnd* inner_ = nullptr;
  CChild1View* view1_ = nullptr;
  CChild2View* view2_ = nullptr;
  CChild3View* view3_ = nullptr;
  QWidget* activeView_ = nullptr;
};
