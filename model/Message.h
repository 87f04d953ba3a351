// What the core tells a person, as an id and its arguments: every front end turns it into words
// from its own catalogue (the program's translations, mimic-cli's texts, the page's texts.js),
// so no sentence is put together here and each language is one table.
#pragma once

#include <cstdint>
#include <functional>

// Every message the core gives. A new one: its id here, its row in kMessageShapes, and a text in
// each catalogue (app/RunMessages.cpp and app/translations/mimic_en.ts,
// tools/mimic-cli/CliMessages.cpp, web/page/texts.js); the catalogue tests find a missing one.
enum class MessageId : std::uint8_t {
  kNone,
  // A starting-face file that cannot be read (the part being read).
  kFaceFileOpen,
  kFacePoints,
  kFaceFlags,
  kFaceCrOnly,
  kHaegiwaFileOpen,
  kHaegiwaPoints,
  kHaegiwaFlags,
  kHaegiwaCrOnly,
  kKamiyousoFileOpen,
  kKamiyousoPoints,
  kKamiyousoFlags,
  kKamiyousoCrOnly,
  // The output command.
  kOutputDone,
  kPictureWriteFailed,
  kOutputFolderMissing,
  kTextOpenFailed,
  kTextCloseFailed,
  // Breeding at the end of the archive.
  kGenerationLimit,
  kLastGeneration,
  // Run files and run logs: the file and what is wrong with it.
  kRunFileSaveFailed,
  kRunFileOpenFailed,
  kRunFileTooLarge,
  kNotARunFile,
  kRunFileNewer,
  kRunFileDamaged,
  kRunLogRefused,
  // Reasons inside a damaged run file's message.
  kCutShort,
  kBadEntry,
  kEntryTwice,
  kTooManyValues,
  kMarksOutOfRange,
  kMarksTwice,
  kStartFacesUnreadable,
  kStepNotRepeated,
  // Reasons inside a refused run log's message.
  kNotShiftJis,
  kLogFirstLines,
  kLogHeadingMissing,
  kLogTimeWrong,
  kLogMarksUnreadable,
  kLogRecordUnreadable,
  kLogMarksWrong,
  kLogLastOutputUnreadable,
  kLogLastOutputOutOfRange,
  kLogExtraLines,
  kLogCannotBreed,
  // The data file a starting-face message is about: the reason of the loader's message, shown
  // beside its words (which stay as they are), with why it could not be opened.
  kInDataFile,
  kDataFileUnopened,
  // The output's file that failed and why: the reason of the output's messages, shown beside
  // their words (which stay as they are).
  kOutputFileFailed,
  kCount
};
inline constexpr int kMessageIdCount = static_cast<int>(MessageId::kCount);

// The arguments a message's text takes. A catalogue's text refers to them as %1, %2, ... in this
// order, leaving out those the message does not take: its text (a file name, an entry's key), its
// number (a generation, a format version, a size), its reason (a message of its own), the system's
// reason (errno in words, as a failed write or a failed read says it).
enum MessageArgument : std::uint8_t {
  kArgText = 1,
  kArgNumber = 2,
  kArgReason = 4,
  kArgWriteError = 8,
  kArgReadError = 16,
  kArgSystemError = kArgWriteError | kArgReadError,  // either: the last argument
};

struct MessageShape {
  MessageId id;
  const char* code;        // the id's stable name: the page's catalogue key, diagnostics
  std::uint8_t arguments;  // MessageArgument bits
  // The program's original wording, which scripts of the classic behaviour compare byte for
  // byte: mimic-cli shows it as it is in every language.
  bool verbatim;
};

inline constexpr MessageShape kMessageShapes[] = {
    {MessageId::kNone, "none", 0, false},
    {MessageId::kFaceFileOpen, "face-file-open", 0, true},
    {MessageId::kFacePoints, "face-points", 0, true},
    {MessageId::kFaceFlags, "face-flags", 0, true},
    {MessageId::kFaceCrOnly, "face-cr-only", 0, true},
    {MessageId::kHaegiwaFileOpen, "haegiwa-file-open", 0, true},
    {MessageId::kHaegiwaPoints, "haegiwa-points", 0, true},
    {MessageId::kHaegiwaFlags, "haegiwa-flags", 0, true},
    {MessageId::kHaegiwaCrOnly, "haegiwa-cr-only", 0, true},
    {MessageId::kKamiyousoFileOpen, "kamiyouso-file-open", 0, true},
    {MessageId::kKamiyousoPoints, "kamiyouso-points", 0, true},
    {MessageId::kKamiyousoFlags, "kamiyouso-flags", 0, true},
    {MessageId::kKamiyousoCrOnly, "kamiyouso-cr-only", 0, true},
    {MessageId::kOutputDone, "output-done", 0, true},
    {MessageId::kPictureWriteFailed, "picture-write-failed", 0, false},
    {MessageId::kOutputFolderMissing, "output-folder-missing", 0, false},
    {MessageId::kTextOpenFailed, "text-open-failed", 0, true},
    {MessageId::kTextCloseFailed, "text-close-failed", 0, true},
    {MessageId::kGenerationLimit, "generation-limit", 0, true},
    {MessageId::kLastGeneration, "last-generation", 0, true},
    {MessageId::kRunFileSaveFailed, "run-file-save-failed", kArgText | kArgWriteError, false},
    {MessageId::kRunFileOpenFailed, "run-file-open-failed", kArgText | kArgReadError, false},
    {MessageId::kRunFileTooLarge, "run-file-too-large", kArgText | kArgNumber, false},
    {MessageId::kNotARunFile, "not-a-run-file", kArgText, false},
    {MessageId::kRunFileNewer, "run-file-newer", kArgText | kArgNumber, false},
    {MessageId::kRunFileDamaged, "run-file-damaged", kArgText | kArgReason, false},
    {MessageId::kRunLogRefused, "run-log-refused", kArgText | kArgReason, false},
    {MessageId::kCutShort, "cut-short", 0, false},
    {MessageId::kBadEntry, "bad-entry", kArgText, false},
    {MessageId::kEntryTwice, "entry-twice", kArgText, false},
    {MessageId::kTooManyValues, "too-many-values", 0, false},
    {MessageId::kMarksOutOfRange, "marks-out-of-range", kArgNumber, false},
    {MessageId::kMarksTwice, "marks-twice", kArgNumber, false},
    {MessageId::kStartFacesUnreadable, "start-faces-unreadable", kArgReason, false},
    {MessageId::kStepNotRepeated, "step-not-repeated", kArgNumber, false},
    {MessageId::kNotShiftJis, "not-shift-jis", 0, false},
    {MessageId::kLogFirstLines, "log-first-lines", 0, false},
    {MessageId::kLogHeadingMissing, "log-heading-missing", kArgNumber, false},
    {MessageId::kLogTimeWrong, "log-time-wrong", kArgNumber, false},
    {MessageId::kLogMarksUnreadable, "log-marks-unreadable", kArgNumber, false},
    {MessageId::kLogRecordUnreadable, "log-record-unreadable", kArgNumber, false},
    {MessageId::kLogMarksWrong, "log-marks-wrong", kArgNumber, false},
    {MessageId::kLogLastOutputUnreadable, "log-last-output-unreadable", 0, false},
    {MessageId::kLogLastOutputOutOfRange, "log-last-output-out-of-range", 0, false},
    {MessageId::kLogExtraLines, "log-extra-lines", 0, false},
    {MessageId::kLogCannotBreed, "log-cannot-breed", kArgNumber, false},
    {MessageId::kInDataFile, "in-data-file", kArgText, false},
    {MessageId::kDataFileUnopened, "data-file-unopened", kArgText | kArgReadError, false},
    {MessageId::kOutputFileFailed, "output-file-failed", kArgText | kArgWriteError, false},
};

constexpr bool ShapesInIdOrder() {
  if (sizeof kMessageShapes / sizeof kMessageShapes[0] != kMessageIdCount) return false;
  for (int i = 0; i < kMessageIdCount; ++i) {
    if (static_cast<int>(kMessageShapes[i].id) != i) return false;
  }
  return true;
}
static_assert(ShapesInIdOrder(), "one row of kMessageShapes per MessageId, in id order");

constexpr const MessageShape& ShapeOf(MessageId id) {
  return kMessageShapes[static_cast<int>(id) < kMessageIdCount ? static_cast<int>(id) : 0];
}

// A message and its chain of reasons (a damaged file, because the starting faces cannot be read,
// because a face's points are wrong), fixed in size so that breeding can report without
// allocating.
inline constexpr int kMessageDepth = 3;
inline constexpr int kMessageTextCapacity = 256;  // bytes with the terminating zero

struct MessagePart {
  MessageId id = MessageId::kNone;
  int number = 0;
  char text[kMessageTextCapacity] = {};
};

struct Message {
  MessagePart parts[kMessageDepth];  // parts[0] the message, parts[1] its reason, ...
  int systemError = 0;               // errno of the message's system reason

  Message() = default;
  Message(MessageId id) { parts[0].id = id; }  // NOLINT: an id alone is a whole message

  MessageId Id() const { return parts[0].id; }
  explicit operator bool() const { return Id() != MessageId::kNone; }
  const char* Text() const { return parts[0].text; }
  int Number() const { return parts[0].number; }
  // The reason as a message of its own (no id when there is none).
  Message Reason() const;

  // Arguments, for the core's callers that make a message. A text longer than the room is cut
  // at a character boundary.
  Message& WithText(const char* text);
  Message& WithNumber(int number);
  Message& Because(const Message& reason);  // the reason's own reasons follow it
  Message& WithSystemError(int error);
};

// The system's reason in words (English, as strerror gives them), for catalogues: a write's or a
// read's refusal of a file that is not a regular one, or too large, reads as that (see
// WriteErrorText and ReadErrorText).
const char* SystemErrorText(const Message& message);

// How core code hands a message to whoever shows it.
using MessageFn = std::function<void(const Message&)>;
