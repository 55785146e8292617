// The pet magic array: the main card as its animated pet with a name line,
// four assist slots as card icons (an empty one with the plus mark), the
// array's four magic skills with their levels, and the server's text
// lines. It changes nothing itself: an empty slot opens the candidate
// list, a filled one or the main pet asks for that card's detail (the hub
// opens it), a skill opens its detail; whenever a change is reported it
// asks for the whole array again.
//
//   if (auto* w = quorvel::PetMagicArrayUI::create()) hubStack->addMenu(w, 0);
//   if (quorvel::PetMagicArrayUI::getInstance()) quorvel::PetMagicArrayUI::requestInfo();
//
// One at a time; the main pet steps a frame every 0.05 s. Every assist
// shown reaches the hub's copy of that card. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SpriteExt1;

class PetMagicArrayUI : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan10.gui.xml";
    static constexpr int kPictureTag = 123, kTextLineTag = 100;
    static constexpr int kSlots = 4, kSkills = 4;
    static constexpr int kNoSkill = -1;
    static constexpr float kStepSeconds = 0.05f;
    // Table 1: the main card's name line, an empty slot, no main card.
    static constexpr int kNameLineText = 262, kEmptySlotText = 267, kNoMainText = 268;
    static constexpr int kLineWidth = 150, kLineZ = 100;
    static constexpr float kFirstTextY = 12, kTextGap = 2, kNameLift = 20;
    static constexpr uint8_t kDetailMode = 3;

    // Autoreleased; null without its layout. Asks for the array at once.
    static PetMagicArrayUI* create();
    // The open array window, or null; never makes one.
    static PetMagicArrayUI* getInstance();
    // The array asked for again (0x6634), with the wait shown.
    static void requestInfo();
    ~PetMagicArrayUI() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void stepPicture(float dt);

    // The main card's name line: text 262 with the level, the quality
    // colour as AARRGGBB and the name, escaped.
    static std::string nameLine(const PetCardInfo& card);

    ui::UESurfaceNode* getSurface() const { return surface; }
    // The main card of the array held now, or null.
    const PetCardInfo* getMainCard() const;
    SpriteExt1* getMainPicture() const { return mainPicture; }
    const PetMagicArrayInfoResponse* getArrayInfo() const { return arrayInfo.get(); }

private:
    PetMagicArrayUI();
    void refresh();
    void showTexts();
    void showMainCard();
    void showNoMainCard();
    void showAssists();
    void showSkills();
    void onSlotClicked(int slot, qv_uiedit::UEComponent* canvas);
    // The assist of the array held now in slot 1-4, or null.
    const PetCardInfo* assistIn(int slot) const;

    ui::UESurfaceNode* surface = nullptr;
    SpriteExt1* mainPicture = nullptr;      // a child of "k5"
    ReplyHolder<PetMagicArrayInfoResponse> arrayInfo;
    ListenerTable listening;
};

}  // namespace quorvel
