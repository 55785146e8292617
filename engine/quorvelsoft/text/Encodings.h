// Text encodings: UTF-8 to and from strings of 32-bit code points (malformed
// input becomes "?"), and Base64 (RFC 4648 alphabet, "=" padding, no line
// breaks) for the account requests and the device identifier.
#pragma once

#include <string>

namespace qv {

using U32String = std::basic_string<unsigned int>;

U32String utf8ToUtf32(const std::string& text);
void appendUtf32(const std::string& text, unsigned begin, unsigned count, U32String& out);
std::string utf32ToUtf8(const U32String& text);
void appendUtf8(const U32String& text, unsigned begin, unsigned count, std::string& out);

std::string base64Encode(const std::string& bytes);
// Writes the text and a NUL; `out` holds base64EncodedLength(length) + 1 bytes.
int base64EncodeBlock(char* out, const void* data, int length);
int base64EncodedLength(int length);

}  // namespace qv
