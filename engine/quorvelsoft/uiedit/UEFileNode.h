// A layout placeholder that builds another layout file in its place and
// takes that layout root's size, so repeated blocks are drawn once in the
// editor and embedded wherever they are needed.
#pragma once

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace qv_uiedit {

class UERoot;

class UEFileNode : public UEComponent {
public:
    UEFileNode();
    ~UEFileNode() override;

    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;

    // Builds the named layout with the reader; null when the name is refused
    // by the safe join, the file cannot be read, or its root is bare.
    static sg2d::SGNode* loadLayout(UIEdit* reader, const std::string& fileName);

    UERoot* getEmbeddedRoot() const { return embeddedRoot; }

protected:
    UERoot* embeddedRoot = nullptr;
};

}  // namespace qv_uiedit
