// The words the program uses for the face regions and for how a record was made.
#pragma once

#include <QString>

#include "FeatureLocks.h"
#include "RecordLineage.h"

// "目", "鼻", ...: a region as the menus and the lock list name it.
QString FaceRegionLabel(FaceRegion region);
// How the program names a face wherever a person reads it: "16世代目の5番" ("generation 16,
// face 5"): generations counted from 0 as the status bar counts them, faces from 1 as the run
// log (Rireki.txt) numbers them.
QString RecordLabel(RecordAddress a);
// The same on two lines ("16世代目" over "5番"), under a small face.
QString RecordLabelLines(RecordAddress a);
// One line on how a record was made: "1世代目の5番のコピー", a crossover of its distinct
// parents (one face crossed with itself is named once), locks, mutation.
QString LineageText(const RecordLineage& lineage);
