// The attribute page's equipment view: a preview of the avatar figure in
// canvas "roleshow" and twelve item icons over the "itemshow1" to
// "itemshow12" canvases; a tapped icon with an item opens the item popup
// in the frame's stack.
//
//   auto* view = quorvel::AvatarEquipShow::create(surface, framePages);
//   view->setup(figure, items);
//   view->detachPreview();
//   delete view;   // takes its icons and preview off the page
//
// A plain object owned by the attribute page; the item container is the
// page's. Main thread only.
#pragma once

#include "game/ui/ActionListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;
class MenuManage;
class Pack;
class Player;
class RoleShow;

class AvatarEquipShow : public ui::ActionListener {
public:
    static constexpr const char* kEquipCommand = "equip";
    static constexpr int kEmptyTextRgb = 0x2E345D;

    static AvatarEquipShow* create(ui::UESurfaceNode* surface, MenuManage* framePages);
    ~AvatarEquipShow() override;

    void setup(Player* shown, Pack* items);
    // The preview keeps its copy and no longer follows the shown figure.
    void detachPreview();
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // Icon 1 to 12 of the layout (null before setup or outside).
    ItemShow* getIcon(int icon) const;
    RoleShow* getPreview() const { return preview; }

    AvatarEquipShow(const AvatarEquipShow&) = delete;
    AvatarEquipShow& operator=(const AvatarEquipShow&) = delete;

private:
    AvatarEquipShow() = default;

    MenuManage* framePages = nullptr;
    RoleShow* preview = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    Pack* items = nullptr;
    sg2d::SGNode* iconLayer = nullptr;
};

}  // namespace quorvel
