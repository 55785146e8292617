// The device's hardware address and the digests made from it.
//
// On Linux the address is that of the first network interface, in name
// order, that is not the loopback and has a six-byte link-layer address (the
// part the desktop plays of a phone's "en0"). It is never sent anywhere by
// the game: the device identifier of the platform bridge is built from the
// per-install id instead (QVInstallId).
#pragma once

#include <string>

class QVDeviceIdentifier {
public:
    // "%02X:%02X:%02X:%02X:%02X:%02X"; false (out cleared) when there is none.
    static bool macaddressQv(std::string& out);
    static bool uniqueGlobalDeviceIdentifierQv(std::string& out);
    // The MD5 digest text of the address followed by the bundle identifier.
    static bool uniqueDeviceIdentifierQv(std::string& out);

    static const char* bundleIdentifier();
    // Formats six bytes as the address text.
    static std::string formatHardwareAddress(const unsigned char bytes[6]);
};
