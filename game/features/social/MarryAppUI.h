// The marriage NPC's wedding application: the server's wedding options (at
// most three, titled by position), the items that come with the chosen one
// and the apply button. The NPC dialog opens it by name; the window asks for
// the options at once and builds its screen when they arrive:
//
//   quorvel::MenuOpeners::open(stack, "MarryAppUI");
//
// A refused option list closes it with the server's text; a successful
// application closes it, a refused one leaves it open to try again. Its
// registrations leave with it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/MarriageMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MarryAppUI : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kOpenerName = "MarryAppUI";
    static constexpr const char* kLayout = "jiehun/ui_jiehun1.gui.xml";
    static constexpr int kNone = 3;  // no option shown
    static constexpr int kListClosed = 10, kListOpen = 11;
    static constexpr int kCellCopyTag = 10;
    static constexpr int kFirstTitle = 6;
    static constexpr int kApplied = 342, kChooseFirst = 345;
    static constexpr int kTitleFontSize = 20;

    static MarryAppUI* create();
    ~MarryAppUI() override;

    bool init() override;
    void close() override;
    void update(float dt) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // The title of the option at a position (0 to 2).
    static std::string optionTitle(int position);

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getCurrent() const { return current; }
    int getPrevious() const { return previous; }
    int getOptionCount() const { return int(options.size()); }
    const std::vector<MarryOptionsResponse::Option>& getOptions() const { return options; }
    // The item cells of the option shown, in item order.
    const std::vector<sg2d::SGNode*>& getCells() const { return cells; }

private:
    MarryAppUI();
    void onOptions(NetPackage* packet);
    void onApplied(NetPackage* packet);
    void buildScreen();
    void buildOptionList();
    void showOption(int position);
    void toggleList();

    ui::UESurfaceNode* surface = nullptr;
    std::vector<MarryOptionsResponse::Option> options;
    int current = kNone;
    int previous = kNone;
    std::vector<sg2d::SGNode*> cells;    // retained: the cells shown
    std::vector<sg2d::SGNode*> leaving;  // retained: the cells that go next frame
    ListenerTable listening;
};

}  // namespace quorvel
