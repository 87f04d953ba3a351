// The population view paints into a raster surface made once per paint: drawing its 24 faces,
// frames and background into it allocates nothing once the surface exists.
#include <gtest/gtest.h>

#include <memory>

#include "AllocationCounter.h"
#include "GenerationArchive.h"
#include "Layout.h"
#include "PageDrawing.h"
#include "RasterSurface.h"
#include "SelectionRecord.h"
#include "TestSupport.h"

namespace {

TEST(NoAllocationRaster, PaintingThePopulationView) {
  ColorSet colors;
  std::unique_ptr<GenerationArchive> archive = MakeOrdinaryArchive();
  archive->SetColors(&colors);
  SelectionRecord selection;
  selection.fresh = 0;
  selection.lists[0].count = 2;
  selection.lists[0].position[1] = 7;

  for (int cellSize : {186, 2, 600}) {
    RasterSurface surface(6 * cellSize + 5, 4 * cellSize + 3);
    const GdiHandle background = surface.CreateSolidBrush(colors[kBackgroundColor]);
    const int frameWidth = FrameLineWidth(cellSize);
    alloc_count::Arm();
    surface.FillRect(0, 0, surface.Width(), surface.Height(), background);
    DrawPage(*archive, surface, 0, 0, cellSize, LineWidthForSize(cellSize));
    DrawSelectionFrames(surface, selection, colors, 0, 0, 0, cellSize, frameWidth);
    EXPECT_EQ(alloc_count::Disarm(), 0) << "cell size " << cellSize;
    surface.DeleteObject(background);
  }
}

}  // namespace
