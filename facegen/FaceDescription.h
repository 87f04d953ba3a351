// A starting face described by named proportions and choices instead of raw points, and the
// reader of the text file that holds the 24 descriptions and the shared hair elements.
#pragma once

#include <string>
#include <vector>

// Every face parameter: name, default, meaning. Positions are face-frame units on the left
// half of a face whose top (point 167) is at y = -105 and chin (154) at y = 105; widths are
// distances from the midline, heights are y values (y grows downward). Choices are flag values.
#define MIMIC_FACE_PARAMETERS(X)                                                                   \
  /* head outline */                                                                               \
  X(head_width, 84,                                                                                \
    "half-width at the widest point, beside the eyes (y between temple and cheek)")                \
  X(temple, 66, "half-width at the temple, where the hairline meets the head side")                \
  X(temple_y, -74, "height of the temple point")                                                   \
  X(cheek, 76, "half-width at the cheekbone; must exceed temple")                                  \
  X(cheek_y, 12, "height of the cheekbone point")                                                  \
  X(crown, 0.5, "half-width of the head top as a share of temple (0.4 pointed .. 0.6 broad)")      \
  X(crown_margin, -1, "how far the crown point lies below the highest smooth head top")            \
  X(jaw, 59, "half-width at the jaw angle")                                                        \
  X(jaw_y, 78, "height of the jaw angle")                                                          \
  X(chin, 30, "half-width where the jaw line meets the chin")                                      \
  X(chin_y, 97, "height where the jaw line meets the chin (the chin bottom is at 105)")            \
  X(chin_point, 15, "half-width of the chin bottom: small = pointed, large = square")              \
  X(jaw_round, 0,                                                                                  \
    "how far point 170, halfway from cheek to jaw, lies in from the cheek, as a share of cheek - " \
    "jaw")                                                                                         \
  X(jowl_round, 0.4,                                                                               \
    "where the jowl point lies between chin and jaw widths (1 = as wide as the jaw)")              \
  X(neck, 26, "distance from the midline where the shoulder line starts, hidden behind the chin")  \
  X(shoulder_y, 114, "height of the shoulder corner")                                              \
  X(shoulder, 9, "how far the shoulder side bulges out beyond the shoulder corner")                \
  X(neck_bottom, 132, "height of the lower edge of the shoulders")                                 \
  X(shoulder_margin, 16, "how far the shoulder corner lies outside the cheekbone")                 \
  /* eyes */                                                                                       \
  X(eye_x, 32, "distance of the eye centre (iris) from the midline")                               \
  X(eye_y, -8, "height of the eye centre")                                                         \
  X(eye_width, 15, "half-width of the eye opening, corner to centre")                              \
  X(eye_open, 8, "height of the upper lid above the eye centre")                                   \
  X(eye_lower, 6, "depth of the lower lid below the eye centre")                                   \
  X(eye_tilt, 1, "how much higher the outer corner is than the inner one")                         \
  X(eye_corner_y, -3, "height of the inner corner relative to the eye centre")                     \
  X(iris, 7, "iris radius (3.5 .. 11.5)")                                                          \
  X(crease_gap, 13, "distance of the lid crease above the upper lid")                              \
  X(under_gap, 12, "distance of the under-eye line below the lower lid")                           \
  X(eye_style, 5,                                                                                  \
    "f3: 0 whites, 1 whites+irises, 2 lower lids only, 3 upper lids only, 4 whites+irises+upper "  \
    "lids, 5 all")                                                                                 \
  X(lid_ends, 3,                                                                                   \
    "f0/f1: upper lid run extends 0 not, 1 at the inner end, 2 at the outer end, 3 both")          \
  X(eye_corners, 0, "f2: 0 none, 1 corner lines, 2 lower lid joined to the corners")               \
  X(crease, 1, "f4: lid crease 0 none, 1 whole, 2 outer part, 3 inner part")                       \
  X(under_eye, 0, "f5: under-eye line 0 none, 1 whole, 2 outer part, 3 inner part")                \
  X(lash, 0, "f6: 1 a short flick at the outer corner of each eye")                                \
  X(crows_feet, 0, "f7: 1 two wrinkle lines at the outer corner of each eye")                      \
  X(eye_smile, 0, "1 bends the lower lid upward (closed, smiling eyes with eye_style 2)")          \
  /* brows */                                                                                      \
  X(brow_x, 14, "distance of the brow's inner end from the midline")                               \
  X(brow_height, 36, "height of the brow's inner end above the eye centre")                        \
  X(brow_length, 38, "length of the brow")                                                         \
  X(brow_thick, 8, "thickness of the brow (filled brows)")                                         \
  X(brow_arch, 5, "how far the middle of the brow rises above its inner end")                      \
  X(brow_tilt, 1, "how far the outer end rises above the inner end (negative: droops)")            \
  X(brow_style, 1, "f17: 1 filled and outlined, 2 a single line")                                  \
  X(frown, 0, "f18: vertical frown lines beside the brows 0 none, 1 long, 2 lower, 3 upper")       \
  /* nose */                                                                                       \
  X(nose_y, 28, "height of the nose tip")                                                          \
  X(nose_width, 15, "half-width of the nose wings")                                                \
  X(nose_length, 26, "length of the bridge line above the tip")                                    \
  X(nose_bridge, 9, "distance of the bridge line from the midline")                                \
  X(nose_bottom, 6, "depth of the nose bottom below the tip")                                      \
  X(bridge_line, 0, "f24: bridge line 0 none, 1 on the left side only, 2 both sides")              \
  X(nose_wings, 1, "f25: 1 wing curves")                                                           \
  X(nose_flare, 0, "f26: 1 lines from the nostrils outward")                                       \
  X(nostrils, 0, "f27: 0 two nostril curves, 1 one curve under the tip")                           \
  X(nose_tip, 0, "f28: 1 a curve round the tip")                                                   \
  /* mouth */                                                                                      \
  X(mouth_y, 62, "height of the mouth line at the midline")                                        \
  X(mouth_width, 22, "half-width of the mouth, corner to midline")                                 \
  X(lip_top, 6, "thickness of the upper lip at the midline")                                       \
  X(lip_bow, 2, "height of the upper lip's two peaks above its middle")                            \
  X(lip_bottom, 11, "thickness of the lower lip at the midline")                                   \
  X(smile, 1, "how far the mouth corners rise above the middle (negative: turned down)")           \
  X(mouth_gap, 5, "depth of the open mouth below the mouth line")                                  \
  X(lip_top_line, 1, "f39: 1 outline the top of the upper lip")                                    \
  X(lip_bottom_line, 1, "f40: 1 outline the bottom of the lower lip")                              \
  X(mouth_open, 0, "f41: 0 closed, 1 open")                                                        \
  X(lip_corners, 0,                                                                                \
    "f42: 0 lips end at the corners, 1 upper lip line runs past them, 2 short upper lip over the " \
    "middle")                                                                                      \
  X(open_width, 0, "f44: open mouth 0 in the middle, 1 full width")                                \
  X(mouth_line, 0,                                                                                 \
    "f45: 0 whole mouth line, 1 middle only with lips tapering, 2 middle only, corners at the "    \
    "lip line")                                                                                    \
  /* lines */                                                                                      \
  X(forehead_y, -62, "height of the forehead lines")                                               \
  X(forehead_width, 22, "half-width of the forehead lines")                                        \
  X(forehead_lines, 0, "f50: forehead line 0 none, 1 one, 2 two parallel")                         \
  X(forehead_arc, 0, "f51: 1 an arched line above the forehead lines")                             \
  X(cheek_folds, 0, "f61: 1 lines from the nose wings to beside the mouth")                        \
  X(philtrum, 0, "f62: 0 none, 1 a U under the nose, 2 two short lines, 3 one midline line")       \
  X(chin_line, 0, "f79: 1 a curve across the chin under the lip")                                  \
  X(chin_creases, 0, "f81: 1 short lines from the jaw to the chin")                                \
  /* hairline */                                                                                   \
  X(hair, 1, "h0: 1 draws the hairline fill and the hair mass")                                    \
  X(hair_top, 20, "height of the hair above the head top")                                         \
  X(hair_crown, 0,                                                                                 \
    "how far the hair's crown point stands out from a round arc (positive: squarer top)")          \
  X(hair_side, 7, "how far the hair stands out beside the temple")                                 \
  X(hair_side_y, -86, "height of the hair's side point")                                           \
  X(hair_top_style, 0, "h1: top of the hair 0 one curve, 1 two curves, 2 straight pieces")         \
  X(hairline_y, -80, "height of the forehead hairline at the midline")                             \
  X(hairline_x, 48, "distance of the hairline's side point from the midline")                      \
  X(hairline_side_y, -76, "height of the hairline's side point")                                   \
  X(hairline_style, 0,                                                                             \
    "h2: hairline 0 one curve, 1 two curves (parting / widow's peak), 2 straight")                 \
  X(hair_on_head, 0, "h3: 1 the hair hugs the head contour (cropped or bald on top)")              \
  X(hair_behind, 0, "h4: 0 hair mass over the forehead, 1 behind the face (bare forehead)")        \
  X(locks, 1, "h10: 1 side locks from the temples down to the cheeks")                             \
  X(lock_cover, 16, "how far the lock's outer edge lies inside the face beside the eyes")          \
  X(lock_depth, -14,                                                                               \
    "how far the lock's inner edge lies inside the head side (negative: outside)")                 \
  X(lock_depth_y, -25, "height of that inner edge point")                                          \
  X(lock_bottom, -10,                                                                              \
    "how far the lock's bottom inner corner lies inside the cheek (negative: outside, a wide "     \
    "lock)")                                                                                       \
  X(lock_inner_style, 0, "h11: lock inner edge 0 curve, 1 straight pieces")                        \
  X(lock_outer_style, 0, "h12: lock outer edge 0 curve, 1 straight pieces")                        \
  X(lock_face, 0, "h13: 1 the lock's inner edge follows the face contour")                         \
  X(locks_behind, 0, "h14: 0 locks in front of the face, 1 behind it")                             \
  X(side_hair, 0, "h25: 1 hair hanging from the cheeks down beside the neck")                      \
  X(side_hair_length, 104, "height of the hanging hair's lower end")                               \
  X(side_hair_in, 4, "how far its inner edge lies inside the cheekbone line, halfway down")        \
  X(side_hair_in_end, 16, "how far its inner lower corner lies inside the cheekbone line")         \
  X(side_hair_top, 12, "how far its outer top corner lies outside the cheekbone")                  \
  X(side_hair_out, 24, "how far its outer edge lies outside the cheekbone, halfway down")          \
  X(side_hair_out_end, 22, "how far its outer lower corner lies outside the cheekbone")            \
  X(back_hair, 0, "h30: 1 a panel of hair behind the head and shoulders")                          \
  X(back_hair_width, 6, "how far the back panel's lower end lies outside the cheekbone")           \
  X(back_hair_length, 118, "height of the back panel's side lower end")                            \
  X(back_hair_bottom, 122, "height of the back panel's bottom at the midline")

// Gives each named parameter an index and defines the structures that hold the values read for it.
// The parameter lists are macros that take another macro X, so one row yields both an enum
// constant here and a table row in the .cpp file, in the same order. ReadFaceBook looks a name up
// in the table and writes to the value array at that position; code that uses a description reads
// the same slot through operator[] with the enum constant. A new parameter therefore needs just
// one new row in its list.
enum FaceParameter : int {
// Uses only the name of each row and drops the value and meaning. The first rows become
// k_head_width = 0, k_temple = 1, k_temple_y = 2 and k_cheek = 3. The comma after each constant
// lets kFaceParameterCount follow the last row, where it equals the number of rows and serves as
// the array size.
#define MIMIC_FACE_PARAMETER_ENUM(name, value, meaning) k_##name,
  MIMIC_FACE_PARAMETERS(MIMIC_FACE_PARAMETER_ENUM)
#undef MIMIC_FACE_PARAMETER_ENUM
      kFaceParameterCount
};

// One table row, used for face and hair element parameters alike, so a single FindParameter can
// search both tables. The .cpp file fills it by position as {#name, value, meaning}, so the order
// of these fields must match that order.
struct FaceParameterInfo {
  // The row's name turned into a string, without the k_ prefix of the enum constant: the file says
  // "eye_x" where code says k_eye_x. The comparison is exact, so upper and lower case differ.
  // Renaming a row changes both the constant and the word the description file must use.
  const char* name;
  // The value a parameter has before the file sets anything. Rows may give whole numbers such as
  // 84 or fractions such as 0.5; constants like these convert to double inside the braces. For a
  // face parameter, a [defaults] line replaces the reader's working copy, not this field.
  double defaultValue;
  // Explanatory text for people; ReadFaceBook never looks at it. Long meanings are split into
  // neighbouring string literals, which the compiler joins into one, so a split needs its own
  // space at the seam. Commas are harmless inside the quotes, but one outside them would give the
  // row an extra macro argument.
  const char* meaning;
};
// The extern is needed because a const object at namespace scope is otherwise private to its
// source file; the .cpp file includes this header, so its definition becomes the shared one. Entry
// p describes the parameter whose enum value is p. Inserting a row in the middle shifts later
// indices, which leaves description files valid because they refer to parameters by name.
extern const FaceParameterInfo kFaceParameterTable[kFaceParameterCount];

// The hair elements shared by every starting face (one kamiyouso file), in face-frame units.
#define MIMIC_HAIR_ELEMENT_PARAMETERS(X)                                      \
  X(fringe_cut_y, -44, "height where the fringe leaves the side locks")       \
  X(fringe_middle_y, -64, "height of the fringe's lower edge at the midline") \
  X(tuft, 1, "1 a curled strand standing up from the crown")                  \
  X(tuft_x, -6, "x where the tuft leaves the head")                           \
  X(tuft_y, -100, "height where the tuft leaves the head")                    \
  X(tuft_height, 26, "how far the tuft stands up")                            \
  X(tuft_width, 3, "half-thickness of the tuft at its root")

// A separate type from FaceParameter, so a hair element constant can't be passed to the operator[]
// of a face description by mistake. Both enums are unscoped and put their k_ constants in the same
// scope, so a name used in one list can't be used again in the other: the code would not compile.
enum HairElementParameter : int {
// Works like the face version: k_fringe_cut_y = 0, k_fringe_middle_y = 1, k_tuft = 2 and so on to
// k_tuft_width = 6, which makes kHairElementParameterCount 7.
#define MIMIC_HAIR_PARAMETER_ENUM(name, value, meaning) k_##name,
  MIMIC_HAIR_ELEMENT_PARAMETERS(MIMIC_HAIR_PARAMETER_ENUM)
#undef MIMIC_HAIR_PARAMETER_ENUM
      kHairElementParameterCount
};
// Indexed by HairElementParameter. ReadFaceBook copies these defaults into the book before it
// reads the first line, so a file with no [hair elements] section still yields a full set of
// values.
extern const FaceParameterInfo kHairElementParameterTable[kHairElementParameterCount];

// The complete parameter set of one face, with defaults already merged in: a reader of this struct
// can't tell whether a value came from the table, a [defaults] section or the face's own section.
// The strings and numbers are held by value, so copying a description gives an independent one.
struct FaceDescription {
  // Stays 0 until a header is read. ReadFaceBook accepts a face only if its number is one more
  // than the count already stored, so in a book it read, the face at index 0 has number 1.
  int number = 0;     // 1..24: the data folder facedataN
  // Taken from the header line after the closing bracket, with blanks trimmed and any '#' comment
  // cut off: "[face 3] old sailor # draft" gives "old sailor". It may be empty.
  std::string title;  // a few words saying who this is
  // The braces fill the array with zeros, not with the table's defaults: a description built
  // without ReadFaceBook has head_width 0, not 84. The reader overwrites the whole array with
  // memcpy from its own array of defaults, so both must keep the same element type and length.
  // Choices such as eye_style are stored as doubles too.
  double value[kFaceParameterCount]{};
  // Takes the enum type, so face[k_eye_x] compiles but a bare number such as face[3] does not. It
  // returns a copy, so changes have to go through value. There is no range check:
  // kFaceParameterCount is a size, not a parameter, and must not be passed.
  double operator[](FaceParameter p) const { return value[p]; }
};

// Has no number or title because a book holds just one of these, used for all its faces.
struct HairElementDescription {
  // Zero until ReadFaceBook loads the table defaults, after which lines under [hair elements]
  // replace single entries. Lines under [defaults] don't reach this array, since names there are
  // looked up in the face table only.
  double value[kHairElementParameterCount]{};
  // Read-only access by constant, as in FaceDescription; for example hair[k_tuft_x] gives -6
  // unless the file sets tuft_x.
  double operator[](HairElementParameter p) const { return value[p]; }
};

// Everything ReadFaceBook gets from one description file, owned by value. Reading into a book that
// already has contents replaces them instead of adding to them. Use it only when the returned
// message is empty, since a failed read can leave it partly filled.
struct FaceBook {
  // The face with number N sits at index N - 1. Text without any face section is not an error and
  // leaves this empty, so check before taking the first element.
  std::vector<FaceDescription> faces;  // in file order
  // The section may stand anywhere in the file and may appear more than once. Its lines add up,
  // and if a name is set twice the later value wins.
  HairElementDescription hairElements;
};

// Reads the description file. Layout: "# comment" to the end of a line; "[defaults]",
// "[hair elements]" or "[face N] title" start a section; "name = value" sets a parameter of
// the section ([defaults] changes the starting values of every face section after it).
// Returns an empty string on success, otherwise a message naming the line.
std::string ReadFaceBook(const std::string& text, FaceBook& book);
