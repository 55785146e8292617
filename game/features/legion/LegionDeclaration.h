// The legion's declaration at the legion NPC: the text players considering
// a join read in the preview, at most 200 characters, with a live counter.
// The server says whether the player may edit it; "qd" sends the text as it
// stands, and the server's stored version replaces it.
//
//   auto* w = quorvel::LegionDeclaration::create(editable, text, npcId, center);
//   if (w != nullptr) stack->addMenu(w, 0);
//
// Change codes 1-3 close it; whenever it closes the legion NPC panel shows
// again. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/core/LegionNotifyCenter.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuController.h"
#include "game/ui/TextInputUIListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ComboxTextInputArea;
class TextShow;

class LegionDeclaration : public ui::UECompTouchListener,
                          public MenuController,
                          public qv::IMEListener,
                          public NetPackageListener,
                          public TextInputUIListener,
                          public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan5.gui.xml";
    static constexpr int kLimit = 200;

    // Autoreleased; null without its layout.
    static LegionDeclaration* create(uint8_t editable, const std::string& declaration, const UnitId& npcId,
                                     LegionNotifyCenter* center);
    ~LegionDeclaration() override;

    bool init() override;
    void close() override;
    void sendChange();
    void updateCounter();
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;
    void onTextChanged() override { updateCounter(); }
    void onLegionChanged(int code, int value) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    ComboxTextInputArea* getTextArea() const { return textArea; }
    TextShow* getCounter() const { return counter; }
    ui::UEPImageBox* getHint() const { return hintImage; }

private:
    LegionDeclaration() = default;
    void buildArea();
    void buildCounter();

    uint8_t editable = 0;
    std::string declaration;
    UnitId npcId;
    LegionNotifyCenter* notifyCenter = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    ComboxTextInputArea* textArea = nullptr;
    TextShow* counter = nullptr;
    ui::UEPImageBox* hintImage = nullptr;
};

}  // namespace quorvel
