// Turning fuzzer bytes into the values that hurt arithmetic: NaN, infinities, huge and tiny
// doubles, the edges of the 32-bit range, and edits of face records built from them.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "Individual.h"

// A double of any kind: raw bits, one of the troublesome values, a whole number of face units
// or a plain value in the face frame's range.
double ConsumeAnyDouble(FuzzedDataProvider& data);

// A flag value: mostly the small values the drawing steps compare with, sometimes any int.
int ConsumeAnyFlag(FuzzedDataProvider& data);

// A sampling step: 1, 0, negative, tiny, huge, NaN, infinite or any double.
double ConsumeSamplingStep(FuzzedDataProvider& data);

// Applies up to maxEdits edits to the record's relative points, flags and sampling step, each
// picked by the next bytes. Returns the number applied.
int ApplyRecordEdits(FuzzedDataProvider& data, Individual& record, int maxEdits);

// One of the well-formed faces 0..BaseFaceCount()-1: the program's 24 starting faces (when
// the project's Data folder loads), the renderer's fixture face and 24 variants of the
// evolution tests' plain face, all with relative sets derived and the start colours.
int BaseFaceCount();
const Individual& BaseFace(int which);
