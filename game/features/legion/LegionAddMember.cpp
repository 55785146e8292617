/*
 * Builds two panels from layouts, one that sends an invitation and one that lists rules. The
 * invite panel places its own text input inside a layout placeholder, sends the name on "yq" and
 * closes when the reply is accepted; the input's focus events show and hide the hint image. The
 * rules panel needs no server: its init splits the legion texts into pieces and stacks them as
 * lines in a scroll view.
 */
#include "game/features/legion/LegionAddMember.h"
#include "game/ui/GameFont.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UECanvas.h"
#include "game/core/LegionText.h"
#include "game/features/legion/LegionAnswer.h"
#include "game/net/LegionMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChild.h"
#include "game/ui/Notices.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

using namespace msg::legion;

constexpr int kTextInvited = 107;
constexpr float kNameFontSize = 18;
constexpr int kRuleEffect = 4, kZText = 2, kRuleColour = 0xFFFF00, kLeftAligned = 0;
constexpr int kLinesPerLayout = 10;

}  // namespace

// ---- The invite panel

LegionAddMember* LegionAddMember::create() {
    auto* panel = new LegionAddMember();
    // Registered before init, with the removal in the destructor, so a panel whose init fails also
    // leaves the listener table when it is destroyed.
    SendHandler::addListener(kInviteJoinReply, panel);
    return ui::SetUpMaker::setUpOrDrop(panel, &LegionAddMember::init);
}

LegionAddMember::~LegionAddMember() {
    // The input calls this panel on focus changes, so the panel has to be taken off its list
    // before it goes.
    if (nameInput != nullptr) nameInput->removeIMEListener(this);
    SendHandler::removeListener(kInviteJoinReply, this);
}

bool LegionAddMember::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionAddMember");
    if (surface == nullptr) return false;
    // A layout without this placeholder still gives a working panel: nameInput stays null, and the
    // other methods check for that.
    if (ui::UEPTextInput* place = surface->findTextInput("nrk")) {
        // Takes the placeholder's size and becomes its child, so the position set below is
        // relative to the placeholder.
        nameInput = TextInputUI::create("", place->getContentSize());
        if (nameInput != nullptr) {
            nameInput->setLabelStyle(sg2d::sgColor3B{255, 255, 255}, ui::kGameFont, kNameFontSize, 1, "");
            nameInput->setMaxLength(kNameLimit);
            nameInput->setTouchEnabled(true);
            nameInput->addIMEListener(this);
            nameInput->setPosition(sg2d::SGPoint(5, 5));
            place->addChild(nameInput);
        }
    }
    hint = surface->findImageBox("name");
    return true;
}

void LegionAddMember::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "yq") {
        LInviteJoinRequest request(nameInput != nullptr ? nameInput->getText() : std::string());
        SendHandler::sendRequest(&request);
    } else if (name == "close") {
        CloseChild::closeLater(this, 0, nullptr, true);
    }
}

void LegionAddMember::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kInviteJoinReply) return;
    ReplyHolder<LegionPlainResponse> r(new LegionPlainResponse(kInviteJoinReply));
    // When the answer is not taken, the panel stays open and the name can be corrected and sent
    // again.
    if (!legion::answerTaken(*r, packet)) return;
    CloseChild::closeLater(this, 0, nullptr, true);
    notice::redOwn(getLegionText(kTextInvited));
}

void LegionAddMember::onIMEAttached(qv::UICompoment*) {
    if (hint != nullptr) hint->setVisible(false);
}

void LegionAddMember::onIMEDetached(qv::UICompoment*) {
    // The hint returns only over an empty field: after typing "Ann" it stays hidden, after
    // deleting the text it shows again. Without an input it is shown.
    if (hint != nullptr) hint->setVisible(nameInput == nullptr || nameInput->getText().empty());
}

// ---- The rank rules panel

constexpr int LegionAuthority::kTexts[];

LegionAuthority* LegionAuthority::create() {
    return ui::SetUpMaker::setUpOrDrop(new LegionAuthority(), &LegionAuthority::init);
}

std::vector<std::string> LegionAuthority::pieces(const std::string& text) {
    // Starts with one empty piece, so out.back() is valid from the first character. The result has
    // one piece more than the text has commas: "a,b" gives "a" and "b", "a," gives "a" and an
    // empty piece, and an empty text gives one empty piece.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == ',') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

bool LegionAuthority::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionAuthority");
    if (surface == nullptr) return false;
    ui::UEPScrollPan* pane = surface->findScrollPan("nrk");
    list = pane != nullptr ? pane->getScrollView() : nullptr;
    // Without the scroll pane the panel still opens, just without rules, and can be closed as
    // usual.
    if (list == nullptr) return true;
    list->scrollX = false;
    const float width = pane->getContentSize().width;
    const float layoutHeight = surface->getRoot() != nullptr ? surface->getRoot()->getContentSize().height : 0;
    // Taken from the height of the whole layout, not of the pane: a root 300 high gives lines of
    // 30.
    const float lineHeight = layoutHeight / kLinesPerLayout;
    const float blue[4] = {0, 0, 1, 1};
    const int colour = kRuleColour, alignment = kLeftAligned;
    // Runs on across all texts, so each line starts where the last one ended. With a line height
    // of 30, the text "a,b" puts its pieces at 0 and 30, and the next text starts at 90.
    float y = 0;
    for (int key : kTexts) {
        const std::vector<std::string> parts = pieces(getLegionText(key));
        for (size_t i = 0; i < parts.size(); ++i) {
            // Only the first piece of a text starts at the left edge, so it reads as the heading
            // of the pieces after it.
            const float x = i == 0 ? 0 : float(kIndent);
            auto* line = new qv_uiedit::UECanvas();
            line->autorelease();
            line->setContentSize(sg2d::SGSize(width, lineHeight));
            line->setPosition(sg2d::SGPoint(x, y));
            TextShow* words = TextShow::create(int(width - x), kRuleEffect, blue);
            words->appendRuns(parts[i], &colour, &alignment, nullptr);
            words->setPosition(sg2d::SGPoint(x, lineHeight / 2));
            line->addChild(words, kZText);
            list->addContent(line);
            y += lineHeight;
        }
        // Leaves one blank line after each text, even when the text was a single piece.
        y += lineHeight;
    }
    return true;
}

void LegionAuthority::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") CloseChild::closeLater(this, 0, nullptr, true);
}

}  // namespace quorvel
