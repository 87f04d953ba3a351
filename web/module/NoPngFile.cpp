// The module is built without libpng: the page makes its PNG downloads from canvases, so a PNG
// file name given to the raster surface is refused.
#include <cerrno>

#include "PictureFiles.h"

bool WritePng(const PictureView&, const char*) {
  errno = ENOSYS;
  return false;
}
