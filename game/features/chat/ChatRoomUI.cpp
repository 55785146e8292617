/*
 * Runs the chat window: it lists the stored lines of the chosen tab and composes and sends new
 * ones. Lines arrive from the chat store as a listener, are copied into the window's own list and
 * laid out as rows, older ones only when the reader scrolls up to them. The line being written is
 * kept as raw text with slash codes and moves between the input field and a drawn display as
 * editing starts and ends. An item or pet link waits in a slot beside that text, and redrawing
 * drops it once its code is gone.
 */
#include "game/features/chat/ChatRoomUI.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/GameUtils.h"
#include "game/core/PublicConst.h"
#include "game/core/QVDebug.h"
#include "game/core/UserData.h"
#include "game/features/chat/ChannelSetting.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatVoice.h"
#include "game/features/chat/SelectChannel.h"
#include "game/features/chat/SelectFace.h"
#include "game/features/chat/SelectItem.h"
#include "game/features/chat/TouchChat.h"
#include "game/features/chat/VoiceSetting.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameFont.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/RewardHubCloser.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/VoiceHud.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

// Table 0: the tag labels by tag 0-6, the prefixes by send channel 0-5.
constexpr int kTagLabels[7] = {45, 35, 38, 36, 37, 46, 39};
constexpr int kPrefixes[chat::kSendChannels] = {191, 192, 193, 194, 195, 197};
constexpr int kTextPrivateTo = 42, kTextPrivateSaid = 43, kTextPrivateEnd = 44;
constexpr int kTextNation1 = 183, kTextOtherNation = 184;
constexpr int kTextLinkOpen = 99, kTextLinkClose = 100;
// Table 6.
constexpr int kTextEmpty = 19, kTextNoPartner = 20, kTextItemPending = 78, kTextPetPending = 276, kTextHint = 315;
// Entry 0 is not compared: belongs lets tab 0 take every line first.
constexpr uint32_t kTabFilters[ChatRoomUI::kTabs] = {0, chat::kChannel1, chat::kPrivate, chat::kLegion, chat::kTeam};
// Rows are laid out to a little more than one view height, so there is something to scroll when
// older lines remain.
constexpr float kListFill = 1.1f;
constexpr float kNearNewest = 25.0f;
constexpr float kNearOldest = 0.1f;
const float kBlack[4] = {0, 0, 0, 1};

// Set by the constructor and cleared by the destructor, so at most one window is registered here.
ChatRoomUI* s_window = nullptr;

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// The markup goes in as it is, so callers escape plain text first. Size 0 writes no size
// attribute.
std::string run(const std::string& markup, uint32_t rgb, int size = 0) {
    std::string out = "<f color=\"" + chat::colourHex(rgb) + "\"";
    if (size > 0) out += " size=\"" + std::to_string(size) + "\"";
    return out + ">" + markup + "</f>";
}

// The angle brackets are meant to be seen, so they are escaped together with the label.
std::string bracketed(const std::string& label) { return qv::escapeMarkup("<" + label + ">"); }

Player* ownPlayer() { return Player::getLocalPlayer(); }

std::string code(int index) { return PublicConst::getInstance()->getFaceCode(index).substr(0, 2); }

// A letterboxed screen, or one of exactly the design size at the origin.

}  // namespace

// With a window already open that one is returned and the tab argument has no effect. Otherwise 0
// opens the first tab and any other number the private one.
ChatRoomUI* ChatRoomUI::create(int tabArgument) {
    if (s_window != nullptr) return s_window;
    ChatRoomUI* window = ui::inited(new ChatRoomUI());
    if (window == nullptr) return nullptr;
    window->selectTab(tabArgument == 0 ? 0 : 2);
    // Forced, because the constructor has already copied the store's channel: without the 1,
    // setChannel would see no change and return before it set the channel buttons, the voice offer
    // and the prefix.
    window->setChannel(window->sendChannel, 1);
    return window;
}

ChatRoomUI* ChatRoomUI::getInstance() { return s_window; }

ChatRoomUI::ChatRoomUI() {
    s_window = this;
    ChatData* store = ChatData::getInstance();
    store->addChatListener(this);
    sendChannel = store->getSendChannel();
}

ChatRoomUI::~ChatRoomUI() {
    // A recording still running stops unsent.
    voice.reset();
    // The input must not call back into a window that is being destroyed.
    if (input != nullptr) input->removeIMEListener(this);
    // The store may already be gone here, so it is asked for through current and checked.
    if (ChatData* store = ChatData::current()) store->removeChatListener(this);
    if (s_window == this) s_window = nullptr;
    RewardHubCloser::closeIfOpen();
    if (TouchChat* strip = TouchChat::current()) strip->setPrivateEffect(false);
    // The private partner may have changed: the HUD's talk button looks again.
    VoiceHud::refresh();
}

// The surface has to come first, as both the composition parts and the voice part are built on it.
// create picks the tab and channel only after this has succeeded.
bool ChatRoomUI::init() {
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ChatRoomUI");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    buildComposition();
    voice = std::make_unique<ChatVoice>(surface, this);
    return true;
}

// The display and the input lie at the same place in the box: one shows the line with its pictures
// and links, the other its raw text during editing. Without the box all three members stay unset,
// which the methods using them check for.
void ChatRoomUI::buildComposition() {
    ui::UEPCanvas* box = surface->findCanvas("chatbox");
    if (box == nullptr) {
        sg2d::SGLogWarning("ChatRoomUI: no chatbox, nothing can be composed");
        return;
    }
    const float w = float(box->getWidth()), h = float(box->getHeight());
    display = TextShow::create(int(w - 10), 0, kBlack);
    if (display != nullptr) {
        display->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        display->setPosition(sg2d::SGPoint(5, h / 2));
        box->addChild(display);
    }
    input = TextInputUI::create("", sg2d::SGSize(w - 10, h));
    if (input != nullptr) {
        input->setLabelStyle(sg2d::sgColor3B{255, 255, 255}, ui::kGameFont, kInputFontSize, 0, "");
        input->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        input->setPosition(sg2d::SGPoint(5, h / 2));
        input->setMaxLength(kMaxInput);
        input->setTouchEnabled(true);
        // This brings the onIMEAttached and onIMEDetached calls that move the text between input
        // and display.
        input->addIMEListener(this);
        box->addChild(input);
    }
    const std::string words = text(UITextLookup::kWarning, kTextHint);
    if (sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(words.c_str(), "song", 16)) {
        label->setColor(sg2d::sgColor3B{184, 184, 184});
        label->setPosition(sg2d::SGPoint(w / 2, h / 2));
        label->setScaleY(-1);
        label->setVisible(false);
        box->addChild(label);
        hint = label;
    }
}

bool ChatRoomUI::isHintShown() const { return hint != nullptr && hint->isVisible(); }

qv::UIScrollView* ChatRoomUI::getList() const {
    return ui::scrollViewOf(surface, "lk1");
}

std::vector<TextShow*> ChatRoomUI::getRows() const {
    std::vector<TextShow*> rows;
    qv::UIScrollView* view = getList();
    sg2d::SGArray* children = view != nullptr ? view->getContentChildren() : nullptr;
    if (children == nullptr) return rows;
    for (unsigned i = 0; i < children->count(); ++i) {
        if (auto* row = dynamic_cast<TextShow*>(children->objectAtIndex(i))) rows.push_back(row);
    }
    // Children come in the order they were added, and layoutList adds the newest first, so only
    // the position tells the order on screen. The top row, the oldest, comes first.
    std::sort(rows.begin(), rows.end(), [](TextShow* a, TextShow* b) { return a->getPositionY() < b->getPositionY(); });
    return rows;
}

// --- tabs, channels, the list ----------------------------------------------

void ChatRoomUI::selectTab(int t) {
    // Choosing the current tab again does nothing, so the list is not rebuilt and keeps its scroll
    // place.
    if (t == tab || t < 0 || t >= kTabs) return;
    tab = t;
    if (voice) voice->resetPlayback();
    for (int i = 0; i < kTabs; ++i) {
        // The buttons count from one: tab 0 is z1 and tab 4 is z5.
        if (ui::UEPToggleButton* b = surface->findToggleButton("z" + std::to_string(i + 1))) {
            b->setKeepChecked(true);
            b->setChecked(i == t);
        }
    }
    refreshList();
}

void ChatRoomUI::setChannel(int c, int force) {
    if (c == sendChannel && force != 1) return;
    if (c < 0 || c >= chat::kSendChannels) c = 0;
    ChatData* store = ChatData::getInstance();
    sendChannel = c;
    // The private channel needs a partner, else channel 0 is taken. This comes before the store is
    // told, so the store gets the channel really in use.
    if (c == chat::kPrivateSendChannel && store->getPrivateTarget().empty()) sendChannel = 0;
    store->setSendChannel(sendChannel);
    updateHint();
    for (int i = 0; i < chat::kSendChannels; ++i) {
        if (qv_uiedit::UEComponent* b = surface->findComponent(qv::formatPlaceholders("channel{0%d}", i))) {
            b->setVisible(i == sendChannel);
        }
    }
    if (voice) voice->offer(voiceOffered());
    renderComposition();
}

// Voice is offered only where there is someone to hear it: a private partner, a legion with a name
// or a team. The other channels have none.
bool ChatRoomUI::voiceOffered() const {
    switch (sendChannel) {
        case chat::kPrivateSendChannel: return !ChatData::getInstance()->getPrivateTarget().empty();
        case 3: return g_userData != nullptr && !g_userData->legion().legionName.empty();
        case 4: return g_userData != nullptr && g_userData->getTeam() != nullptr;
        default: return false;
    }
}

// Tabs 1 to 4 compare the whole channel word, not single bits, so a line without a channel
// (0xFFFFFFFF) appears only on tab 0.
bool ChatRoomUI::belongs(const ChatMessage& m) const {
    return tab == 0 || (tab > 0 && tab < kTabs && m.type == kTabFilters[tab]);
}

// The lines are copied because the store trims its own. Lines that onChatMessage passed over for
// another tab come back here, since the store is read afresh.
void ChatRoomUI::refreshList() {
    unshown = 0;
    shown.clear();
    for (const ChatMessage* m : ChatData::getInstance()->getMessages()) {
        if (belongs(*m)) shown.push_back(*m);
    }
    layoutList();
    adjustScroll();
}

TextShow* ChatRoomUI::makeRow(const ChatMessage& m) {
    qv::UIScrollView* view = getList();
    TextShow* row = view != nullptr ? TextShow::create(int(view->getWidth()), 0, kBlack) : nullptr;
    if (row == nullptr) return nullptr;
    row->setLinkListener(this);
    if (m.isVoice()) {
        // The line's name and a bubble that plays it, not its markup.
        ChatMessage line = m;
        line.text.clear();
        // The channel tag is hidden on every tab but 0, where the lines can come from different
        // channels.
        formatMessage(line, row, tab != 0 ? 1 : 0, kListFontSize);
        // When no bubble can be attached the row is emptied and the line is written with its text
        // after all, so it does not end up as a bare name.
        if (!ChatVoice::attachBubble(row, m)) {
            row->clear();
            formatMessage(m, row, tab != 0 ? 1 : 0, kListFontSize);
        }
        return row;
    }
    formatMessage(m, row, tab != 0 ? 1 : 0, kListFontSize);
    return row;
}

// Works from the newest line backwards. Each older row takes position 0 and pushes the rows
// already placed down by its height and the gap: after a newest row of height 20, an older one of
// 30 moves it to 30 plus the gap. It stops once the rows pass the limit or a row cannot be made.
void ChatRoomUI::layoutList() {
    qv::UIScrollView* view = getList();
    if (view == nullptr) return;
    view->removeAllContent(true);
    const float limit = kListFill * float(view->getHeight());
    std::vector<TextShow*> rows;
    float total = 0;
    int i = int(shown.size()) - 1;
    for (; i >= 0 && total <= limit; --i) {
        TextShow* row = makeRow(shown[size_t(i)]);
        if (row == nullptr) break;
        const float h = row->getContentSize().height;
        for (TextShow* r : rows) r->setPositionY(r->getPositionY() + h + kRowGap);
        row->setPosition(sg2d::SGPoint(0, 0));
        view->addContent(row);
        rows.push_back(row);
        total += h + kRowGap;
    }
    // Older lines than these are not laid out: the list shows what fills it.
    unshown = i + 1;
    view->updateContentBounds();
}

// Adds at most one older row per frame, once the view is within a tenth of its height from the
// top. unshown counts the lines not yet laid out, so the next one is at unshown - 1: with 50 lines
// and the newest 10 placed, unshown is 40 and shown[39] follows.
void ChatRoomUI::visit() {
    qv::UIScrollView* view = unshown > 0 ? getList() : nullptr;
    if (view != nullptr && unshown <= int(shown.size()) &&
        view->getScrolledTop() <= kNearOldest * float(view->getHeight())) {
        if (TextShow* row = makeRow(shown[size_t(unshown - 1)])) {
            const float step = row->getContentSize().height + kRowGap;
            for (TextShow* r : getRows()) r->setPositionY(r->getPositionY() + step);
            row->setPosition(sg2d::SGPoint(0, 0));
            view->addContent(row);
            view->updateContentBounds();
            // The rows in view stay where they were.
            view->scrollTo(0, view->getViewRect().y + step, false);
            // The growth at the top is counted in here, so that adjustScroll does not take it for
            // new lines at the bottom.
            lastContentHeight += step;
        }
        // Counted down even when the row could not be made, so one bad line is passed over and not
        // tried again on every frame.
        --unshown;
    }
    if (voice) voice->update();
    MenuController::visit();
}

void ChatRoomUI::appendRow(const ChatMessage& m) {
    qv::UIScrollView* view = getList();
    if (view == nullptr) return;
    // Starting one gap above zero puts the first row of an empty list exactly at 0.
    float bottom = -float(kRowGap);
    for (TextShow* r : getRows()) bottom = std::max(bottom, r->getPositionY() + r->getContentSize().height);
    if (TextShow* row = makeRow(m)) {
        row->setPosition(sg2d::SGPoint(0, bottom + kRowGap));
        view->addContent(row);
        view->updateContentBounds();
    }
}

void ChatRoomUI::adjustScroll() {
    qv::UIScrollView* view = getList();
    if (view == nullptr) return;
    float height = 0;
    for (TextShow* r : getRows()) height = std::max(height, r->getPositionY() + r->getContentSize().height);
    const float viewHeight = float(view->getHeight());
    // By now the distance to the bottom includes the new rows, so their height is allowed on top
    // of the margin. Growing from 400 to 440, a reader who was at the bottom has 40 left, within
    // 65, and follows; one who was 100 up has 140 and stays put.
    if (view->getRemainingBottom() <= kNearNewest + (height - lastContentHeight)) {
        // Content shorter than the view gives a negative offset, which is held at the top.
        view->scrollTo(0, std::max(0.0f, height - viewHeight), false);
    }
    lastContentHeight = height;
}

void ChatRoomUI::onChatMessage(const ChatMessage& m) {
    if (!belongs(m)) return;
    shown.push_back(m);
    // The first line goes through layoutList, which empties the view and sets unshown afresh;
    // later lines are added below without touching the rows already there.
    if (shown.size() < 2) {
        layoutList();
    } else {
        appendRow(m);
    }
    adjustScroll();
    if (voice) voice->onNewLine(m);
}

// Builds the line as one markup string and adds it to the row. Names and labels are plain text and
// are escaped here, while the message text is already markup and goes in unchanged.
void ChatRoomUI::formatMessage(const ChatMessage& m, TextShow* row, int hideTag, int fontSize) {
    if (row == nullptr) return;
    const int tag = chat::tagIndex(m.type);
    // The whole word is compared because tagIndex would give such a line tag 1, and with it the
    // colour of that channel.
    const uint32_t colour = m.type == chat::kNoChannel ? m.colour : chat::tagColour(tag);
    std::string x = "<t size=\"" + std::to_string(fontSize) + "\">";
    // Tag 7 has no label, and the test also keeps the index inside the seven entries.
    if (hideTag == 0 && tag < 7) x += run(bracketed(text(UITextLookup::kMenu, kTagLabels[tag])), colour);
    std::string nation;
    Player* own = ownPlayer();
    // Nation 0 is left out, and so is the player's own. While there is no local player, any other
    // nation is shown.
    if (m.nation != 0 && (own == nullptr || int(own->getNation()) != int(m.nation))) {
        nation = bracketed(text(UITextLookup::kUtil, m.nation == 1 ? kTextNation1 : kTextOtherNation));
    }
    const std::string name = qv::escapeMarkup(m.name);
    if (m.type == chat::kPrivate) {
        const std::string y = run(qv::escapeMarkup(text(UITextLookup::kMenu, kTextPrivateTo)), colour, kPrivateRunSize);
        const std::string t =
            run(qv::escapeMarkup(text(UITextLookup::kMenu, kTextPrivateSaid)), colour, kPrivateRunSize);
        const std::string s =
            run(qv::escapeMarkup(text(UITextLookup::kMenu, kTextPrivateEnd) + ":"), colour, kPrivateRunSize);
        const std::string n = nation.empty() ? std::string() : run(nation, colour, kPrivateRunSize);
        const std::string p = run(name, m.colour, kPrivateRunSize);
        // Both directions use the same pieces in a different order: the name follows the two
        // phrases in an outgoing line and leads them in an incoming one.
        x += m.outgoing == 1 ? y + t + n + p + s : n + p + t + y + s;
    } else {
        if (!nation.empty()) x += run(nation, colour);
        if (m.showName == 1 && !m.name.empty()) x += run(name + ":", m.colour);
    }
    x += "<font color=\"" + chat::colourHex(colour) + "\" size=\"" + std::to_string(fontSize) + "\">" + m.text +
         "<br/></font></t>";
    // The sender's link goes after each run's own: a touch on the line names
    // the sender, and one on an item or pet link names its owner as well.
    qv::TextAttribute sender;
    sender.link = chat::playerLink(m);
    row->appendRichText(TextShow::richTextFromXml(chat::keepSpaces(x).c_str()), nullptr,
                        sender.link.empty() ? nullptr : &sender, 0);
}

// --- components and links --------------------------------------------------

void ChatRoomUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name.size() == 2 && name[0] == 'z' && name[1] >= '1' && name[1] <= '5') {
        // The digit becomes the tab index, so z3 gives tab 2.
        selectTab(name[1] - '1');
    } else if (name == "speak") {
        send();
    } else if (name.rfind("channel", 0) == 0 || name == "setup" || name == "setup2" || name == "insert" ||
               name == "expression") {
        openDialog(name);
    }
}

void ChatRoomUI::openDialog(const std::string& name) {
    MenuManage* stack = getMenuManage();
    if (stack == nullptr) return;
    MenuController* dialog = nullptr;
    if (name.rfind("channel", 0) == 0) {
        dialog = SelectChannel::create();
    } else if (name == "setup") {
        dialog = ChannelSetting::create();
    } else if (name == "setup2") {
        if (VoiceSetting* d = VoiceSetting::create()) {
            const bool* settings = voiceSettings();
            // Of several set flags the dialog shows private before legion before team.
            d->setOption(0, settings[3]);
            d->setOption(1, settings[2]);
            d->setOption(2, settings[1]);
            d->setOption(3, settings[0]);
            dialog = d;
        }
    } else if (name == "insert" || name == "insertItem") {
        dialog = SelectItem::create(stack);
    } else if (name == "expression" || name == "insertFace") {
        dialog = SelectFace::create();
    }
    // A dialog that could not be made is simply not shown.
    if (dialog != nullptr) stack->addMenu(dialog, 0);
}

void ChatRoomUI::onVoicePermission(bool allowed) {
    if (voice) voice->onVoicePermission(allowed);
}

void ChatRoomUI::doSendVoiceChat(const std::string& file, const std::string& seconds) {
    if (voice) voice->doSendVoiceChat(file, seconds);
}

void ChatRoomUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (event == nullptr || event->getAction() == nullptr) return;
    const std::string& command = event->getAction()->getCommand();
    // openDialog knows more names than these, so the command is narrowed to the two insert actions
    // before it is passed on.
    if (command == "insertItem" || command == "insertFace") openDialog(command);
}

// Tells whether the detail was put on the stack, so that a caller starts waiting only for a window
// that is there.
bool ChatRoomUI::showLinkDetail(ItemDetail* detail) {
    MenuManage* stack = getMenuManage();
    if (detail == nullptr || stack == nullptr) return false;
    stack->addMenu(detail, 0);
    return true;
}

void ChatRoomUI::onTextLinkClicked(const std::string& payload, const sg2d::SGPoint& point) {
    const int r = std::atoi(chat::linkValue(payload, "r=").c_str());
    // Without a sender's role id the link does nothing, whatever else it carries.
    if (r == 0) return;
    // Item and pet keys are tried before the name, because such a link carries its sender's keys
    // as well and would otherwise open the player menu.
    if (!chat::linkValue(payload, "ird=").empty()) {
        const uint64_t id = chat::linkUnitId(payload, "ird=");
        // The id is split into its low and high 32 bits: 4294967298 becomes 2 and 1.
        showLinkDetail(ItemDetail::createForChatLink(uint32_t(r), UnitId(uint32_t(id), uint32_t(id >> 32))));
    } else if (const std::string item = chat::linkValue(payload, "trd="); !item.empty()) {
        const auto templateId = uint32_t(std::strtol(item.c_str(), nullptr, 10));
        if (showLinkDetail(ItemDetail::createWithGoodsDetailNoId(templateId))) notice::startWaiting();
    } else if (!chat::linkValue(payload, "prd=").empty()) {
        notice::startWaiting();
        const uint64_t id = chat::linkUnitId(payload, "prd=");
        SendHandler::sendSocial2214(uint32_t(r), UnitId(uint32_t(id), uint32_t(id >> 32)));
    } else {
        Player* own = ownPlayer();
        const std::string name = chat::linkValue(payload, "name=");
        // The player's own name opens no menu, nor does a link without a name.
        if ((own != nullptr && r == own->getRoleId()) || name.empty()) return;
        const int nation = std::atoi(chat::linkValue(payload, "f=").c_str());
        MenuArgs args;
        args.numbers = {3, 0, 1, 25};
        // The additional options are for players of the same nation only; without a local player
        // they are left out.
        if (own != nullptr && nation == int(own->getNation())) {
            for (int option : {5, 3, 14, 2}) args.numbers.push_back(option);
        }
        args.numbers.push_back(4);
        // The link's "server=" value marks a limited player.
        const bool limited = std::atoi(chat::linkValue(payload, "server=").c_str()) == 1;
        args.texts = {name, std::to_string(r), std::to_string(int(point.x)), std::to_string(int(point.y)),
                      limited ? "1" : "0"};
        MenuOpeners::open(getMenuManage(), MenuOpeners::kFunctionMenu, args);
    }
}

// --- composition -----------------------------------------------------------

void ChatRoomUI::onIMEAttached(qv::UICompoment*) {
    if (hint != nullptr) hint->setVisible(false);
    if (display != nullptr) display->clear();
    // The input gets the raw text with its slash codes, while the drawn version is cleared, as
    // both lie at the same place.
    if (input != nullptr) input->setText(composed);
}

void ChatRoomUI::onIMEDetached(qv::UICompoment*) {
    if (input == nullptr) return;
    // The text is taken before the input is emptied. Redrawing it then also drops a link whose
    // code was deleted during editing.
    composed = input->getText();
    input->setText("");
    renderComposition();
    updateHint();
}

void ChatRoomUI::updateHint() {
    if (hint == nullptr) return;
    Player* own = ownPlayer();
    // Shown only while nothing is written, on channel 1, to a player below the hint level, so each
    // change of line or channel has to call this again.
    hint->setVisible(composed.empty() && sendChannel == 1 && own != nullptr && own->getLevel() < kHintLevel);
}

std::string ChatRoomUI::prefix() const {
    const std::string p = text(UITextLookup::kMenu, kPrefixes[std::clamp(sendChannel, 0, chat::kSendChannels - 1)]);
    if (sendChannel != chat::kPrivateSendChannel) return p;
    // The private prefix is a pattern into which the partner's name is put.
    return qv::formatPlaceholders(p, ChatData::getInstance()->getPrivateTarget());
}

void ChatRoomUI::dropPendingLinks() {
    pendingItem.reset();
    pendingPet.reset();
}

// Draws the line and also tidies the pending links: an item or pet whose code is no longer in the
// text is dropped, which frees its slot for another.
void ChatRoomUI::renderComposition() {
    if (display == nullptr) return;
    display->clear();
    // Works with the send channel because tags 0-5 carry the same numbers.
    const uint32_t colour = chat::tagColour(sendChannel);
    const std::string head = prefix();
    if (composed.empty()) {
        const int rgb = int(colour);
        display->appendRuns(head, &rgb, nullptr, nullptr);
        dropPendingLinks();
        return;
    }
    std::string x = "<t size=\"" + std::to_string(kInputFontSize) + "\">" + run(qv::escapeMarkup(head), colour);
    if (composed.find('/') == std::string::npos) {
        x += run(qv::escapeMarkup(composed), colour);
        dropPendingLinks();
    } else {
        std::string body;
        bool itemMet = false, petMet = false;
        size_t k = 0, i = 0;
        // Writes the plain text from k, the end of the last code, up to the given place.
        auto cut = [&](size_t at) { body += "<a>" + qv::escapeMarkup(composed.substr(k, at - k)) + "</a>"; };
        while (i < composed.size()) {
            const int n = composed[i] == '/' ? chat::codeAt(composed, i) : -1;
            const PendingLink* link = nullptr;
            // Only the first item code stands for the pending link. A further one, or one with no
            // link waiting, is drawn as ordinary text, and pet codes work the same way.
            if (n == chat::kItemCode && pendingItem && !itemMet) {
                link = pendingItem.get();
                itemMet = true;
            } else if (n == chat::kPetCode && pendingPet && !petMet) {
                link = pendingPet.get();
                petMet = true;
            }
            if (link != nullptr) {
                cut(i);
                // The shown text is already markup with its name escaped by shownLinkText;
                // escaping it again would show the escape signs.
                body += "<font color=\"" + chat::colourHex(link->colour) + "\">" + link->shownText + "</font>";
            } else if (n >= 0 && n < chat::kFaceCount) {
                cut(i);
                body += chat::faceElement(n);
            } else {
                ++i;
                continue;
            }
            k = i + 3;
            i += 3;
        }
        if (k < composed.size()) cut(composed.size());
        x += "<font color=\"" + chat::colourHex(colour) + "\">" + body + "</font>";
        if (!itemMet) pendingItem.reset();
        if (!petMet) pendingPet.reset();
    }
    x += "</t>";
    display->appendXml(chat::keepSpaces(x).c_str(), nullptr);
}

void ChatRoomUI::insertFace(int index) {
    // The length is tested before the three-character code is added, so a line one short of the
    // limit can end two over it.
    if (utf8Length(composed) >= kComposeLimit || index < 0 || index >= chat::kFaceCount) return;
    composed += "/" + code(index);
    renderComposition();
    // The hint stands where the line is drawn: a line no longer empty hides it.
    updateHint();
}

// One item and one pet can wait at a time, each in its own slot; a second one brings the busy
// notice and leaves the line as it was.
void ChatRoomUI::insertLink(std::unique_ptr<PendingLink>& slot, int codeIndex, int busyText, PendingLink link) {
    if (slot) {
        notice::red(UITextLookup::kWarning, busyText);
        return;
    }
    if (utf8Length(composed) >= kComposeLimit) return;
    // The slot is filled before the line is redrawn: renderComposition shows a code without a
    // waiting link as plain text.
    slot = std::make_unique<PendingLink>(std::move(link));
    composed += "/" + code(codeIndex);
    renderComposition();
    updateHint();
}

namespace {

// The name is escaped because the result is placed in markup as it is. The f element around the
// closing text is one that takeLink removes when it reads a link.
std::string shownLinkText(const std::string& name) {
    return qv::formatPlaceholders("{0%s}{1%s}<f>{2%s}</f>", text(UITextLookup::kMenu, kTextLinkOpen),
                                  qv::escapeMarkup(name), text(UITextLookup::kMenu, kTextLinkClose));
}

}  // namespace

void ChatRoomUI::insertItemLink(uint64_t unitId, const std::string& name, uint32_t colour, uint8_t flag) {
    insertLink(pendingItem, chat::kItemCode, kTextItemPending,
               PendingLink{colour, shownLinkText(name), std::to_string(unitId), flag});
}

void ChatRoomUI::insertPetLink(uint32_t low, uint32_t high, const std::string& name, uint32_t colour) {
    // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32. Low 2
    // and high 1 give 4294967298, which onTextLinkClicked splits again.
    const uint64_t id = uint64_t(low) + (uint64_t(high) << 32);
    insertLink(pendingPet, chat::kPetCode, kTextPetPending, PendingLink{colour, shownLinkText(name), std::to_string(id), 0});
}

void ChatRoomUI::send() {
    if (composed.empty()) {
        notice::red(UITextLookup::kWarning, kTextEmpty);
        return;
    }
    // A line taken by the debug handler goes no further and stays in the composition.
    if (QVDebug::getInstance()->handleChatText(composed)) return;
    ChatData* store = ChatData::getInstance();
    // setChannel tested this when the channel was chosen; the partner is read from the store again
    // at the moment of sending.
    if (sendChannel == chat::kPrivateSendChannel && store->getPrivateTarget().empty()) {
        notice::red(UITextLookup::kWarning, kTextNoPartner);
        return;
    }
    std::vector<std::string> links;
    uint8_t flag = 0;
    std::string wire = composed;
    if (pendingItem) {
        // Has to match the form takeLink reads, character for character, or safeText would turn
        // the link into visible text.
        links.push_back(qv::formatPlaceholders("<l color=\"{0%s}\" link=\"ird={1%s}|\">{2%s}</l>",
                                               chat::colourHex(pendingItem->colour), pendingItem->id,
                                               pendingItem->shownText));
        // The code gives way to a placeholder and the link itself travels in the list, item before
        // pet. Face codes stay in the text as written.
        wire = qv::replaceAll(wire, "/" + code(chat::kItemCode), "<hl>");
        flag = pendingItem->flag;
    }
    if (pendingPet) {
        links.push_back(qv::formatPlaceholders("<pet color=\"{0%s}\" link=\"prd={1%s}|\">{2%s}</pet>",
                                               chat::colourHex(pendingPet->colour), pendingPet->id,
                                               pendingPet->shownText));
        wire = qv::replaceAll(wire, "/" + code(chat::kPetCode), "<pet>");
    }
    if (sendChannel == chat::kPrivateSendChannel) {
        SendHandler::sendSecreteChatMessage(0, store->getPrivateTarget(), wire, links, flag);
    } else {
        SendHandler::sendChatMessage(chat::channelWord(sendChannel), wire, links, flag);
    }
    // The line and its links are cleared only after everything has been handed to the send call,
    // which reads them.
    dropPendingLinks();
    composed.clear();
    if (input != nullptr) input->setText("");
    renderComposition();
    updateHint();
}

void ChatRoomUI::startPrivateChat(const std::string& name) {
    // An empty name is an ordinary case: the window's opener passes one when no partner was asked
    // for.
    if (name.empty()) return;
    // The partner is stored first, because setChannel falls back to channel 0 when it finds none.
    ChatData::getInstance()->setPrivateTarget(name);
    setChannel(chat::kPrivateSendChannel, 0);
    // If the private channel was already chosen, setChannel returned early, and this is what puts
    // the new partner's name into the prefix.
    renderComposition();
}

}  // namespace quorvel
