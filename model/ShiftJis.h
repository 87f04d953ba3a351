// Conversion of the program's UTF-8 texts to the Shift-JIS (code page 932) bytes its files hold.
#pragma once

#include <string>

std::string Utf8ToCp932(const std::string& utf8);
