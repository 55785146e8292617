// The resource file reader the engine reads whole files through (the SAX
// parser, picture files of textures).
//
// The maker's layer installs its own reader (pack files, path schemes) with
// `setDataLoader`; until then a plain reader serves: "res://" names are read
// from the resource root, "save://" names from the save root, "mpq://" and
// plain relative names through the file utilities' search paths, absolute
// names as they stand.
#pragma once

namespace sg2d {

class SGResourceLoader {
public:
    // Returns a malloc'ed buffer (free() by the caller) and its size, or null.
    using DataLoader = unsigned char* (*)(const char* path, int* size);

    static void setDataLoader(DataLoader loader);
    static DataLoader getDataLoader();

    // Reads the whole file through the installed reader; size is 0 on failure.
    static unsigned char* loadFileData(const char* path, int* size);

    // The plain reader described above.
    static unsigned char* defaultLoadFileData(const char* path, int* size);

    // Files larger than this are refused by the plain reader.
    static constexpr long kMaxFileSize = 512L * 1024 * 1024;
};

}  // namespace sg2d
