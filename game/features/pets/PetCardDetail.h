// One pet card in full: icon (with the lock), name, tag, level, range, info
// text, the server's description and the four skills. For the player's own
// card it also offers calling the pet out or dismissing it (or taking the
// card out of the magic array), locking it, and the card's skill, upgrade,
// evolution and magic-skill pages; in the chat's picker it puts the card
// into the chat input as a link.
//
//   if (quorvel::PetCardDetail* w = quorvel::PetCardDetail::create(reply, quorvel::PetCardDetail::kOwnCard))
//       stack->addMenu(w, 0);
//
// It holds a reference on the reply; the lock, call-out and array replies
// change its card in place. The skill, upgrade and evolution pages open
// when the window is destroyed, with a copy of the card that carries the
// reply's experience bonus in its tail. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/PetCardReplies.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PetCardDetail : public MenuController,
                      public ui::ActionListener,
                      public NetPackageListener,
                      public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan1.gui.xml";
    // Display modes: the own card with its actions, the chat picker, read-only.
    static constexpr uint8_t kOwnCard = 0, kChatPicker = 1, kReadOnly = 2;
    enum class NextPage : uint8_t { kNone = 0, kUpgrade = 1, kEvolution = 2, kSkills = 4 };
    static constexpr int kIconTag = 99;
    static constexpr int kUnlearnedText = 222;  // table 1
    static constexpr int kExtraText = 257;      // table 6
    static constexpr const char* kDiscardCommand = "delete";

    using CloseCallback = void (sg2d::SGObject::*)(sg2d::SGObject*);

    // Autoreleased; null without its layout or reply.
    static PetCardDetail* create(PetCardDetailResponse* response, uint8_t displayMode);
    ~PetCardDetail() override;

    bool init() override;
    void onExit() override;
    void close() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // Called once, with the reply, when the window leaves the scene.
    void setCloseCallback(sg2d::SGObject* target, CloseCallback function);

    // The chat link's text: the bare name at level 0, else "Lv.N name".
    static std::string linkText(const PetCardInfo& card);
    // A skill block's title markup (the name escaped).
    static std::string skillTitle(const PetCardDetailSkill& skill);

    const PetCardInfo& getCard() const { return response->card; }
    PetCardDetailResponse* getResponse() const { return response; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    uint8_t getDisplayMode() const { return displayMode; }
    bool hasOwnerControls() const { return ownerControls; }
    NextPage getNextPage() const { return nextPage; }
    // The skill blocks shown (left-out ones not counted).
    int getSkillBlocks() const { return skillBlocks; }

private:
    PetCardDetail() = default;
    void build();
    float addSkillBlock(const PetCardDetailSkill& skill, float x, float y, float width);
    void setButtons();
    void check(const char* name, bool on);
    void onLocked();
    void onLeftArray();
    void openPage();

    bool ownerControls = false;
    uint8_t displayMode = kOwnCard;
    ui::UESurfaceNode* surface = nullptr;
    PetCardDetailResponse* response = nullptr;  // one reference
    sg2d::SGObject* callbackTarget = nullptr;  // one reference
    CloseCallback callbackFunction = nullptr;
    NextPage nextPage = NextPage::kNone;
    int skillBlocks = 0;
    bool callbackDone = false;
};

}  // namespace quorvel
