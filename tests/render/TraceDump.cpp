// Prints the trace of a face fixture: trace-dump FIXTURE SIZE WIDTH (for looking at drawings).
#include <cstdio>
#include <cstdlib>

#include "RenderTestSupport.h"
#include "TraceSurface.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: trace-dump FIXTURE SIZE WIDTH\n");
    return 2;
  }
  Individual record = LoadFaceFixture(argv[1]);
  const int size = std::atoi(argv[2]);
  TraceSurface surface(stdout);
  DrawIndividual(record, surface, size / 2, size / 2, size, std::atoi(argv[3]));
  return 0;
}
