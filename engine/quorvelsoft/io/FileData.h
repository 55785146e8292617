// Path schemes and whole-file loading. A path may start with a scheme:
//   "res://"  the read-only resource tree (the bundle),
//   "save://" the writable save directory (see FileControl),
//   "mpq://"  the mounted packs; a path without a scheme also reads the packs.
// `loadFileData` returns a malloc'd block of exactly the file's bytes, with no
// terminating NUL, which the caller frees; parsers must stay within the size.
//
//   int size = 0;
//   unsigned char* bytes = qv::loadFileData("res://system.ini", &size);
//   ... free(bytes);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct FileData {
    int32_t size = 0;
    unsigned char* data = nullptr;  // owned by whoever holds the record
};

unsigned char* loadFileData(const char* path, int* size);
unsigned char* readBundleFile(const char* relativePath, int* size);
unsigned char* readSaveFile(const char* relativePath, int* size);
unsigned char* readPackFile(const char* path, int* size);
void loadFileDataInto(FileData& out, const char* path);
// 1 when loaded (all bytes, NULs included), -1 when the file is missing.
int loadFileString(const char* path, std::string& out);
// 1 when loaded, -1 when missing; the text is cut at each "\n".
int loadFileLines(const char* path, std::vector<std::string>& lines);
std::string getPathScheme(const char* path);
std::string stripPathScheme(const char* path);
bool fileExists(const char* path);
// The pack name a path means: backslashes become "/", and it starts with "/".
std::string normalizePackPath(const char* path);

}  // namespace qv
