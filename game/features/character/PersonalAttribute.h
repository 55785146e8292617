// The attribute page of the character frame (tab 20): level, name, health,
// mana and experience with bars, the base attributes, attack, defence,
// crits, speed, points, legion, the current title with its picker, and the
// pictures of the profession. "b1" asks for the full list and opens the
// details window above the frame.
//
//   frame page: quorvel::RoleAttribute::create() holds one PersonalAttribute.
//
// It asks for the attributes (0x3500) when made, keeps the bars current
// every 0.5 s from the local player and leaves its listeners when it goes.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/core/LegionNotifyCenter.h"
#include "game/net/ListenerTable.h"
#include "game/net/TitleListResponse.h"
#include "game/net/PersonalDetailResponse.h"
#include "game/net/PersonalAttributeResponse.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PersonalAttributeResponse;
class PersonalDetailResponse;
class TitleListResponse;

// Text `id` of the attribute table (table 3), as the legion screens name
// positions with it.
void getAttributeText(std::string& out, int id);

class PersonalAttribute : public ui::UIComponent,
                          public ui::UECompTouchListener,
                          public NetPackageListener,
                          public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "shuxing/ui_shuxing.gui.xml";
    static constexpr const char* kTitleLayout = "shuxing/ui_chenghaoliebiao.gui.xml";
    static constexpr uint16_t kAttributeReply = PersonalAttributeResponse::kTypeField;
    static constexpr uint16_t kDetailReply = PersonalDetailResponse::kTypeField;
    static constexpr uint16_t kTitleListReply = TitleListResponse::kTypeField;
    static constexpr uint16_t kSetTitleReply = TitleListResponse::kSetTitleReply;
    static constexpr int kTitlePickerTag = 10;
    static constexpr int kLevelTag = 11;
    static constexpr int kPictureTag = 12;
    static constexpr int kTitleLabelTag = 13;
    static constexpr int kMarkTag = 14;
    static constexpr float kTitleFrameHeight = 300;

    // Autoreleased; null without the layout.
    static PersonalAttribute* create();
    ~PersonalAttribute() override;

    void refreshBars(float dt = 0);
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // Any change of the player's legion shows its name again.
    void onLegionChanged(int code = -1, int value = -1) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UESurfaceNode* getTitleListSurface() const { return titleListSurface; }
    PersonalAttributeResponse* getAttributeReply() const { return attributeReply.get(); }

private:
    PersonalAttribute();
    bool init() override;
    void onAttributes(NetPackage* packet);
    void onDetails(NetPackage* packet);
    void onTitleList(NetPackage* packet);
    void showTitlePicker();
    void setBar(const char* name, double fraction);
    void showHealthAndMana(uint32_t hp, uint32_t maxHp, uint32_t mp, uint32_t maxMp);
    void showExperience();
    void showLevel(uint16_t level);
    void showPictures(int profession);

    ui::UESurfaceNode* surface = nullptr;
    ui::UESurfaceNode* titleListSurface = nullptr;
    ReplyHolder<PersonalAttributeResponse> attributeReply;
    ReplyHolder<TitleListResponse> titleList;
    ReplyHolder<PersonalDetailResponse> detailReply;
    // Each bar's full width, taken from the layout.
    std::map<std::string, float> barWidths;
    ListenerTable listening;
};

}  // namespace quorvel
