// The core's messages in the program's language: one text per message id, marked for
// translation (Japanese in the source, English in translations/mimic_en.ts).
#pragma once

#include <QString>

#include "Message.h"

// The message with its arguments and reasons in place.
QString RunMessageText(const Message& message);

// The untranslated text of an id (its %1, %2 still in it); nullptr for an id without one, which
// the catalogue test looks for.
const char* RunMessageSource(MessageId id);
