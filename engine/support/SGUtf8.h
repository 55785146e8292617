// UTF-8 to 16-bit code-unit helpers for the native-font label's line layout.
//
// Text is a zero-terminated UTF-8 byte string; units are 16-bit (characters
// above U+FFFF are truncated to 16 bits, not split into surrogate pairs).
// Malformed sequences become 0xFFFF. No helper ever reads past the
// terminating zero, even for a sequence cut short by it.
#pragma once

#include <cstddef>
#include <vector>

namespace sg2d {

// Number of characters in the text; max = -1 counts the whole text, any
// other value stops after that many bytes. A null text counts 0.
long sg_utf8_strlen(const char* text, long max);

// A new array (delete[] by the caller) of count + 1 units, the last 0.
// The count is stored in *outCount when it is given.
unsigned short* sg_utf8_to_utf16(const char* text, int max = -1, int* outCount = nullptr);

int sg_wcslen(const unsigned short* units);

std::vector<unsigned short> sg_utf16_vec_from_utf16_str(const unsigned short* units);

bool isspace_unicode(unsigned short unit);

// Index of the last element that differs from the unit; -1 when none does.
int sg_utf8_find_last_not_char(const std::vector<unsigned short>& units, unsigned short unit);

// Removes the trailing run of white space, if the text ends in one.
void sg_utf8_trim_ws(std::vector<unsigned short>* units);

}  // namespace sg2d
