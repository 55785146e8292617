// The preview of one legion from the legion list: its name, second text,
// level, members and declaration, fetched from the server, with the button
// that applies to join it. A child of the list window; a join the server
// accepts is handed to the list with this preview's own legion, so two
// previews open at once each act on their own.
//
//   if (LegionJoin* p = LegionJoin::create(npcId, record)) { list->addChild(p); p->setOwner(list); }
//
// It keeps its own copy of the legion's record, so a page the list receives
// again cannot take it away. The preview and join replies go to the open
// previews that asked, oldest first, each to one of them. Main thread only.
#pragma once

#include <string>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/LegionMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ComboxTextInputArea;
class LegionTable;

class LegionJoin : public ui::UECompTouchListener,
                   public ui::UIComponent,
                   public NetPackageListener,
                   public qv::IMEListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan3.gui.xml";
    static constexpr int kTextSize = 18;

    // Autoreleased; null without its layout. Asks for the legion's preview.
    static LegionJoin* create(const UnitId& npcId, const LegionRecord& record);
    ~LegionJoin() override;

    void setOwner(LegionTable* table);
    void requestJoin();
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // A reply routed to this preview (the preview or the join reply).
    void onReceived(NetPackage* packet) override;
    void onIMEAttached(qv::UICompoment*) override {}
    void onIMEDetached(qv::UICompoment*) override {}

    ui::UESurfaceNode* getSurface() const { return surface; }
    ComboxTextInputArea* getDeclarationArea() const { return area; }
    const LegionRecord& getRecord() const { return record; }
    std::string labelText(const char* name) const;

private:
    LegionJoin() = default;
    bool build();
    void onLook(NetPackage* packet);
    void onJoinReply(NetPackage* packet);

    ui::UESurfaceNode* surface = nullptr;
    ComboxTextInputArea* area = nullptr;
    UnitId npcId;
    LegionRecord record;
    LegionTable* owner = nullptr;  // the parent: it outlives the preview
};

}  // namespace quorvel
