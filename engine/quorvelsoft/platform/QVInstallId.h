// A random identifier made once per installation and kept in the save root
// ("install-id"), in the upper-case UUID form of a vendor identifier. It
// stands in for the phone's identifier for vendor: stable across runs, tied
// to nothing in the hardware.
//
//   std::string id;
//   if (QVInstallId::get(id)) { /* "3F2A...-...." */ }
#pragma once

#include <string>

class QVInstallId {
public:
    // Reads the id, making and saving a new one when there is none (or the
    // file does not hold one); false when no id could be made.
    static bool get(std::string& out);
    // Whether text is a UUID of 36 characters (8-4-4-4-12 hexadecimal digits).
    static bool isWellFormed(const std::string& text);
    static const char* fileName() { return "install-id"; }
};
