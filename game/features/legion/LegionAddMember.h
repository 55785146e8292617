// Two small panels over the member page: the invite panel ("tjcy"), where
// the player types another player's name (at most 10 characters) and
// invites him, and the rank rules panel ("cygl"), three legion texts split
// at their commas into lines, every piece after the first indented.
//
//   if (auto* panel = quorvel::LegionAddMember::create()) memberPage->addChild(panel);
//   if (auto* panel = quorvel::LegionAuthority::create()) memberPage->addChild(panel);
//
// The invite panel leaves after a successful invitation and keeps the name
// after a refusal. Both go with the page; "close" removes either. Main
// thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextInputUI;

class LegionAddMember : public ui::UECompTouchListener,
                        public ui::UIComponent,
                        public NetPackageListener,
                        public qv::IMEListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan10.gui.xml";
    static constexpr int kNameLimit = 10;

    static LegionAddMember* create();
    ~LegionAddMember() override;

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    TextInputUI* getNameInput() const { return nameInput; }
    ui::UEPImageBox* getHint() const { return hint; }

private:
    LegionAddMember() = default;

    ui::UESurfaceNode* surface = nullptr;
    TextInputUI* nameInput = nullptr;
    ui::UEPImageBox* hint = nullptr;
};

class LegionAuthority : public ui::UECompTouchListener, public ui::UIComponent, public NetPackageListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan9.gui.xml";
    static constexpr int kIndent = 20;
    static constexpr int kTexts[] = {201, 202, 203};

    static LegionAuthority* create();

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage*) override {}

    // The pieces of a rules text, split at every comma.
    static std::vector<std::string> pieces(const std::string& text);

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getList() const { return list; }

private:
    LegionAuthority() = default;

    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* list = nullptr;
};

}  // namespace quorvel
