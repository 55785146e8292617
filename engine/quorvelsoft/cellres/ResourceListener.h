// The owner of cell resources that wants to hear of every use of one (the
// game's resource manager counts uses to decide which resources may keep
// their textures). A resource reports a use through its notifyUse.
#pragma once

namespace qv {

class CellResource;

class ResourceListener {
public:
    virtual ~ResourceListener() = default;
    virtual void onResourceUsed(CellResource* resource) = 0;
};

}  // namespace qv
