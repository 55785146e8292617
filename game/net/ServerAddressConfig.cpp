/*
 * Finds the server's host and port for a given ini file. read() takes them from the file and falls
 * back to process-wide built-in values when no address is named. The setters change those values
 * for later reads, so they must run before the read they should affect.
 */
#include "game/net/ServerAddressConfig.h"

#include <map>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace quorvel {

namespace {

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::string& builtInHost() {
    static std::string s_host = "127.0.0.1";
    return s_host;
}

// Holds just the overridden ports; a missing key means the constant stands for itself.
std::map<int, int>& builtInPorts() {
    static std::map<int, int> s_ports;
    return s_ports;
}

}  // namespace

void ServerAddressConfig::setBuiltInHost(const std::string& host) {
    builtInHost() = host;
}

const std::string& ServerAddressConfig::getBuiltInHost() {
    return builtInHost();
}

// A port equal to builtIn is also stored as no override. After (18701, 9000), builtInPort(18701)
// gives 9000; after (18701, 0) it gives 18701 again.
void ServerAddressConfig::setBuiltInPort(int builtIn, int port) {
    if (port <= 0 || port == builtIn) {
        builtInPorts().erase(builtIn);
    } else {
        builtInPorts()[builtIn] = port;
    }
}

int ServerAddressConfig::builtInPort(int builtIn) {
    const auto it = builtInPorts().find(builtIn);
    return it == builtInPorts().end() ? builtIn : it->second;
}

bool ServerAddressConfig::parsePort(const std::string& raw, int& port) {
    port = 0;
    const std::string text = qv::trim(raw);
    if (text.empty()) {
        return true;
    }
    uint64_t value = 0;
    bool ok = false;
    // Lengths are capped first so a long number cannot wrap into a port.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Two characters of prefix and at most eight digits: "0x490D" reads 18701.
        ok = text.size() <= 2 + 8 && qv::parseHex64(text.substr(2), value);
    } else {
        ok = text.size() <= 10 && qv::parseUnsigned64(text, value);
    }
    // port was set to 0 at the start and stays so on this path.
    if (!ok || value > 65535) {
        return false;
    }
    port = static_cast<int>(value);
    return true;
}

bool ServerAddressConfig::hasAddress(const std::string& path) {
    qv::IniSimpleToolA ini;
    return ini.loadFile(path.c_str()) == 0 && ini.GetValue(kSection, "address", nullptr) != nullptr;
}

bool ServerAddressConfig::read(const std::string& path, std::string& host, int& port, int builtIn,
                               bool saveRepair) {
    qv::IniSimpleToolA ini;
    ini.loadFile(path.c_str());  // a missing file is repaired like one without an address
    const char* address = ini.GetValue(kSection, "address", nullptr);
    if (address == nullptr) {
        host = builtInHost();
        port = builtInPort(builtIn);
        sg2d::SGLogWarning("ServerAddressConfig: %s names no [%s] address, %s:%d used", path.c_str(), kSection,
                           host.c_str(), port);
        if (!saveRepair) return true;
        // The repair is saved under kRepairedName, not under path. A failed save is only logged,
        // because host and port are already usable.
        ini.SetValue(kSection, "address", host.c_str());
        ini.SetValue(kSection, "port", std::to_string(port).c_str());
        if (ini.saveFile(kRepairedName, false) != 0) {
            sg2d::SGLogWarning("ServerAddressConfig: the repaired %s could not be saved", kRepairedName);
        }
        return true;
    }
    // From here host is replaced even if the port then proves bad and the result is false. A
    // missing port key reads as "" and gives 0, not the built-in port.
    host = address;
    const char* portText = ini.GetValue(kSection, "port", "");
    if (!parsePort(portText != nullptr ? portText : "", port)) {
        sg2d::SGLogWarning("ServerAddressConfig: port \"%s\" of %s is no port number, 0 used", portText, path.c_str());
        return false;
    }
    return true;
}

}  // namespace quorvel
