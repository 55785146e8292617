/*
 * Builds the panel from its layout and a text of recommended servers, and redraws its slots for
 * each new text. init loads the layout, calls rebuild and starts the timer that asks for the list
 * again. rebuild parses the text into records and hands each slot a record or null through
 * drawSlot, which also notes in choices which button leads to which server. A click looks its
 * button up there and passes the server on to connect.
 */
#include "game/core/RecomAndLastLoginUi.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/ServerEntering.h"
#include "game/core/ServerEntryDrawing.h"
#include "game/core/ServerList.h"
#include "game/core/TextInputScene.h"
#include "game/net/HttpServiceController.h"
#include "game/net/LoginInfo.h"
#include "game/ui/CloseChild.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

RecomAndLastLoginUi::~RecomAndLastLoginUi() { unscheduleAllSelectors(); }

RecomAndLastLoginUi* RecomAndLastLoginUi::create(const std::string& text) {
    RecomAndLastLoginUi* panel = new RecomAndLastLoginUi();
    if (!panel->init(text)) {
        // The panel is not in the autorelease pool yet, so it is deleted directly.
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool RecomAndLastLoginUi::init(const std::string& text) {
    // A null g_loginInfo does not stop the panel; a set switchingServer does.
    if (!sg2d::SGLayer::init() || (g_loginInfo != nullptr && g_loginInfo->switchingServer)) {
        return false;
    }
    setScaleY(-1);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RecomAndLastLoginUi");
    if (surface == nullptr) return false;
    rebuild(text);
    schedule(schedule_selector(RecomAndLastLoginUi::requestServerList), kRefreshSeconds);
    return true;
}

void RecomAndLastLoginUi::requestServerList(float dt) {
    (void)dt;
    // Without login info this tick does nothing, but the timer keeps running and the next one
    // tries again.
    if (g_loginInfo == nullptr) {
        return;
    }
    PublicConst* constants = PublicConst::getInstance();
    HttpServiceController::getInstance()->getServerList(
        constants->getAppId(), constants->getVersionNumber(),
        SdkChannel::isTw() ? g_loginInfo->twUserName : g_loginInfo->account);
}

void RecomAndLastLoginUi::rebuild(const std::string& text) {
    // No button keeps a server of the list this rebuild replaces.
    choices.clear();
    recommended.clear();
    recommendedText = text;
    if (surface == nullptr) {
        return;
    }
    // Code 0 counts as a last login; a negative code means there is none. The two groups are never
    // shown together.
    const bool hasLastLogin = g_loginInfo != nullptr && g_loginInfo->platformServerCode >= 0;
    if (qv_uiedit::UEComponent* group = surface->findComponent("fuq")) {
        group->setVisible(hasLastLogin);
    }
    if (qv_uiedit::UEComponent* group = surface->findComponent("fuq1")) {
        group->setVisible(!hasLastLogin);
    }
    const std::vector<std::string> entries = qv::split(text, "||");
    // The limit counts entries, not accepted records: of three entries with the first one hidden,
    // the second alone is drawn and the third is not parsed.
    for (size_t i = 0; i < entries.size() && i < kMaxRecommended; ++i) {
        std::unique_ptr<RecommendedServer> record = RecommendedServer::parse(entries[i]);
        if (record != nullptr && record->shown) {
            recommended.push_back(std::move(record));
        }
    }
    // These point into recommended and hold until the next rebuild clears it.
    const RecommendedServer* first = recommended.size() > 0 ? recommended[0].get() : nullptr;
    const RecommendedServer* second = recommended.size() > 1 ? recommended[1].get() : nullptr;
    // Two records take the pair of slots, one the single slot.
    const char* pair[2] = {"nk30", "nk4"};
    const char* single = "nk5";
    if (hasLastLogin) {
        if (lastLogin == nullptr) {
            lastLogin = std::make_unique<RecommendedServer>();
        }
        // Copies the base part alone; the fields RecommendedServer adds keep their values. This
        // has to follow the parsing above, because parse may just have refreshed lastLoginServer
        // from a matching entry.
        static_cast<LastLoginServer&>(*lastLogin) = lastLoginServer;
        drawSlot("nk3", lastLogin.get());
        pair[0] = "nk";
        pair[1] = "nk1";
        single = "nk2";
    }
    // With one record and no last login, "nk30" and "nk4" are hidden and "nk5" shows it. With no
    // record first is null too, so all three are hidden.
    if (second != nullptr) {
        drawSlot(pair[0], first);
        drawSlot(pair[1], second);
        drawSlot(single, nullptr);
    } else {
        drawSlot(pair[0], nullptr);
        drawSlot(pair[1], nullptr);
        drawSlot(single, first);
    }
}

// The slot's first two children are alternative layouts of one entry, and the one holding the
// marker component for the record's state is shown. A slot with fewer than two children is left as
// it is, even for a null record.
void RecomAndLastLoginUi::drawSlot(const char* slotName, const RecommendedServer* record) {
    ui::UEPCanvas* slot = surface->findCanvas(slotName);
    sg2d::SGArray* children = slot != nullptr ? slot->getChildren() : nullptr;
    if (children == nullptr || children->count() < 2) {
        return;
    }
    ui::UEPFileNode* layouts[2] = {dynamic_cast<ui::UEPFileNode*>(children->objectAtIndex(0)),
                                   dynamic_cast<ui::UEPFileNode*>(children->objectAtIndex(1))};
    if (record == nullptr) {
        slot->setVisible(false);
        return;
    }
    slot->setVisible(true);
    ui::UEPFileNode* picked = nullptr;
    const char* marker = record->state == 0 ? "weihu" : "liuchang";
    // Runs on after a match so that the other layout is hidden as well.
    for (ui::UEPFileNode* layout : layouts) {
        if (layout == nullptr) {
            continue;
        }
        layout->setVisible(false);
        if (picked == nullptr && layout->findComponent(marker) != nullptr) {
            picked = layout;
        }
    }
    if (picked == nullptr) {
        return;
    }
    // A server in state 0 gets no choice, and that is how a click on its button ends in the
    // maintenance pop-up.
    if (record->state != 0) {
        if (ui::UEPButton* button = picked->findButton("fuwuqi")) {
            // The click handler converts to SGNode in the same way before it compares; with
            // several base classes, pointers of different types to one object can hold different
            // addresses.
            const sg2d::SGNode* key = static_cast<sg2d::SGNode*>(button);
            // Keeps at most one choice per button, the one drawn last.
            std::erase_if(choices, [key](const Choice& c) { return c.button == key; });
            choices.push_back(Choice{key, *record});
        }
    }
    picked->setVisible(true);
    serverdraw::showStateImages(picked, record->state, serverdraw::kOtherStatesUntouched);
    serverdraw::setShown(picked, "new", record->mark == 1);
    serverdraw::setShown(picked, "jian", record->mark == 2);
    // Area 3 and picture 12 give "area_3/si12.png" in state 0 and "area_3/sv12.png" in other
    // states.
    serverdraw::putCentredPicture(
        picked->findImageBox("mingzi"),
        qv::formatPlaceholders(record->state == 0 ? "ui_edit/res/small_picture/area_{0%d}/si{1%d}.png"
                                                  : "ui_edit/res/small_picture/area_{0%d}/sv{1%d}.png",
                               static_cast<int>(record->areaId), static_cast<int>(record->picture)),
        true, -1);
    // The time label is the slot's own child "sj", else the first of "sj1".."sj5".
    ui::UEPLabel* time = nullptr;
    // The name is the outer loop, so "sj" wins even when "sj1" comes earlier among the children.
    for (int n = 0; n <= 5 && time == nullptr; ++n) {
        const std::string name = n == 0 ? std::string("sj") : qv::formatPlaceholders("sj{0%d}", n);
        for (uint32_t i = 0; i < children->count() && time == nullptr; ++i) {
            auto* label = dynamic_cast<ui::UEPLabel*>(children->objectAtIndex(i));
            if (label != nullptr && label->getName() == name) {
                time = label;
            }
        }
    }
    if (time != nullptr) {
        time->setText(record->timeText);
    }
    serverdraw::drawRoleSummary(picked, record->roleNumber, record->roleFlagA, record->roleFlagB,
                                record->roleTextId);
}

void RecomAndLastLoginUi::connect(const RecommendedServer& record) {
    if (g_loginInfo == nullptr) {
        return;
    }
    serverentry::takeAddress(record);
    serverentry::enterChosen(LoginScene::getInstance(), static_cast<int>(g_loginInfo->serverPicture));
}

void RecomAndLastLoginUi::onSurfaceComponentClicked(ui::UESurfaceNode* clicked, qv_uiedit::UEComponent* component) {
    (void)clicked;
    if (component == nullptr) {
        return;
    }
    const std::string& name = component->getName();
    LoginScene* login = LoginScene::getInstance();
    if (name == "button1") {
        // The login scene may be null; the panel closes all the same.
        if (login != nullptr) {
            login->openServerList();
        }
        CloseChild::closeLater(this, 0, nullptr, true);
    } else if (name == "close") {
        CloseChild::closeLater(this, 0, nullptr, true);
        if (login != nullptr) {
            login->showLoginEntry();
        }
    } else if (name == "fuwuqi") {
        const sg2d::SGNode* key = static_cast<sg2d::SGNode*>(component);
        const auto at = std::find_if(choices.begin(), choices.end(), [key](const Choice& c) { return c.button == key; });
        // No choice is kept for this button, as for a server in state 0.
        if (at == choices.end()) {
            LoginScene::showMaintenancePopUp();
            return;
        }
        // A copy: a rebuild the connection triggers replaces the choices.
        const RecommendedServer chosen = at->server;
        connect(chosen);
    }
}

}  // namespace quorvel
