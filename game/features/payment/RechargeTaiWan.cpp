/*
 * Shows the regional product list and opens the SDK's payment page for the product tapped. The
 * layout follows from the channel and, for some channels, the label. A product tap stores the name
 * and calls pay; the kPayAgain action calls pay with the stored name, so a payment can be repeated
 * without another tap.
 */
#include "game/features/payment/RechargeTaiWan.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/RegionalPayNote.h"
#include "game/core/SdkChannel.h"
#include "game/net/LoginInfo.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

// The regional payment page's products, by the first three characters.
constexpr const char* kProductPrefixes[] = {"529", "604", "090", "651", "610", "609"};
// Must equal the length of each prefix above, since isProduct compares exactly this many
// characters.
constexpr size_t kPrefixLength = 3;

}  // namespace

RechargeTaiWan* RechargeTaiWan::create() {
    return ui::SetUpMaker::setUpKept(new RechargeTaiWan(), &RechargeTaiWan::init);
}

const char* RechargeTaiWan::layoutFor(int channel, const std::string& label) {
    // Only the first three channels look at the label, which must match in full: channel 1234 with
    // "1170_2" gets kAndroidLayout1, while 1180 gets kAndroidLayout whatever its label.
    switch (channel) {
        case 1170: case 1234: case 1235:
            if (label == "1170_1") return kAndroidLayout;
            if (label == "1170_2") return kAndroidLayout1;
            if (label == "1170_3") return kAndroidLayout2;
            return nullptr;
        case 1180: return kAndroidLayout;
        case 1619: case 1623: return kAppLayout;
        case 1591: return kPlainLayout;
        default: return nullptr;
    }
}

bool RechargeTaiWan::isProduct(const std::string& name) {
    // Too short a name is turned away first. Longer ones pass on their start alone, so "529abc" is
    // a product.
    if (name.size() < kPrefixLength) return false;
    for (const char* prefix : kProductPrefixes) {
        if (name.compare(0, kPrefixLength, prefix) == 0) return true;
    }
    return false;
}

RechargeTaiWan::RechargeTaiWan() : sdk(Sdk_tw::getInstance(true)) {}

// The regional SDK object is the process's: start-up, the account screens
// and the next top-up use the same one, so it stays.
RechargeTaiWan::~RechargeTaiWan() { surface = nullptr; }

bool RechargeTaiWan::init() {
    if (!MenuController::init()) return false;
    PublicConst* pc = PublicConst::getInstance();
    // Kept in 16 bits, and this narrowed value is what layoutFor sees.
    channel = uint16_t(pc->getChannelId());
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    const char* layout = layoutFor(channel, pc->getRkLabel());
    if (layout == nullptr) {
        sg2d::SGLogWarning("RechargeTaiWan: no layout for channel %d, label %s", int(channel),
                           pc->getRkLabel().c_str());
        return true;
    }
    surface = ui::UEEditDecode::loadBoundSurface(this, this, layout, "RechargeTaiWan");
    ui::hideWorldBehind(surface);
    return true;
}

void RechargeTaiWan::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (isProduct(name)) {
        // Set before pay, which reads the member and takes no argument.
        product = name;
        pay();
    }
}

void RechargeTaiWan::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (event == nullptr || event->getAction() == nullptr) return;
    const std::string& command = event->getAction()->getCommand();
    sg2d::SGLog("RechargeTaiWan: item action = %s", command.c_str());
    // Other commands are logged and otherwise ignored.
    if (command == kPayAgain) pay();
}

void RechargeTaiWan::pay() {
    // Nothing to pay before a product was chosen.
    if (product.empty()) return;
    MainController::getInstance();
    // Without login data the note is made for server 0.
    const uint32_t server = g_loginInfo != nullptr ? g_loginInfo->serverId : 0;
    // Taken afresh: whoever made the process's object may have let it go.
    sdk = Sdk_tw::getInstance(true);
    // The callback is SdkChannel's and no pointer to this window is passed, so the page's answer
    // does not depend on the window still being open.
    sdk->openRechargePage(product, regionalPayNote(server), &SdkChannel::onTwCloseWaiting);
}

}  // namespace quorvel
