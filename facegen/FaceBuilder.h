// Turns face descriptions into face records: the absolute points and flags that the data
// files hold (face and hairline per face, hair elements shared by all).
#pragma once

#include <string>
#include <vector>

#include "FaceDescription.h"
#include "Individual.h"

// The face block (absolute feature points, face flags) and the hairline block (absolute
// haegiwa points, haegiwa flags) of one starting face. Points are whole numbers in the frame
// the loader normalises to: point 167 at (0, -105), point 154 at (0, 105), haegiwa point 0 on
// feature point 166, so loading leaves them unchanged.
void BuildFace(const FaceDescription& description, FaceFeatures& face, HaegiwaData& haegiwa);

// The hair elements shared by every starting face, in face-frame units (what the loader holds
// after its 0.6 scaling; the writer scales them back for the file).
void BuildHairElements(const HairElementDescription& description, KamiyousoData& kamiyouso);

// Problems a description shows before any loading: things that would draw badly (an iris
// larger than the eye opening, a philtrum with no room, ...). Empty when none.
std::vector<std::string> CheckDrawing(const FaceDescription& description, const FaceFeatures& face,
                                      const HaegiwaData& haegiwa);
