// The module is built without libpng and libjpeg: the page makes its PNG downloads from
// canvases, so a PNG or JPEG file name given to the raster writers is refused.
#include <cerrno>

#include "PictureFiles.h"

bool WritePng(const PictureView&, const char*) {
  errno = ENOSYS;
  return false;
}

bool WriteJpeg(const PictureView&, const char*, int) {
  errno = ENOSYS;
  return false;
}
