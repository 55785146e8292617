// The process-wide registry of named layer templates. It owns the layers it
// holds; `getDefaultLayer` hands every new component a copy of the template
// named "default", when one is registered.
//
//   qv::UILayerRectManager::shared()->put("panel", layer);
//   qv::UILayerRect* copy = qv::UILayerRectManager::shared()->get("panel")->clone();
#pragma once

#include <map>
#include <string>

namespace qv {

class UICompoment;
class UILayerRect;

class UILayerRectManager {
public:
    UILayerRectManager() = default;
    virtual ~UILayerRectManager();
    UILayerRectManager(const UILayerRectManager&) = delete;
    UILayerRectManager& operator=(const UILayerRectManager&) = delete;

    static UILayerRectManager* shared();

    // A layer stored before under that name leaves the map without being
    // deleted; returns `layer`.
    virtual UILayerRect* put(const std::string& name, UILayerRect* layer);
    virtual UILayerRect* get(const std::string& name);
    // False when there is no such entry; otherwise deletes the layer.
    virtual bool remove(const std::string& name);
    virtual void clear();
    // A fresh copy of "default", or null.
    virtual UILayerRect* getDefaultLayer(UICompoment* component);

    size_t size() const { return layers.size(); }

private:
    std::map<std::string, UILayerRect*> layers;
};

}  // namespace qv
