// Core messages as the program's Japanese words, for tests.
#include "MessageWords.h"

#include "CliMessages.h"

std::string Words(const Message& message) {
  return CliMessageText(message, true);
}

std::ostream& operator<<(std::ostream& out, const Message& message) {
  return out << ShapeOf(message.Id()).code << " \"" << Words(message) << "\"";
}
