// MD5 digests of text as 32 lower-case hexadecimal digits (OpenSSL).
//
//   std::string hex;
//   if (QVStringMD5::stringFromMD5("abc", hex)) { /* 900150983cd24fb0d6963f7d28e17f72 */ }
#pragma once

#include <string>

class QVStringMD5 {
public:
    // False (and out cleared) for the empty string, which has no digest text.
    static bool stringFromMD5(const std::string& text, std::string& out);
};
