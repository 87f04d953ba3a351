// mimic-cli's whole run: arguments, start-up population, scripted breeding, one command.
#pragma once

// Returns the process exit status: 0 done, 1 output not written, 2 bad command line,
// 255 data files missing or the generation limit reached.
int RunCli(int argc, const char* const* argv);
