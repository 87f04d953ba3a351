// mimic-cli lineage: how a record and its ancestors were made.
#pragma once

#include <cstdio>

#include "GenerationArchive.h"

// One line per member of the face's family, newest generation first: "G:P" and how it was made.
void PrintLineage(const GenerationArchive& archive, RecordAddress face, std::FILE* out);
