/*
 * Reads an editor XML file into a cell resource and hands out its tile sets by image set name.
 * create parses the document and passes a loader built from it to initFromOutput. The loader then
 * stays with the resource, because getImages makes missing tile sets from it later. A tile set
 * made this way is stored, so later requests return the same object.
 */
#include "game/ui/UECellResource.h"

#include <cstdlib>
#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/graphics/ITiles.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace ui {

UECellResource::UECellResource() = default;
UECellResource::~UECellResource() = default;

UECellResource* UECellResource::create(const std::string& path) {
    // The length test keeps size() - 3 from wrapping. For "a.xml" the comparison starts at 2 and
    // matches; "a.XML" is refused, since case counts.
    if (path.size() < 3 || path.compare(path.size() - 3, 3, "xml") != 0) return nullptr;
    sg2d::SGLogDebug("UECellResource: reading %s", path.c_str());
    int size = 0;
    unsigned char* data = qv::loadFileData(path.c_str(), &size);
    if (!data) return nullptr;
    const std::string text(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    std::free(data);
    std::string why;
    // A document cut short would read as a smaller, valid-looking resource.
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseDocument(text.c_str(), true, &why));
    if (!root) {
        sg2d::SGLog("UECellResource: %s is not a whole XML document (%s)", path.c_str(), why.c_str());
        return nullptr;
    }
    sg2d::SGLogDebug("UECellResource: building %s", path.c_str());
    auto* loader = new qv::XMLOutputLoader(root.get(), path);
    root.reset();
    auto* resource = new UECellResource();
    // A refused loader is already deleted by initFromOutput, so only the resource is deleted here.
    if (!resource->initFromOutput(loader)) {
        sg2d::SGLog("UECellResource: %s refused by the editor output reader", path.c_str());
        delete resource;
        return nullptr;
    }
    sg2d::SGLogDebug("UECellResource: built");
    return resource;
}

bool UECellResource::initFromOutput(qv::OutputLoader* output) {
    if (!output) return false;
    if (!output->isValid()) {
        delete output;
        return false;
    }
    init(output, 0, false);
    return true;
}

qv::ITiles* UECellResource::getImages(const std::string& name) {
    auto it = tiles.find(name);
    if (it != tiles.end() && it->second) return it->second;
    if (loader) {
        auto set = loader->images.find(name);
        if (set != loader->images.end() && set->second) {
            if (qv::ITiles* made = loader->createImages(set->second, 0, false)) {
                // Only a success is stored: after a failure the next call tries the loader again.
                tiles[name] = made;
                return made;
            }
        }
    }
    sg2d::SGLog("UECellResource: error: can not create images from %s in \"%s\"", name.c_str(),
                loader ? loader->getPath().c_str() : "");
    return nullptr;
}

}  // namespace ui
