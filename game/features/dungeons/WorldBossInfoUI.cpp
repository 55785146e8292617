/*
 * Shows the boss ranking as coloured text rows in a scroll view and passes countdown notices on to
 * the trial countdown. init picks one of two scroll panes by the avatar state and keeps its view,
 * which the drawing depends on. Replies enter through onReceived, which sorts them by type; a
 * ranking is decoded completely before it replaces the kept records, and the rows are then drawn
 * from those records.
 */
#include "game/features/dungeons/WorldBossInfoUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/Format.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/EndlessTrialInfoUI.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

namespace m = msg::dungeonevents;

constexpr uint16_t kListened[] = {m::kBossRanking, m::kBossCountdown};

// One run in the row's colour; the name is text, never markup.
std::string rowMarkup(const BossRankRecord& r) {
    // Only the name is escaped, since the other two values are numbers. A name containing markup
    // characters would otherwise change the row or break its parsing.
    const std::string text = qv::formatPlaceholders(UITextLookup::get(UITextLookup::kUtil,
                                                                      WorldBossInfoUI::kRowText),
                                                    int64_t(r.first), qv::escapeMarkup(r.name), int64_t(r.second));
    // Keeps the low 24 bits and puts a fixed ff in front: 0x1200FF80 gives "ff00FF80", and 0xFF is
    // padded to "ff0000FF".
    const std::string colour = qv::Format<char, 16>("ff%06X", unsigned(r.colour & 0xFFFFFF)).c_str();
    return "<f color=\"" + colour + "\">" + text + "</f>";
}

}  // namespace

WorldBossInfoUI::WorldBossInfoUI() : listening(this, kListened) {}

WorldBossInfoUI::~WorldBossInfoUI() = default;

bool WorldBossInfoUI::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "WorldBossInfoUI");
    if (surface == nullptr) return false;
    ui::frameTakesNoTouch(surface);
    // Missing user data counts as avatar state 0, so "test1" is used.
    const bool second = g_userData != nullptr && g_userData->getAvatarState() != 0;
    ui::UEPScrollPan* used = surface->findScrollPan(second ? "test2" : "test1");
    dungeons::show(surface->findScrollPan(second ? "test1" : "test2"), false);
    dungeons::show(used, true);
    // Without the pane listView stays null; init still succeeds, and updateRows then draws
    // nothing.
    listView = used != nullptr ? used->getScrollView() : nullptr;
    if (listView != nullptr) {
        listView->scrollX = false;
        listView->scrollY = true;
    }
    return true;
}

void WorldBossInfoUI::onEnter() { ui::UIComponent::onEnter(); }

void WorldBossInfoUI::onComponentClicked(const std::string&, qv_uiedit::UEComponent*) {}

void WorldBossInfoUI::onReceived(NetPackage* packet) {
    // Comes before the checks, so a flagged or null packet also ends the wait.
    GameMenu::stopWaiting();
    // A flagged message is no ranking and no notice.
    if (packet == nullptr || packet->getFlag() != 0) return;
    if (packet->getType() == m::kBossCountdown) {
        onCountdown(packet);
    } else if (packet->getType() == m::kBossRanking) {
        onRanking(packet);
    }
}

void WorldBossInfoUI::onCountdown(NetPackage* packet) {
    TimedText notice;
    if (!notice.decode(packet)) {
        sg2d::SGLogWarning("WorldBossInfoUI: a damaged countdown notice dropped");
        return;
    }
    const TimedText::Parts parts = notice.split();
    showTrialCountdown(parts.message, float(uint32_t(notice.seconds)), parts.title);
}

void WorldBossInfoUI::onRanking(NetPackage* packet) {
    WorldBossRanking ranking;
    if (!ranking.decode(packet)) {
        sg2d::SGLogWarning("WorldBossInfoUI: a damaged ranking dropped");
        return;
    }
    // Reached only after a successful decode into a local object, so a damaged reply leaves the
    // previous records and rows standing.
    records = std::move(ranking.records);
    updateRows();
}

void WorldBossInfoUI::updateRows() {
    if (listView == nullptr || records.empty()) return;
    const int width = int(listView->getContentSize().width);
    const float black[] = {0, 0, 0, 1};
    const int left = 0;
    float y = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        // The tag ties a row to its place in the ranking, so the next ranking finds the text
        // object made for that place and refills it instead of adding another.
        const int tag = kFirstRowTag + int(i);
        const std::string markup = rowMarkup(records[i]);
        auto* row = dynamic_cast<TextShow*>(listView->getContentByTag(tag));
        if (row != nullptr) {
            row->clear();
            row->appendXml(markup.c_str(), &left);
        } else {
            row = TextShow::create(width, 0, black);
            // Stops adding rows but still reaches the bounds update below, so the rows already
            // made can be scrolled.
            if (row == nullptr) break;
            row->appendXml(markup.c_str(), &left);
            row->setPosition(sg2d::SGPoint(0, y));
            row->setTag(tag);
            listView->addContent(row);
        }
        // The next row's start is cut to a whole number: a sum of 24.7 becomes 24. Each row starts
        // below the real height of the one before, which varies when text wraps.
        y = float(int(y + row->getContentSize().height + kRowGap));
    }
    // Done once after the loop, when the content that sets the scroll range is in place.
    listView->updateContentBounds();
}

}  // namespace quorvel
