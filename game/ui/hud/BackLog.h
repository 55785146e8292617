// The small red badge on a HUD button or tab that counts what waits for
// the player there, or shows an exclamation mark when something waits
// without a count. Its kind (0 to 24) names the counters of the data store
// it shows and the server messages that refresh it:
//
//   if (quorvel::BackLog* b = quorvel::BackLog::create(20)) {
//       b->setPosition(button->getContentSize().width - b->getContentSize().width + 8, -3);
//       button->addChild(b, 1);
//   }
//
// The badge leaves the listener registry when it dies. Main thread only.
#pragma once

#include <string>

#include "engine/quorvelsoft/ui/UICompoment.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class BackLog : public qv::UICompoment, public NetPackageListener {
public:
    static constexpr int kKindCount = 25;
    static constexpr int kBackgroundTag = 10;
    static constexpr int kCountTag = 1;
    static constexpr int kFirstMarkTag = 11;
    static constexpr const char* kBackground = "num/backlog_back.png";
    static constexpr const char* kDigits = "num/backlog.png";
    static constexpr const char* kMark = "num/gth.png";
    static constexpr int kDigitWidth = 10;
    static constexpr int kDigitHeight = 16;

    ~BackLog() override;
    // Null for a kind above 24 or without the background picture.
    static BackLog* create(int kind);
    // The three tab badges of the legion frame: kinds 7, 8 and 9 on the
    // toggles "jn", "ld" and "rw" of the surface.
    static void attachLegionTabBadges(ui::UESurfaceNode* surface);

    void onReceived(NetPackage* packet) override;
    void refresh();

    int getKind() const { return kind; }
    // What the badge shows now: the number, or empty.
    std::string getText() const;
    bool isShowing() const;

private:
    explicit BackLog(int kind);
    bool init() override;
    std::string composeText();
    // Shows the exclamation picture `tag`, or removes it.
    void setMark(int tag, bool on);

    int kind = 0;
    sg2d::SGNode* background = nullptr;
    sg2d::SGLabelAtlas* count = nullptr;
};

}  // namespace quorvel
