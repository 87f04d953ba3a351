// Keeping the mutation groups' ordering tests true when points of a record are replaced from
// elsewhere (a caricature of it, a feature locked to another face's).
#pragma once

#include "Individual.h"

// Gives every face and hairline group whose test holds on the reference sets and fails on the
// changed ones its points back from the reference: first the group's own points; when those
// are already the reference's (the test compares them with points of other groups), every point
// the test reads. Repeats a few rounds, as a group given back can break a test spanning
// another. Returns the number of groups given back, or -1 when a test still fails.
int GiveBackBrokenGroups(const Point (&faceReference)[kFacePointCount],
                         Point (&face)[kFacePointCount],
                         const Point (&haegiwaReference)[kHaegiwaPointCount],
                         Point (&haegiwa)[kHaegiwaPointCount]);

// Gives back, as above, every group whose test holds on the reference sets and fails on the
// probe sets (the same change carried further), whether or not it fails on the changed sets
// yet: a test that a slightly stronger change breaks holds only by a hair, with points nearly
// on top of each other along the axis their curve is drawn on, where the curve overshoots
// wildly. Returns the number of groups given back.
int GiveBackGroupsBrokenIn(const Point (&faceReference)[kFacePointCount],
                           Point (&face)[kFacePointCount],
                           const Point (&faceProbe)[kFacePointCount],
                           const Point (&haegiwaReference)[kHaegiwaPointCount],
                           Point (&haegiwa)[kHaegiwaPointCount],
                           const Point (&haegiwaProbe)[kHaegiwaPointCount]);
