// Building messages: arguments copied into the fixed record.
#include "Message.h"

#include <cstring>

#include "AtomicFile.h"
#include "RegularFile.h"

Message Message::Reason() const {
  Message reason;
  for (int i = 1; i < kMessageDepth; ++i) reason.parts[i - 1] = parts[i];
  reason.systemError = systemError;  // the chain's one system reason, wherever it is said
  return reason;
}

Message& Message::WithText(const char* text) {
  std::size_t n = std::strlen(text);
  if (n >= kMessageTextCapacity) {
    n = kMessageTextCapacity - 1;
    // Back to the first byte of a UTF-8 character, so that the cut leaves whole characters.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(parts[0].text, text, n);
  parts[0].text[n] = '\0';
  return *this;
}

Message& Message::WithNumber(int number) {
  parts[0].number = number;
  return *this;
}

Message& Message::Because(const Message& reason) {
  for (int i = 1; i < kMessageDepth; ++i) parts[i] = reason.parts[i - 1];
  if (systemError == 0) systemError = reason.systemError;
  return *this;
}

Message& Message::WithSystemError(int error) {
  systemError = error;
  return *this;
}

const char* SystemErrorText(const Message& message) {
  if (ShapeOf(message.Id()).arguments & kArgReadError) return ReadErrorText(message.systemError);
  return WriteErrorText(message.systemError);
}
