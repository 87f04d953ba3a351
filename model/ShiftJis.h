// Conversion of the program's UTF-8 texts to the Shift-JIS (code page 932) bytes its files hold,
// and back for the files it reads again.
#pragma once

#include <string>

std::string Utf8ToCp932(const std::string& utf8);

// The Shift-JIS bytes as UTF-8 in *utf8; false when they are not valid code page 932 text.
bool Cp932ToUtf8(const std::string& cp932, std::string* utf8);
