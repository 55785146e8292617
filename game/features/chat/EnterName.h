// The private chat partner's name: typed (ten characters at most) or
// picked from the friend list, stored in the chat store on "queding". It
// opens above the channel choice, which is told (window type 8) when it
// closes:
//
//   getMenuManage()->addMenu(quorvel::EnterName::create(), 0);
//
// While the friend list is open this dialog and the one below it are
// hidden; they come back when the list closes.
#pragma once

#include <string>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/ui/FriendNameCallBack.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

namespace chat {
struct DialogMaker;
}

class EnterName : public MenuController,
                  public ui::UECompTouchListener,
                  public qv::IMEListener,
                  public FriendNameCallBack {
public:
    static constexpr const char* kLayout = "liaotian/ui_liaotian_tanchu1.gui.xml";
    static constexpr int kMenuType = 8;
    static constexpr uint16_t kMaxName = 10;

    // Autoreleased; null without its layout.
    static EnterName* create();
    ~EnterName() override;

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;
    void onFriendName(const std::string& friendName) override;
    void onFriendNameWithValue(const std::string&, int) override {}
    void onResume(int resultCode) override;
    void close() override { requestClose(); }

    void refreshName();
    const std::string& getName() const { return name; }
    bool isHintShown() const;
    qv::SimpleTextInput* getInput() const;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    friend struct chat::DialogMaker;
    EnterName() = default;
    void openFriendPicker();
    void setInputText(const std::string& text);

    ui::UESurfaceNode* surface = nullptr;
    std::string name;
};

}  // namespace quorvel
