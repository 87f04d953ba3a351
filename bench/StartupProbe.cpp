// Start-up and memory of the program, measured from inside one process started as the program
// is: the time from the process's start to the population view's first paint of faces, the
// resident memory then (one document), and the growth per generation bred with Enter. Prints
// its figures; run it from the project folder (it reads Data/), e.g.
//   QT_QPA_PLATFORM=offscreen build/bench/startup_probe 20 [WINDOW.png]
// With a file name it also saves the window as painted first (at the screen's device pixels:
// twice the size under QT_SCALE_FACTOR=2). Last, the time of the view's repaint and of the
// grid drawn on a raster surface right after one, to hold the offscreen platform's figures
// against a display server's (xvfb-run).
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "CChild1View.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CMimicApp.h"
#include "CMimicDoc.h"
#include "RasterSurface.h"

namespace {

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0.0;
}

// Seconds since the process started, from the kernel's start time of this process.
double SecondsSinceStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Field 22 (start time in clock ticks since boot), counted after the command's parentheses.
  std::size_t at = text.rfind(')');
  for (int field = 2; field < 22 && at != std::string::npos; ++field) at = text.find(' ', at + 1);
  const double startTicks = std::atof(text.c_str() + at + 1);
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  return boot.tv_sec + boot.tv_nsec / 1e9 - startTicks / sysconf(_SC_CLK_TCK);
}

}  // namespace

int main(int argc, char** argv) {
  const int generations = argc > 1 ? std::atoi(argv[1]) : 10;
  const QString shot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  QApplication qtApp(argc, argv);
  CMimicApp app;
  // The probe's own arguments are not the program's: the program would open "20" as a run file.
  if (!app.InitInstance(QStringList{QApplication::arguments().first()})) return 1;
  CChildFrame* child = app.MainWindow()->ActiveChildFrame();
  if (child == nullptr) return 1;
  CChild1View* grid = child->PopulationView();
  QTimer poll;
  bool measured = false;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (measured || grid->FacePaintCount() == 0) return;
    measured = true;
    const double firstPaint = SecondsSinceStart();
    const double atStart = ResidentMiB();
    std::printf("first paint of the faces %.0f ms after the process started\n", firstPaint * 1e3);
    std::printf("resident after start-up with one document: %.1f MiB\n", atStart);
    if (!shot.isEmpty()) app.MainWindow()->grab().save(shot);
    RunState& run = child->GetDocument()->Run();
    for (int g = 0; g < generations; ++g) {
      run.ToggleMark(run.Newest(), g % kPageSize);
      run.KeyDown(GridKey::kEnter, false, nullptr, nullptr);
      grid->repaint();
    }
    const double after = ResidentMiB();
    std::printf("after %d bred generations: %.1f MiB, %.2f MiB a generation\n", generations, after,
                (after - atStart) / generations);
    // The grid drawn on a raster surface right after the view's repaint, in whatever state the
    // platform's painting left the processor (the least of a few, against other processes),
    // and the view's whole repaint.
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) {
      return std::chrono::duration<double, std::milli>(d).count();
    };
    // The grid of cell 150, whatever the window's size on this platform.
    const GridGeometry fixed = ComputeGridGeometry(kGridColumns * 150, kGridRows * 150);
    RasterSurface surface(fixed.width, fixed.height);
    double drawMs = 1e9;
    const Clock::time_point repaints = Clock::now();
    constexpr int kRepaints = 30;
    double drawTotal = 0;
    for (int i = 0; i < kRepaints; ++i) {
      grid->repaint();
      run.SetGridGeometry(fixed);
      const Clock::time_point t0 = Clock::now();
      run.DrawGrid(surface);
      const double d = ms(Clock::now() - t0);
      drawMs = std::min(drawMs, d);
      drawTotal += d;
    }
    const double repaintMs = (ms(Clock::now() - repaints) - drawTotal) / kRepaints;
    std::printf(
        "the view's repaint %.2f ms; after it, the grid at cell 150 on a raster surface "
        "%.3f ms\n",
        repaintMs, drawMs);
    // The bred run is a changed run, and closing it would ask whether to save it: the figures
    // are out, so the probe ends here.
    std::fflush(stdout);
    std::_Exit(0);
  });
  poll.start(1);
  return QApplication::exec();
}
