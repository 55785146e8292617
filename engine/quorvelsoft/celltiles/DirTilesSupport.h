// What the three file-backed tile groups share: the texture pixel format
// chosen from an image set's format hint, the clip count an image set can
// really back, the clip table filled from the set, and picture paths built
// from names that came with the project file.
#pragma once

#include <string>

namespace qv {

class ImagesSet;
class ITiles;
class QVTexture2D;

namespace celltiles {

// 0 (RGBA8888) for "png24...", 6 (RGBA4444) for "png8...", else the
// engine's current default alpha pixel format.
int pixelFormatFor(const std::string& imageInfo);

// The set's clip count, limited to the entries its four rectangle lists
// hold (0 for a null set or a negative count); logs when it had to cut.
unsigned int clipCountOf(const ImagesSet* set);

// Clip i = the set's rectangle i, from the last clip to the first.
void setClipsFrom(ITiles& tiles, const ImagesSet& set);
// One clip, when the set has it.
void setClipFrom(ITiles& tiles, const ImagesSet& set, unsigned int index);

// A new texture of the format, linear filtering, clamped to its edges.
QVTexture2D* newTexture(int pixelFormat);

// directory + "/" + relative; false (logged) when the relative part, which
// is made of names from the project file, could leave the directory.
bool picturePath(const std::string& directory, const std::string& relative, std::string& out);

}  // namespace celltiles
}  // namespace qv
