// The GPU's compressed-texture support, probed once from the GL extension
// string (PVRTC, ATC, S3TC, ETC1). Without an extension string PVRTC counts
// as supported and the others as unsupported.
#pragma once

#include <cstdint>

namespace qv {

void initCompressedTextureSupport();
bool isSupportPVR();
bool isSupportATC();
bool isSupportS3TC();
bool isSupportETC();
// Forgets the probe so that the next init runs again (a new GL context).
void resetCompressedTextureSupport();

// Bytes GL reads for one w x h level of a compressed format it knows (ETC1,
// S3TC, PVRTC, ATC), or 0 for a format this table does not know.
uint64_t compressedLevelBytes(unsigned int internalFormat, uint32_t w, uint32_t h);
// Bytes GL reads for one w x h level of plain pixels of that format and type
// with rows aligned to `alignment`, or 0 for a pair it does not know.
uint64_t plainLevelBytes(unsigned int format, unsigned int type, uint32_t w, uint32_t h, unsigned int alignment);
// False (with a log line naming `who`) when a side is 0 or larger than the
// driver's maximum texture size. Needs the uploading context current.
bool checkTextureSize(const char* who, uint32_t w, uint32_t h);

}  // namespace qv
