// The avatar's profession screens, one class for two uses:
//   - the selection window, on the HUD's stack, where a player without an
//     avatar picks its first profession ("hsqd" asks, "selected" sends
//     0x7304 and closes the frame if open);
//   - the change page, in the avatar frame's stack, listing every
//     profession with a mark on the owned ones: an owned one is switched
//     to ("b10", 0x7327), another bought for diamonds ("b11", 0x732e).
// Both show the selected profession's large picture, introduction and a
// figure of the own character showing two skill effects in turn.
//
//   quorvel::MenuOpeners::open(hud, "AvatarChange", quorvel::MenuArgs(codes));   // the selection window
//   quorvel::AvatarChange::createForChange(list);                                 // the change page
//
// A code without a row in the profession table gives no row. The window
// hears 0x7328 and 0x732f while it lives and closes its pop-ups when it
// goes. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class AvatarProfChangeResponse;
class Player;

class AvatarChange : public MenuController,
                     public ui::UECompTouchListener,
                     public NetPackageListener,
                     public ui::ActionListener {
public:
    // The world's name for the selection window.
    static constexpr const char* kSelectionOpener = "AvatarChange";
    static constexpr const char* kSelectionLayout = "shuxing/ui_zhuanzhi.gui.xml";
    static constexpr const char* kChangeLayout = "huashen/ui_hs_huanzhiye.gui.xml";
    static constexpr const char* kSelectRow = "change";
    static constexpr const char* kChangeRow = "secondChange";
    static constexpr const char* kSelected = "selected";
    static constexpr const char* kBuy = "buyAvatar";
    static constexpr const char* kChangeForm = "changeAvatar";
    static constexpr const char* kCancel = "calcel";
    static constexpr int kOwnedMarkTag = 99;
    static constexpr int kFigureTag = 5;
    static constexpr int kRowGap = 25;
    static constexpr int kTextChoose = 258, kTextBuy = 250;
    static constexpr float kFirstWait = 1.0f, kSecondWait = 1.5f;

    static AvatarChange* createForSelection(const std::vector<uint32_t>& professions);
    static AvatarChange* createForChange(const AvatarProfChangeResponse& list);
    ~AvatarChange() override;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    int getCost() const { return cost; }
    void setCost(int v) { cost = v; }

    // The showcase's next step on the preview figure.
    void playPreviewSkill();
    void applyChangedProfession(int code);

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getSelectedCode() const { return selectedCode; }
    int getSelectedIndex() const { return selectedIndex; }
    int getShowcaseStep() const { return showcaseStep; }
    ui::UEPToggleButton* getSelectedRow() const { return selectedRow; }
    size_t getRowCount() const { return rows.size(); }
    ui::UEPToggleButton* getRow(size_t i) const { return i < rows.size() ? rows[i].button : nullptr; }
    Player* getPreview() const;

private:
    struct Row {
        ui::UEPToggleButton* button;
        int owned;  // -1 on the selection window
    };

    AvatarChange(std::vector<int> professions, std::vector<uint8_t> owned, int cost, bool changePage);
    bool initSelection();
    bool initChange();
    void buildList();
    void selectRow(ui::UEPToggleButton* row);
    void showDescription();
    void showPreview();
    void showOwnedState(int owned);
    void setRowPictures(ui::UEPToggleButton* row, int code);
    Row* findRow(const qv_uiedit::UEComponent* component);
    void onChangeResult(NetPackage* packet);
    void onBuyResult(NetPackage* packet);
    void ask(const std::string& okCommand, const std::string& text);

    std::vector<int> professions;
    std::vector<uint8_t> ownedFlags;
    std::vector<Row> rows;
    int selectedCode = 0;
    int showcaseStep = -1;
    ui::UEPToggleButton* selectedRow = nullptr;
    int selectedIndex = -1;
    int cost = 0;
    bool changePage = false;
    ui::UESurfaceNode* surface = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
