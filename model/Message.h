// How core code hands a user-visible message (UTF-8) to whoever shows it.
#pragma once

#include <functional>

using MessageFn = std::function<void(const char* utf8Text)>;
