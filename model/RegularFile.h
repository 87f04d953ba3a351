// Reading a file that comes from outside the program (a run file, a run log, the XDG user-folder
// list, the settings, a photo): only a regular file, opened without blocking, no larger than
// the caller's cap, read whole into memory.
#pragma once

#include <cstddef>
#include <string>

// Opens path for reading when it is a regular file (a link is followed to its target). A
// folder gives EISDIR, a FIFO, a device or a socket ENODEV; none of them is ever opened in a
// way that blocks or reads endlessly. Returns the descriptor (blocking again, close-on-exec), or
// -1 with the reason in errno.
int OpenRegularFile(const char* path);

// Reads the whole regular file at path into *bytes when it holds at most maxBytes, in time and
// memory linear in its size. Returns 0, or an errno value: those of OpenRegularFile, EFBIG for a
// larger file (found from its size before anything is read, and again if it grows while
// being read), a read error's. *bytes is empty on failure.
int ReadRegularFile(const char* path, std::size_t maxBytes, std::string* bytes);

// Why such a read failed, in words (English, as strerror gives them): a folder, a special file
// and a file above its cap are said as that.
const char* ReadErrorText(int error);

// True when path names nothing, or a regular file of at most maxBytes (links followed), so
// that a library that opens it itself (Qt's settings) neither blocks nor reads endlessly.
// Never opens the file.
bool IsAbsentOrRegularFile(const char* path, std::size_t maxBytes);
