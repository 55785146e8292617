// The GPU's compressed-texture support, probed once from the GL extension
// string (PVRTC, ATC, S3TC, ETC1). Without an extension string PVRTC counts
// as supported and the others as unsupported.
#pragma once

namespace qv {

void initCompressedTextureSupport();
bool isSupportPVR();
bool isSupportATC();
bool isSupportS3TC();
bool isSupportETC();
// Forgets the probe so that the next init runs again (a new GL context).
void resetCompressedTextureSupport();

}  // namespace qv
