// The words the program uses for the face regions and for how a record was made.
#pragma once

#include <QString>

#include "FeatureLocks.h"
#include "RecordLineage.h"

// "目", "鼻", ...: a region as the menus and the lock list name it.
QString FaceRegionLabel(FaceRegion region);
// "G:P", the notation of the grid's records everywhere in the program.
QString RecordLabel(RecordAddress a);
// One line on how a record was made: "1:5 のコピー", "2:1・2:7・2:1 の交叉 (生え際は 2:7)", ...
QString LineageText(const RecordLineage& lineage);
