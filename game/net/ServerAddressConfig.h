// The one reader of the [IP] section of system.ini ("address" and "port"),
// shared by the game controller and the account service. The port is
// decimal or "0x" hexadecimal; a file without an address gives the built-in
// host with the reader's own built-in port (the login server's 18701, the
// account service's 18702), and the account service keeps that repair in
// the save area.
//
//   std::string host; int port = 0;
//   quorvel::ServerAddressConfig::read("res://system.ini", host, port,
//                                      ServerAddressConfig::kBuiltInPort, false);
//
// The built-in host is a setting (127.0.0.1 unless set), not a constant;
// so is each built-in port (its constant unless set).
#pragma once

#include <string>

namespace quorvel {

class ServerAddressConfig {
public:
    static constexpr int kBuiltInPort = 18701;         // the socket login server
    static constexpr int kBuiltInServicePort = 18702;  // the HTTP account service
    static constexpr const char* kSection = "IP";
    static constexpr const char* kDefaultPath = "res://system.ini";
    static constexpr const char* kRepairedName = "system.ini";

    // Host and port of the file; when it has no address, the built-in host
    // and the port standing for builtIn, written back as "system.ini" in the save area when
    // saveRepair is set. False when the port is not a number from 0 to
    // 65535 (port 0 then).
    static bool read(const std::string& path, std::string& host, int& port, int builtIn, bool saveRepair);

    // True when the file can be read and names an address.
    static bool hasAddress(const std::string& path);

    // Decimal or "0x" hexadecimal, 0 to 65535; "" reads 0.
    static bool parsePort(const std::string& text, int& port);

    static void setBuiltInHost(const std::string& host);
    static const std::string& getBuiltInHost();

    // The port that stands for a built-in one (kBuiltInPort,
    // kBuiltInServicePort or a feature's own default): the constant itself
    // until set. A port of 0 or less sets the constant back.
    static void setBuiltInPort(int builtIn, int port);
    static int builtInPort(int builtIn);
};

}  // namespace quorvel
