/*
 * Looks layers up by name and frees the ones still held on removal, clearing or destruction. A
 * pointer from `get` stays valid only until its entry is removed or the map is cleared, so callers
 * that keep a layer need a clone.
 */
#include "engine/quorvelsoft/ui/UILayerRectManager.h"

#include "engine/quorvelsoft/ui/UILayerRect.h"

namespace qv {

UILayerRectManager::~UILayerRectManager() { clear(); }

UILayerRectManager* UILayerRectManager::shared() {
    // Lives for the whole run; components made during teardown still ask it.
    static UILayerRectManager* instance = new UILayerRectManager();
    return instance;
}

UILayerRect* UILayerRectManager::put(const std::string& name, UILayerRect* layer) {
    layers[name] = layer;
    return layer;
}

UILayerRect* UILayerRectManager::get(const std::string& name) {
    auto it = layers.find(name);
    return it == layers.end() ? nullptr : it->second;
}

bool UILayerRectManager::remove(const std::string& name) {
    auto it = layers.find(name);
    if (it == layers.end()) return false;
    delete it->second;
    layers.erase(it);
    return true;
}

void UILayerRectManager::clear() {
    std::map<std::string, UILayerRect*> old;
    // The map is already empty when the layers are deleted, so a lookup made from a layer's
    // destructor finds no half-deleted entry.
    old.swap(layers);
    for (auto& entry : old) delete entry.second;
}

UILayerRect* UILayerRectManager::getDefaultLayer(UICompoment*) {
    UILayerRect* d = get("default");
    return d ? d->clone() : nullptr;
}

}  // namespace qv
