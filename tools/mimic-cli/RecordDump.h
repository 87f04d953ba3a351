// The text form of a face record printed by `mimic-cli dump`: relative sets and flags, doubles
// with %.17g so that every value reads back exactly.
#pragma once

#include <cstdio>
#include <string>

#include "Individual.h"

// "record G P", "sampling V", then face-rel, face-flag, haegiwa-rel, haegiwa-flag,
// kamiyouso-rel and kamiyouso-flag lines, one value (or point) a line.
std::string RecordDumpText(int g, int p, const Individual& record);
void DumpRecord(std::FILE* out, int g, int p, const Individual& record);
