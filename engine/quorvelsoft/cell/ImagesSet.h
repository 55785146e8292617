// An image set of the editor: a list of rectangular clips and how the picture
// files holding them are laid out (one file per clip, one whole picture, or a
// picture cut into square pieces). The five clip lists always have
// `clipCount` entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/SetObject.h"

namespace qv {

class ImagesSet : public SetObject {
public:
    ImagesSet();
    ImagesSet(int index, const std::string& name);
    ~ImagesSet() override;

    std::string outputFile;
    bool tile = false;
    bool group = false;
    int32_t clipCount = 0;
    std::vector<int32_t> clipX;
    std::vector<int32_t> clipY;
    std::vector<int32_t> clipWidth;
    std::vector<int32_t> clipHeight;
    std::vector<std::string> clipData;
    std::string imageInfo;
    std::vector<std::string> extraLines;
    int32_t totalSplit = 0;
    int32_t allWidth = 0;
    int32_t allHeight = 0;
};

}  // namespace qv
