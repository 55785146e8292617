// The one layout decoder of the game: loads layout files into surfaces,
// builds the game's variants of every control, names them per surface,
// and routes their taps to the surface's screen listener and to the global
// decode listeners. It also builds parts of a loaded layout again (list row
// templates) without naming them.
//
//   ui::UEEditDecode* d = ui::UEEditDecode::shared();
//   ui::UESurfaceNode* s = d->loadSurface("res://kuang/ui_waikuang.gui.xml");
//   d->bindCurrentSurface(screen);
//
// Layouts are read under "ui_edit" (with the scheme of the path given).
// Main thread only; lives for the whole run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/quorvelsoft/uiedit/UIEdit.h"

namespace qv {
class TouchEvent;
class XMLNode;
class XmlNodeManage;
}  // namespace qv

namespace ui {

class UECompTouchListener;
class UEDecodeListener;
class UEPRoot;
class UEResReference;
class UESurfaceNode;

class UEEditDecode : public qv_uiedit::UIEdit {
public:
    typedef std::map<std::string, qv_uiedit::UEComponent*> NameMap;
    // Embedded layouts nest at most this deep.
    static constexpr int kMaxEmbedDepth = 16;

    static UEEditDecode* shared();
    // Loads a window's layout into `owner` and binds it to `listener`: the
    // bound surface, else the loaded one; null (logged under `who`) without
    // the layout. Every window loads its layout this way:
    //   surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "MysteryShop");
    //   if (surface == nullptr) return false;
    // A null owner leaves the surface for the caller to place.
    static UESurfaceNode* loadBoundSurface(sg2d::SGNode* owner, UECompTouchListener* listener,
                                           const std::string& path, const char* who);
    // The same, added to `owner` at z under tag.
    static UESurfaceNode* loadBoundSurface(sg2d::SGNode* owner, UECompTouchListener* listener,
                                           const std::string& path, const char* who, int z, int tag);
    // The same through another decoder than the shared one (null: shared()).
    static UESurfaceNode* loadBoundSurface(UEEditDecode* decoder, sg2d::SGNode* owner, UECompTouchListener* listener,
                                           const std::string& path, const char* who);

    sg2d::SGNode* beforeChildren(qv_uiedit::UEComponent* component, qv::XMLNode* childs, bool& skip) override;
    ~UEEditDecode() override;
    void clearCache() override;
    sg2d::SGNode* loadFile(const std::string& fileName) override;
    // Cached as the base does, plus a reference naming the current surface
    // (or the free-standing layer being built).
    qv::IImage* loadImage(const std::string& path) override;
    // One tile, plus a reference to the (cell resource, tile set) pair.
    bool loadAtlasImage(const std::string& resource, const std::string& imageSet, int tile, qv::IImage*& picture,
                        qv::Rectangle2D& rect) override;
    // Cached; a UECellResource, tracked while a surface is being loaded.
    qv::CellResource* loadCellResource(const std::string& path) override;
    // Layers made outside any surface: each gets a layer id of its own under
    // which its pictures are counted until it dies.
    qv::UILayerRect* makeAtlasLayerRect(const std::string& resource, const std::string& imageSet, int tile, int style,
                                        int cornerSize, float* outSize) override;
    qv::UILayerImage* makeAtlasLayerImage(const std::string& resource, const std::string& imageSet,
                                          int tile) override;
    qv::UILayerRect* makeImageLayerRect(const std::string& path, int style, int cornerSize) override;
    qv::UILayerRect* makeSpriteLayerRect(const std::string& resource, const std::string& spriteSet,
                                         const std::string& spriteName, int animation) override;
    qv_uiedit::UEComponent* createRoot(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createScrollPan(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createFileNode(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createButton(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createToggleButton(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createImageBox(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createLabel(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createGauge(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createCheckBox(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createCanvas(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createTextInput(qv::XMLNode* element) override;
    qv_uiedit::UEComponent* createTextBox(qv::XMLNode* element) override;

    // Builds a layout whose names go into `names` (an embedded layout's own
    // map); its root takes no touch. Null for a refused or unreadable name.
    virtual UEPRoot* loadLayoutInto(NameMap* names, const std::string& path);
    virtual void onComponentClicked(qv_uiedit::UEComponent* component);
    virtual void onComponentTouchBegan(qv_uiedit::UEComponent* component);
    virtual void onComponentTouchMoved(qv_uiedit::UEComponent* component, const qv::TouchEvent* event);

    // Null when the file cannot be read or parsed.
    UESurfaceNode* loadSurface(const std::string& path);
    UESurfaceNode* bindCurrentSurface(UECompTouchListener* listener);
    void setSurfaceListener(int surfaceId, UECompTouchListener* listener);
    UESurfaceNode* getCurrentSurface() const { return m_pCurrentSurface; }
    void clearCurrentSurface() { m_pCurrentSurface = nullptr; }
    bool setCurrentSurfaceById(int id);
    bool setCurrentSurfaceByName(const std::string& layoutName);
    UESurfaceNode* findSurfaceById(int id) const;
    UESurfaceNode* findSurfaceByName(const std::string& layoutName) const;
    std::vector<UESurfaceNode*> findSurfacesByName(const std::string& layoutName) const;
    const std::vector<UESurfaceNode*>& getSurfaces() const { return m_surfaces; }
    void closeSurface(UESurfaceNode* surface);
    void closeSurfaceById(int id);
    void closeSurfaceByName(const std::string& layoutName);
    void removeSurface(UESurfaceNode* surface);

    static qv::XMLNode* findLayoutNode(qv::XMLNode* element, const std::string& name);
    qv::XMLNode* findLayoutNodeById(int surfaceId, const std::string& name) const;
    qv::XMLNode* findLayoutNodeBySurfaceName(const std::string& layoutName, const std::string& name) const;
    qv_uiedit::UEComponent* cloneComponent(UESurfaceNode* surface, const std::string& name, int tag);
    qv_uiedit::UEComponent* buildComponent(qv::XMLNode* element, UESurfaceNode* surface, int tag);
    qv_uiedit::UEComponent* buildComponentForSurfaceName(qv::XMLNode* element, const std::string& layoutName,
                                                         int tag);

    void addDecodeListener(UEDecodeListener* listener);
    void removeDecodeListener(UEDecodeListener* listener);
    // 0: the surface entered the scene; 1: it was destroyed.
    void notifyDecodeListeners(UESurfaceNode* surface, int event);

    void setReleaseOnClose(bool release) { m_bReleaseOnClose = release; }
    bool getReleaseOnClose() const { return m_bReleaseOnClose; }
    // Deletes every reference nobody uses, freeing its resource.
    void purgeUnusedResources();
    // Pictures loaded from file afterwards get linear filtering.
    void addSmoothImage(const std::string& name);
    void addSmoothTiles(const std::string& resource, const std::string& imageSet);
    const std::vector<std::string>& getSmoothImages() const { return m_smoothImages; }
    size_t getReferenceCount() const { return m_references.size(); }
    // Forgets the parsed layouts, so changed files are read again; refused
    // (false) while a surface still points into them.
    bool clearDocumentCache();
    UEResReference* findReference(const void* object) const;

    // A surface going away: it leaves every reference; the ones left
    // without users go at once when both release flags are set.
    void releaseSurfaceResources(UESurfaceNode* surface, bool surfaceReleases);
    // Called by a reference being deleted.
    void freeReferencedResource(UEResReference* reference);
    // A free-standing layer dying: its id leaves every reference; with
    // `deleteUnused` the references left without users go at once.
    void releaseLayer(int layerId, bool deleteUnused);
    const std::vector<int>& getLayerIdsInUse() const { return m_layerIds; }

    class UILayerRectUEEx;
    class UILayerImageUEEx;

protected:
    // Takes the release-on-close flag and the listed pictures and atlas
    // frames ("<atlas>|<frame>") from the start-up UI configuration when
    // the game has filled it in.
    UEEditDecode();

private:
    // Decoder, surface id, surface link and tag on a freshly made control.
    qv_uiedit::UEComponent* stamp(qv_uiedit::UEComponent* component);
    UESurfaceNode* surfaceOf(qv_uiedit::UEComponent* component) const;
    void addUser(UEResReference* reference);
    // Puts the current surface aside and opens a new layer id; the end puts
    // the surface back.
    int beginLayerBuild(UESurfaceNode*& savedSurface);
    void endLayerBuild(UESurfaceNode* savedSurface);
    void deleteReference(UEResReference* reference);

    NameMap* m_pCurrentNames = nullptr;
    UESurfaceNode* m_pCurrentSurface = nullptr;
    int m_nCurrentLayerId = -1;
    bool m_bCloning = false;
    bool m_bAlignRoots = true;
    bool m_bTrackCellResources = false;
    bool m_bReleaseOnClose = true;
    int m_nNewTag = 0;
    // Full paths of the layouts being built, outermost first: a layout
    // never embeds one of them again.
    std::vector<std::string> m_embedChain;
    std::vector<UESurfaceNode*> m_surfaces;
    std::vector<UEDecodeListener*> m_listeners;
    qv::XmlNodeManage* m_pDocuments = nullptr;
    std::vector<UEResReference*> m_references;
    std::vector<int> m_layerIds;
    std::vector<std::string> m_smoothImages;
};

}  // namespace ui
