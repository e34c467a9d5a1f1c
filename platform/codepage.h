// The Windows console's code page on a UTF-8 terminal: the programs hold their text
// in Windows-1252, the terminal speaks UTF-8.
#pragma once

#include <cstddef>

// True when fd is a terminal and the user's locale says UTF-8 (a locale that is not
// installed here, by its name). The locale is read once, at the first call for a
// terminal.
bool speaks_utf8(int fd);

// Writes the UTF-8 form of one Windows-1252 byte into out (room for 3 bytes) and
// returns its length. The five bytes that Windows-1252 leaves undefined become '?';
// a NUL stays a NUL.
std::size_t utf8_of(unsigned char c, char* out);

// Decodes UTF-8 into Windows-1252 in place and returns the decoded length; a
// character that Windows-1252 lacks, and a malformed sequence, become '?'. When more
// may follow, an unfinished sequence at the end is left undecoded where it stands:
// *kept is its length, so the caller can put text[n - *kept, n) before what comes next.
std::size_t cp1252_from_utf8(char* text, std::size_t n, bool more_may_follow, std::size_t* kept);
