// Debian's SimpleIni header keeps its template bodies behind SI_IMPLEMENTATION;
// this file instantiates the one form used here, so no library is needed.
#define SI_IMPLEMENTATION
#include "engine/quorvelsoft/text/IniSimpleToolA.h"

#include <cstdlib>
#include <string>

#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileData.h"

template class CSimpleIniTempl<char, SI_GenericNoCase<char>, SI_ConvertA<char>>;

namespace qv {

IniSimpleToolA::IniSimpleToolA() : CSimpleIniTempl(true, false, false) {}

IniSimpleToolA::~IniSimpleToolA() { Reset(); }

int IniSimpleToolA::loadFile(const char* path) {
    int size = 0;
    unsigned char* data = loadFileData(path, &size);
    if (!data) return SI_FILE;
    int result = LoadData(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    std::free(data);
    return result;
}

int IniSimpleToolA::saveFile(const char* relativePath, bool addSignature) {
    std::string full;
    FileControl::getSavePath(full, relativePath);
    return SaveFile(full.c_str(), addSignature);
}

}  // namespace qv
