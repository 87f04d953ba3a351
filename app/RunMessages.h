// The run's messages in the program's language. The core (without Qt) writes them in Japanese,
// some fixed, some put together from parts (a file name, a generation, a reason).
#pragma once

#include <QString>

// The message in the program's language; a text that is not one of the run's (the program's
// own, already translated, or a system's reason) comes back as it is.
QString RunMessageText(const char* utf8Text);
QString RunMessageText(const QString& text);
