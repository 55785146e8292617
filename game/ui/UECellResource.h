// An editor cell resource (sprites, maps and their tile sets) as the layout
// decoder loads it for layouts: read from the editor's XML output, making
// the tile set of an image set on demand when it is not there yet.
//
//   ui::UECellResource* r = ui::UECellResource::create("res://ui_edit/res/atlas/game1.xml");
//   qv::ITiles* tiles = r ? r->getImages("ditu") : nullptr;
//
// Main thread only.
#pragma once

#include <string>

#include "engine/quorvelsoft/cellres/CellResource.h"

namespace qv {
class OutputLoader;
}

namespace ui {

class UECellResource : public qv::CellResource {
public:
    UECellResource();
    ~UECellResource() override;

    // The tile set of that image set, made from the editor output the
    // first time; null (logged) when the output has no such set.
    qv::ITiles* getImages(const std::string& name) override;
    // Takes ownership of the loader; false when it refused its input.
    virtual bool initFromOutput(qv::OutputLoader* loader);

    // Null for a path not ending in "xml", an unreadable file or a document
    // that is not whole.
    static UECellResource* create(const std::string& path);
};

}  // namespace ui
