// The one reader of the [IP] section of system.ini ("address" and "port"),
// shared by the game controller and the account service. The port is
// decimal or "0x" hexadecimal; a file without an address is repaired in the
// save area with the built-in host and port 18701.
//
//   std::string host; int port = 0;
//   quorvel::ServerAddressConfig::read("res://system.ini", host, port);
//
// The built-in host is a setting (127.0.0.1 unless set), not a constant.
#pragma once

#include <string>

namespace quorvel {

class ServerAddressConfig {
public:
    static constexpr int kBuiltInPort = 18701;
    static constexpr const char* kSection = "IP";
    static constexpr const char* kDefaultPath = "res://system.ini";
    static constexpr const char* kRepairedName = "system.ini";

    // Host and port of the file; when it has no address, the built-in pair,
    // written back as "system.ini" in the save area. False when the port is
    // not a number from 0 to 65535 (port 0 then).
    static bool read(const std::string& path, std::string& host, int& port);

    // Decimal or "0x" hexadecimal, 0 to 65535; "" reads 0.
    static bool parsePort(const std::string& text, int& port);

    static void setBuiltInHost(const std::string& host);
    static const std::string& getBuiltInHost();
};

}  // namespace quorvel
