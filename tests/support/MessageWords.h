// Core messages as words in tests: the Japanese wording the program has always shown (mimic-cli's
// catalogue, which keeps it), so that a test reads the message a person sees.
#pragma once

#include <ostream>
#include <string>

#include "Message.h"

std::string Words(const Message& message);
// A message in a test's output: its code and its words.
std::ostream& operator<<(std::ostream& out, const Message& message);
