// The bookkeeping record of one resource the layout decoder handed out: the
// resource and the surfaces and free-standing layers using it. Deleting a
// record frees its resource (kind 1: a picture) unless the decoder's cache
// was cleared first (kind 0).
#pragma once

#include <set>
#include <vector>

namespace ui {

class UEEditDecode;
class UESurfaceNode;

class UEResReference {
public:
    enum Kind { kNone = 0, kPicture = 1, kCellResource = 2, kAtlasTiles = 3 };

    UEResReference(UEEditDecode* decoder, int kind, void* object);
    virtual ~UEResReference();
    UEResReference(const UEResReference&) = delete;
    UEResReference& operator=(const UEResReference&) = delete;

    bool hasUsers() const { return !surfaceUsers.empty() || !layerUsers.empty(); }
    void* firstObject() const { return objects.empty() ? nullptr : objects.front(); }

    int kind;
    std::vector<void*> objects;
    std::set<UESurfaceNode*> surfaceUsers;
    std::set<int> layerUsers;
    UEEditDecode* decoder;
};

}  // namespace ui
