// mimic-cli's words: the core's messages from its catalogue (English, Japanese in a Japanese
// locale), and the one way every part of the tool reports on stderr.
#pragma once

#include <string>

#include "Message.h"

// The language of the core's messages, from the environment as the C library reads it
// (LC_ALL, then LC_MESSAGES, then LANG): Japanese for a "ja" locale, English otherwise.
bool CliJapanese();

// The message with its arguments and reasons in place, in the language asked for. The program's
// original messages (verbatim in kMessageShapes) come out as they always have in both.
std::string CliMessageText(const Message& message, bool japanese);
// The untranslated catalogue text of an id (its %1, %2 in it); nullptr for an id without one.
const char* CliMessageSource(MessageId id, bool japanese);

// Prints a line on stderr, prefixed with the program's name.
void Complain(const char* text);
// The same for a core message, in the environment's language; the reason of one of the program's
// original messages (the data file it is about) on a line of its own after it.
void Complain(const Message& message);
