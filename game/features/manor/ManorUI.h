// The manor window: the player's farm of up to ten fields with its level,
// experience bar and income, the stock of mini-game plays, the friends'
// list, and visits to friends' manors. It hosts one manor panel at a time
// (the own manor, a friend's, the mini-game), decodes every manor reply and
// hands field work to the field components it puts on the layout's canvas
// "zhuangyuan ". The server holds all manor state: one request per player
// action, redrawn from the replies.
//
//   quorvel::MenuOpeners::open(stack, quorvel::MenuOpeners::kManor);
//
// One at a time (getInstance makes it, getCurrent never does); opened from
// the homeland hub, the activity pages, the strip's ripe-crops icon and the
// task tracker. It shows nothing until the first manor information reply
// builds its layout; a refused one closes it. Going, it closes its pop-ups
// and an open rewards hub. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/features/manor/ManorGameOverListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Manor;
class ManorBaseData;
class ManorField;
class ManorFriendList;
class ManorInfoReply;
class ManorFriendManorReply;

class ManorUI : public MenuController,
                public NetPackageListener,
                public ui::UECompTouchListener,
                public ui::ActionListener,
                public ManorGameOverListener {
public:
    static constexpr const char* kLayout = "zhuanyuan/ui_zhuangyuan1.gui.xml";
    static constexpr const char* kFieldCanvas = "zhuangyuan ";
    static constexpr int kFirstFieldTag = 1000;
    // A field's touch area "t{N}" carries user tag N; its field has tag N + 999.
    static constexpr int kTouchTagOffset = 999;
    static constexpr int kMostFields = 10;
    static constexpr int kSowHintTag = 133;
    static constexpr int kExpGainTag = 301;
    enum View { kOwnView = 0, kFriendView = 1, kGameView = 2 };

    // The window, made (with its opening request) when none exists; null
    // when it could not start.
    static ManorUI* getInstance();
    static ManorUI* getCurrent();
    ~ManorUI() override;

    bool init() override;
    void close() override;
    void onChildClosed(int childType, int resultCode) override;
    // Back from the seed chooser (or any window above): the sow hint again
    // while no own field is planted.
    void onResume(int resultCode) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    // The mini-game ended with this score: the own manor is reloaded first,
    // the score follows its reply.
    void onGameFinished(int score) override;

    virtual ManorBaseData* getBaseData() const { return baseData; }
    virtual void setBaseData(ManorBaseData* record);
    virtual Manor* getPanel() const { return panel; }
    virtual void setPanel(Manor* next);

    // The current panel's field of that index, or null.
    ManorField* findField(uint8_t index) const;
    bool hasUnplantedField() const;
    bool hasPlantedField() const;
    void updateSowHint(bool show);
    void showExpGain(int amount);
    // -1 without a panel; 1 when the own field numbered after the name's
    // first character is open and planted; else 0.
    int queryGuideField(const std::string& componentName) const;

    // "h:m:s" of the rounded seconds, no leading zeros.
    static std::string formatClock(float seconds);
    // Hours, minutes and seconds with their unit texts, parts of 0 left out.
    static std::string formatDuration(float seconds);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ManorFriendList* getFriendList() const { return friendList; }
    int getViewState() const { return viewState; }
    int getPendingScore() const { return pendingScore; }
    ui::SimpleAnimat* getSowHint() const { return sowHint; }

private:
    ManorUI();
    bool buildLayout();
    void onAccess(NetPackage* packet);
    void onInfo(NetPackage* packet);
    void onFriendPage(NetPackage* packet);
    void onFriendManor(NetPackage* packet);
    void onFieldOpened(NetPackage* packet);
    void onPlanted(NetPackage* packet);
    void onHarvest(NetPackage* packet);
    void onProgress(NetPackage* packet);
    void onFieldUpdate(NetPackage* packet);
    void onWatering(NetPackage* packet);
    void onPrice(NetPackage* packet, const char* okCommand);
    void onPlays(NetPackage* packet);
    void onGame(NetPackage* packet);
    void onReduction(NetPackage* packet);
    void onFriendRefresh(NetPackage* packet);

    // Field work (ManorUIFields.cpp): the panels' fields from the records;
    // the mini-game's reply is ManorUIGame.cpp's.
    void placeOwnFields(Manor* target, const ManorInfoReply& info);
    void placeFriendFields(Manor* target, const ManorFriendManorReply& visit);
    void placeField(Manor* target, int position, ManorField* field);
    void clearFieldsFrom(int position);

    void pressPlantAll();
    void pressFriendRefresh();
    bool pressField(qv_uiedit::UEComponent* component, const std::string& name);
    void confirm(const std::string& ok, const std::string& cancel, const std::string& serverText, int okValue = 0);
    void refreshPanel();
    void startGameAfterRules();
    void removeGainLabel(sg2d::SGNode* label);

    ManorBaseData* baseData = nullptr;
    Manor* panel = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    ManorFriendList* friendList = nullptr;
    int pendingScore = -1;
    ui::SimpleAnimat* sowHint = nullptr;
    int viewState = kOwnView;
    ListenerTable listening;
};

}  // namespace quorvel
