// What the update, download and sliced download scenes share: their message
// boxes (one SimpleMessageBox at a time, told apart by tag), the progress
// texts (remaining time, speed with its colour, megabytes, the network
// line), and the two ways out of the game, which tests can take over.
//
//   UpdateScreens::showBox(this, this, 33, text(15, 20), text(15, 11), text(15, 12), 3);
//   std::string speed = UpdateScreens::speedString(bytesPerSecond);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "game/ui/UiForward.h"

namespace quorvel {

class DownloadAside;
class TextShow;
class TopMessage;

class UpdateScreens {
public:
    enum Button { kNone = 0, kOk, kCancel, kSingle };
    static constexpr const char* kRed = "FFFF0000";
    static constexpr const char* kGreen = "FF00FF00";
    static constexpr uint32_t kSlowSpeed = 5120;
    static constexpr int kRemainingWithoutSpeed = 1860;

    static std::string text(int table, int id);

    // Sets the button texts, shows the box with `listener`, tags it and adds
    // it to `scene` (moved back to the origin when the scene is not at 0, 0).
    // flags 1: the single button; 3: OK and Cancel. Null when no box could be made.
    static ui::UESurfaceNode* showBox(sg2d::SGNode* scene, ui::UECompTouchListener* listener, int tag,
                                      const std::string& message, const std::string& first,
                                      const std::string& second, unsigned flags);
    static Button buttonOf(qv_uiedit::UEComponent* component);
    // Closes the box the button belongs to (it goes with the next frame).
    static void closeBox(ui::UESurfaceNode* box);
    // The box with that tag among the scene's children; one that asked to
    // go (closed boxes leave with the next frame) counts as gone.
    static ui::UESurfaceNode* findBox(sg2d::SGNode* scene, int tag);

    // The remaining time as number and unit entry of table 15 (8 seconds,
    // 9 minutes, 10 hours), and the whole line (text 15/7).
    static void splitRemaining(int seconds, int& number, int& unitEntry);
    static std::string remainingTimeText(int seconds);
    // The time line as markup: the remaining time, or "--" in its place
    // while no speed has been measured (the 1860 seconds are no estimate).
    static std::string timeLeftMarkup(int seconds, double bytesPerSecond);
    // A table text as one rich-text run: the text component takes a single
    // root element, and the table's own markup stays valid inside it.
    static std::string asMarkup(const std::string& tableText) { return "<f>" + tableText + "</f>"; }
    // Remaining bytes over the current speed; 1860 while the speed is 0.
    static int remainingSeconds(uint64_t bytesLeft, double bytesPerSecond);
    // "1024K/S", "1.00M/S"; red below 5120 bytes a second.
    static std::string speedString(double bytesPerSecond);
    static const char* speedColour(double bytesPerSecond);
    // The template "<f>{0%s}<a color="{1%s}">{2%s}</a></f>".
    static std::string colouredLine(const std::string& head, const char* colour, const std::string& tail);
    static std::string speedLine(double bytesPerSecond);
    // Mobile network (2): text 15/27 in red; any other kind 15/26 in green.
    static std::string networkLine(int kind);
    // The download scenes' progress bar in its background picture, empty: it
    // fills from the left. A missing picture is logged under `scene`.
    static sg2d::SGProgressTimer* addProgressBar(sg2d::SGSprite* background, const char* scene);
    // The star that runs along the bar, at `at` in `scene` (at z); null
    // without its effect.
    static ui::SimpleAnimat* addProgressStar(sg2d::SGNode* scene, float x, float y, int z);
    // The waiting overlay over a download scene's progress bar (at barY),
    // made under `scene` at z when `overlay` holds none yet; false when it
    // cannot be made.
    static bool makeWaitingOverlay(sg2d::SGNode* scene, TopMessage*& overlay, int z, float barY);
    // The unpacking percentage's line on the overlay, showing `first`.
    static sg2d::SGLabelTTF* addUnzipLine(TopMessage* overlay, const char* first);
    // The overlay gone (an unpack is tried again), with its line.
    static void dropWaitingOverlay(TopMessage*& overlay, sg2d::SGLabelTTF*& unzipLine);
    // The bar full and its star gone: the download has ended, the unpack runs.
    static void endProgress(sg2d::SGProgressTimer* bar, ui::SimpleAnimat*& star);
    // The percentage (white with a dark edge) and the megabytes (left of the
    // bar) in the bar's background, at its middle height, showing `first`.
    static sg2d::SGLabelTTF* addPercentageLabel(sg2d::SGSprite* background, const char* first);
    static sg2d::SGLabelTTF* addSizeLabel(sg2d::SGSprite* background, const char* first);
    // A black text line `width` wide at (x, y) in `scene` (the time left,
    // the speed).
    static TextShow* addTextLine(sg2d::SGNode* scene, float width, float x, float y);
    // The scrolling tip lines across `scene` (w x h), at z, in a strip two
    // lines high that ends above the unpacked pack's name line (h - 92),
    // itself above the Network row (h - 65): a line the strip's edge cuts
    // as it scrolls in never reads as running on under the row. Null when
    // they cannot be made.
    static DownloadAside* addTips(sg2d::SGNode* scene, const std::deque<std::string>& lines, float w, float h, int z);
    // The red warning of a mobile network at (x, y) in `scene`, hidden.
    static sg2d::SGLabelTTF* addMobileWarning(sg2d::SGNode* scene, const std::string& text, float x, float y);
    // The download scenes' network line, made in `scene` the first time (half
    // the scene wide, at its top): networkLine(kind).
    static void showNetworkLine(sg2d::SGNode* scene, TextShow*& line, int kind);
    // Both kept to the network now: the warning (text 15/28) shown on a
    // mobile network, hidden on any other; the line written again when the
    // kind has changed from `shownKind`, which follows it.
    static void followNetwork(sg2d::SGNode* scene, TextShow*& line, sg2d::SGLabelTTF* warning, int& shownKind);
    // "3M/10M" of the byte counts; kilobytes, rounded up ("293K/293K"),
    // while the total is below one megabyte.
    static std::string sizeText(uint64_t downloaded, uint64_t total);
    // "< 1M" below one megabyte, else whole megabytes and "M".
    static std::string remainingSizeText(uint64_t bytesLeft);
    // Text 15/18 with the megabytes needed (kilobytes / 1024 + 1).
    static std::string freeSpaceText(int64_t neededKB);

    static int networkType();
    // The HTTP client's current download speed; 0 without a client.
    static double currentSpeed();
    // A picture of the tree, or an empty sprite (and a line naming `scene`)
    // when it is missing, so the scene's layout stays whole.
    static sg2d::SGSprite* sprite(const char* scene, const char* path);
    // The loading picture stretched over the visible screen (drawn upright
    // in the layouts' downward coordinates); its owner anchors, places and
    // adds it. Null when the picture is missing.
    static sg2d::SGSprite* screenBackground();
    // Replaces what `show` holds with the markup (nothing without a show).
    static void fill(TextShow* show, const std::string& markup);

    // MainController::quitGame and SGDirector::exitApplication, or what a
    // test puts in their place (null restores them).
    static void quitGame();
    static void exitApplication();
    static void setQuitHandler(std::function<void()> handler);
    static void setExitHandler(std::function<void()> handler);
};

}  // namespace quorvel
