// mimic-cli: the program's evolution run without a window.
#include "CliRun.h"

int main(int argc, char** argv) {
  return RunCli(argc, argv);
}
