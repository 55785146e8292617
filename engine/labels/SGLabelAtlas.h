// A label drawn from a character-map image: each character selects one
// fixed-size cell (cells in rows, the first cell being `startChar`, indices
// taken modulo 256). Suits digits and short codes.
//
//   SGLabelAtlas* l = SGLabelAtlas::create("123", "fonts/lvnum.png", 12, 32, '0');
#pragma once

#include <string>

#include "engine/labels/SGLabelProtocol.h"
#include "engine/misc_nodes/SGAtlasNode.h"

namespace sg2d {

class SGLabelAtlas : public SGAtlasNode, public SGLabelProtocol {
public:
    SGLabelAtlas();
    ~SGLabelAtlas() override;

    static SGLabelAtlas* create(const char* text, const char* charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startChar);
    bool initWithString(const char* text, SGTexture2D* texture, unsigned int itemWidth,
                        unsigned int itemHeight, unsigned int startChar);

    void updateAtlasValues() override;
    void setString(const char* label) override;
    const char* getString() override;

protected:
    std::string m_sString;
    unsigned int m_uMapStartChar;
};

}  // namespace sg2d
