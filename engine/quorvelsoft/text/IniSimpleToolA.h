// Ini configuration files ("res://system.ini", feature ini files) through
// SimpleIni, loaded with the engine layer's path schemes (bundle, save
// directory or packs) and saved under the save directory. Section and key
// names match regardless of case; values are SimpleIni's own interface.
//
//   qv::IniSimpleToolA ini;
//   if (ini.loadFile("res://system.ini") == 0) port = ini.GetLongValue("server", "port", 0);
#pragma once

// Only the byte-string form is used, so no wide-character converter is needed.
#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#include <SimpleIni.h>

namespace qv {

class IniSimpleToolA : public CSimpleIniTempl<char, SI_GenericNoCase<char>, SI_ConvertA<char>> {
public:
    IniSimpleToolA();
    virtual ~IniSimpleToolA();

    // SimpleIni's result: 0 on success, -3 when the file cannot be loaded.
    int loadFile(const char* path);
    int saveFile(const char* relativePath, bool addSignature);
};

}  // namespace qv
