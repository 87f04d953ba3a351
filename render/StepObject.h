// A pen or brush made for one drawing step: selected when made, and released (the previous
// object selected again, then this one deleted) before the step ends.
#pragma once

#include "DrawSurface.h"

class StepObject {
 public:
  StepObject(DrawSurface& surface, GdiHandle created)
      : surface_(surface), handle_(created), previous_(surface.SelectObject(created)) {}
  StepObject(const StepObject&) = delete;
  StepObject& operator=(const StepObject&) = delete;
  ~StepObject() { Release(); }

  // Selects the previous object again and deletes this one; later calls do nothing.
  void Release() {
    if (handle_ == 0) return;
    surface_.SelectObject(previous_);
    surface_.DeleteObject(handle_);
    handle_ = 0;
  }

 private:
  DrawSurface& surface_;
  GdiHandle handle_;
  GdiHandle previous_;
};
