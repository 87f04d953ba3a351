// Helpers of the evolution and command-line tests: selection lists, archives filled with the
// ordinary face and what a bred child must hold. The shared test support (the ordinary face, its
// data files, temporary folders, whole-file reads and writes) comes with this header.
#pragma once

#include <memory>
#include <vector>

#include "GenerationArchive.h"
#include "Individual.h"
#include "OrdinaryFace.h"
#include "TestFiles.h"

// A selection list holding the given entries in order.
SelectionList SelectionOf(const std::vector<RecordAddress>& entries);

// An archive whose generation 0 holds OrdinaryFace(p % 24) at every position p.
std::unique_ptr<GenerationArchive> MakeOrdinaryArchive();

// Adds `tag` to every relative coordinate of the face and hairline blocks and sets every face
// and haegiwa flag to `flag`, so that a child's values show where they came from.
void Tag(Individual& record, double tag, int flag);

// Feature points that no crossover or mutation step writes (0 in every bred child), and the
// hairline points a child takes from its hair parent.
bool InFaceZeroList(int featurePoint);
bool InHaegiwaCopiedRange(int haegiwaPoint);
