// Point types shared by the face record and the renderer.
#pragma once

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// A device position: signed 32-bit whole numbers, as the drawing surface takes them.
struct IntPoint {
  int x = 0;
  int y = 0;
};
