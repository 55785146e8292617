// The client played as a player plays it: the sample tree and the stand-in
// servers on kernel-chosen ports, the client launched in process on a
// fresh save area, and the steps a player takes (taps on named controls
// through the director's touch path, text through the text-input path,
// the back key, waits and frames). The one place a run test starts, steps
// and ends a session.
//
// A deterministic session runs the engine on a stepped clock: frames()
// moves it one frame period a frame, waits pump the links with the clock
// held, so the pictures depend on the script alone and not on when the
// stand-ins' answers arrive. A wait's frames update the scene but do not
// visit it: what advances per drawing (particles, avatar frames, a scroll
// view's glide) would otherwise move as many steps as a busy machine let
// the wait draw frames.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/SGPoint.h"
#include "tests/support/net/HeldPort.h"
#include "tests/support/net/StandinServer.h"

class AppDelegate;

namespace apptest {
class LaunchedApp;
}
namespace qvtest {
class QVTestRoots;
class AccountStandin;
}  // namespace qvtest
namespace quorvel {
class ControllerServices;
}
namespace sg2d {
class SGNode;
}
namespace qv_uiedit {
class UEComponent;
}

namespace runtest {

class SteppedClock;
class CapturingWindowHost;
class UnreadFrames;

// How a screen is compared with its reference: a pixel differs when one of
// its channels is off by more than kChannelTolerance, and the screen passes
// while at most kDifferingShare of its pixels differ. One short label is
// about three in ten thousand pixels of the window, so the share stays
// below that: a run draws the same bytes each time on one machine.
struct ScreenTolerance {
    static constexpr int kChannelTolerance = 16;
    static constexpr double kDifferingShare = 0.0001;
    // In a real window a label at a half-pixel position can rasterize a few
    // glyph edges apart from the off-screen references (seen: two short
    // labels, 1-3 in ten thousand pixels). The off-screen run, against the
    // same references, keeps the strict share above.
    static constexpr double kWindowDifferingShare = 0.0005;
};

// A screen against its reference.
struct ScreenCheck {
    bool passed = false;
    std::string step;
    std::string why;          // what failed, naming the step and the pictures
    double differingShare = 0;
    std::string actualPath;   // written on failure
    std::string diffPath;     // written on failure
};

// RGBA8 pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    // Paints a box (view pixels, y down) one flat grey: what a screen shows
    // from the outside world (a measured speed) is left out of its check.
    void mask(int x, int y, int w, int h);
};

bool readPicture(const std::string& path, Picture* out);
bool writePicture(const std::string& path, const Picture& picture);
// Compares `actual` with the reference of `step` in `referenceDir`; on a
// difference the actual and a difference picture go to `failureDir`.
ScreenCheck compareWithReference(const Picture& actual, const std::string& step, const std::string& referenceDir,
                                 const std::string& failureDir,
                                 double allowedShare = ScreenTolerance::kDifferingShare);
// Every screen small with its step name under it, in rows.
bool writeContactSheet(const std::vector<std::pair<std::string, Picture>>& screens, const std::string& path);

// The screens of a play-through against their references in
// tests/fixtures/screens/. With QV_SCREENS_UPDATE=1 in the environment
// each screen becomes its reference instead (`make screens`); with
// QV_SCREENS_SHEET=<png> the screens seen are put on a contact sheet there
// (when updating: every reference in the folder, so that the chapters run
// side by side leave one sheet of them all).
class ScreenBook {
public:
    explicit ScreenBook(std::string referenceDir = defaultReferenceDir());
    ~ScreenBook();
    static std::string defaultReferenceDir();
    static std::string failureDir();
    // The screen of a named step, checked (or written when updating).
    ScreenCheck check(const std::string& step, const Picture& screen);
    bool updating() const { return m_updating; }
    // The share of differing pixels a screen may have (the window run's).
    void setAllowedShare(double share) { m_allowedShare = share; }
    const std::vector<std::pair<std::string, Picture>>& screens() const { return m_screens; }

private:
    std::string m_referenceDir;
    bool m_updating = false;
    double m_allowedShare = ScreenTolerance::kDifferingShare;
    std::vector<std::pair<std::string, Picture>> m_screens;
};

class PlaySession {
public:
    struct Options {
        int width = 1024;
        int height = 768;
        // The stepped clock and held waits (see above); off, the engine
        // keeps real time and waits let it run.
        bool deterministic = false;
        // The download service's per-path rules (its --rules JSON), or "".
        std::string downloadRules;
        // A real window (needs a display) instead of the off-screen
        // context; its frames are read just before they are shown.
        bool window = false;
        // How long a held wait for the stand-ins' answers lasts before
        // their counts are taken as they stand (holdUntilAnswered).
        double answerAllowanceSeconds = 20.0;
    };
    // The sample tree is built and served as updates; `editPack` (when
    // given) changes the pack's source folder before the pack is made.
    explicit PlaySession(const Options& options, const std::function<void(const std::string&)>& editPack = nullptr);
    PlaySession() : PlaySession(Options()) {}
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // False when the tree or the download service could not be made.
    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }

    // The stand-in world: `loginType` 1 points the tree at its login
    // listener, 0 at its account service. A still world moves no unit on
    // its own. `worldFlags` are further options of tools/standin/world.py
    // ("--questions"; "--made-role": "newcomer" holds the role it made in
    // an earlier run, a world that remembers what the client did).
    bool startWorld(int loginType, bool still = false, const std::string& worldFlags = "");
    // The world's listeners go away, as on a lost link; their ports refuse
    // until restartWorld (no other test's server is given them meanwhile).
    void stopWorld();
    // ...and come back on the same ports.
    bool restartWorld();
    bool startClient();
    // In a window of another size.
    bool startClient(int width, int height);
    // What a new process would start from, the save area kept.
    void stopClient();
    bool clientRunning() const { return m_shell != nullptr; }

    // Steps. frames() is the only one that moves a deterministic clock.
    void frames(int n);
    // The wall time the client's last frame took, its pacing to the real
    // clock left out.
    std::chrono::steady_clock::duration lastFrameTook() const { return m_lastFrameTook; }
    // The deterministic clock (0 without one), and putting it back to an
    // earlier reading: the engine takes the frame after as lasting nothing,
    // so what follows lives the times it would have without the detour.
    double clockSeconds() const;
    void setClockSeconds(double seconds);
    bool waitUntil(const std::function<bool()>& done, int maxFrames = 600);
    // A wait on what the client does by itself, frame by frame (a loading
    // that steps on the clock): these frames move the clock.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600);
    // A wait on a timer the transport keeps in real time (the connect retry
    // window): held frames until `done` or the seconds are up, however fast
    // the frames go.
    bool waitSeconds(const std::function<bool()>& done, double seconds);
    // A wait on a peer's real-time timer whose answer the game takes on its
    // own clock (the scene's packet pump): frames that move the clock until
    // `done` or the seconds are up.
    bool runForSeconds(const std::function<bool()>& done, double seconds);
    bool waitForPacket(uint16_t type, int count = 1, int maxFrames = 1200);
    // The packets of a type the client has received so far (from any
    // server); take the count before the tap or frame that asks.
    static uint32_t received(uint16_t type);
    // Held frames (the clock stands) until the client has received more
    // than `before` packets of `type`, at most `seconds` of real time: an
    // answer waited for by what it is. The game takes its answers on its
    // own clock, so one in before the clock moves on is taken at the same
    // frame however late a busy machine lets it come.
    bool holdUntilReceived(uint16_t type, uint32_t before, double seconds = 20.0);
    // Held frames for the answers still on their way.
    void settle();
    // Held frames until the stand-ins have answered every byte the client
    // sent and the client has taken every byte they sent (however long a
    // busy machine keeps a stand-in from it, up to the options'
    // allowance): an answer a stand-in reads late is in before the clock
    // moves on, as a prompt one is. True when nothing was outstanding;
    // counts still apart at the allowance's end are taken as the base, so
    // the next hold waits for nothing they left.
    bool holdUntilAnswered();
    // The frames the stand-ins have read so far, both summed.
    size_t framesRead();
    // Seconds of the time the stand-ins have had to answer: real time, less
    // what their replies to the driver's own questions kept it waiting past
    // a prompt reply's (a machine too busy to run a stand-in delays those as
    // it delays the client's answers). A hold's allowance runs on it, so
    // that however long a busy machine keeps a stand-in from running, an
    // answer it owes is waited for.
    double standinSeconds() const;
    double answerAllowanceSeconds() const { return m_options.answerAllowanceSeconds; }
    bool tap(const std::string& name, sg2d::SGNode* in = nullptr);
    void tapAt(const sg2d::SGPoint& viewPoint);
    // Text as SDL gives it, in pieces of at most 31 bytes; Enter after it
    // unless `done` is false. False when no entry has the keyboard.
    bool type(const std::string& text, bool done = true);
    void back();

    // Looking.
    static qv_uiedit::UEComponent* widget(const std::string& name, sg2d::SGNode* in = nullptr);
    static sg2d::SGNode* findNamed(sg2d::SGNode* node, const std::string& name);
    // A point of a node (fractions of its size) in view pixels, y down.
    static sg2d::SGPoint viewPointOf(sg2d::SGNode* node, float fx = 0.5f, float fy = 0.5f);
    // A node's box in view pixels, y down.
    struct ViewBox {
        float left, top, right, bottom;
        bool overlaps(const ViewBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    };
    static ViewBox viewBoxOf(sg2d::SGNode* node);
    // A child of the login scene by tag, shown.
    static bool shown(int loginTag);
    static std::string noticeText();
    // The shown notice's colour (0xRRGGBB), -1 without one.
    static int noticeRgb();
    int packetsOf(uint16_t type);
    // Binds the frame buffer the client draws into, the last frame drawn
    // in it, for reading its pixels.
    void bindDefaultFramebuffer();
    void bindFrame();
    Picture readFrame();
    // The frame to build/tests/run-screens/<name>.
    bool screenshot(const std::string& name);

    qvtest::QVTestRoots& roots() { return *m_roots; }
    qvtest::StandinServer* gameServer() { return m_game.get(); }
    qvtest::StandinServer* loginServer() { return m_login.get(); }
    // The world's account service (started by startWorld(0)), or null.
    qvtest::AccountStandin* accountService() { return m_account.get(); }
    // The served update tree, and the download service's per-path rules
    // as they stand from now on (the service reads them each request).
    std::string updatesDir() const;
    bool setDownloadRules(const std::string& json);
    apptest::LaunchedApp& shell() { return *m_shell; }
    int width() const { return m_options.width; }
    int height() const { return m_options.height; }

private:
    // `waiting`: one of a run of held frames whose number depends on how
    // soon something comes (a wait), not on the script.
    void drawFrame(bool advance, bool waiting = false);
    // So many held frames, a fixed number (a tap's, a key's).
    void heldFrames(int n);
    void holdForADueAnswer();
    void holdForQuietServers();
    // The stand-ins have answered every byte the client queued and sent no
    // byte it has not taken, counted from the link's base; *rebase when the
    // counts cannot meet from that base (holdForQuietServers takes another).
    bool standinsCaughtUp(bool* rebase);
    struct LinkTotals;
    struct LinkSince;
    LinkTotals clientTotals() const;
    LinkTotals readLink(qvtest::StandinServer::LinkCounts* sums, int* answering);
    LinkSince sinceBase(const LinkTotals& client, const qvtest::StandinServer::LinkCounts& sums);
    void takeLinkBase(const LinkTotals& client, const qvtest::StandinServer::LinkCounts& sums);
    void sayCountsApart(const char* what, const LinkSince& d) const;
    bool waitOutStandinPauses();
    // Tells the stand-ins the game time, so their held pauses end on it
    // (all of them with `wake`); true when one ended.
    bool endStandinPauses(bool wake);
    qvtest::StandinServer::LinkCounts standinCounts(int* answering = nullptr);
    // A question to the stand-ins, its reply's lateness kept out of
    // standinSeconds.
    template <class Ask>
    auto askStandins(const Ask& ask);
    void holdForLoads();

    Options m_options;
    bool m_ok = false;
    std::string m_error;
    std::string m_shippedIni;
    std::string m_shippedGs;
    std::string m_gameScript, m_loginScript;
    uint16_t m_gamePort = 0, m_loginPort = 0;
    std::unique_ptr<qvtest::QVTestRoots> m_roots;
    std::unique_ptr<SteppedClock> m_clock;
    CapturingWindowHost* m_window = nullptr;  // owned by the shell
    std::unique_ptr<qvtest::StandinServer> m_game;
    std::unique_ptr<qvtest::StandinServer> m_login;
    // The ports of a world that went away, kept refusing until it comes back.
    std::vector<qvtest::HeldPort> m_heldPorts;
    // Where the tree's voice address points: refused, unless a chapter sets its own store.
    qvtest::HeldPort m_voicePort;
    std::unique_ptr<qvtest::AccountStandin> m_account;
    std::unique_ptr<qvtest::StandinProcess> m_downloads;
    std::unique_ptr<quorvel::ControllerServices> m_services;
    std::unique_ptr<UnreadFrames> m_unread;
    // On the real clock, when the next frame is due (60 a second).
    std::chrono::steady_clock::time_point m_nextFrame{};
    std::chrono::steady_clock::duration m_lastFrameTook{};
    // How long the stand-ins' replies to the driver kept it waiting past a
    // prompt reply's, in all (see standinSeconds).
    std::chrono::steady_clock::duration m_standinsLate{};
    // On the held clock, the real time left for the answer the client now
    // waits for (see holdForADueAnswer); reset when no wait shows.
    std::chrono::steady_clock::duration m_answerAllowance{};
    // The client's link totals (see holdForQuietServers), as counted at the
    // base and as last found quiet.
    struct LinkTotals {
        uint64_t queued = 0;
        uint64_t delivered = 0;
        unsigned actions = 0;
        bool operator==(const LinkTotals&) const = default;
    };
    // How many stand-in links pause in a scripted sleep, as last counted;
    // on the held clock those pauses last game time (endStandinPauses).
    int m_sleeping = 0;
    // Since when a held wait has met a pause (see drawFrame).
    std::chrono::steady_clock::time_point m_heldPauseSince{};
    // The client's and the stand-ins' counts since the base; `off` when
    // the base cannot be the one they count from.
    struct LinkSince {
        uint64_t queued = 0, answered = 0, delivered = 0, sent = 0;
        bool off = false;
    };
    bool m_linkBaseKnown = false;
    // Since when (standinSeconds) the client has counted more taken than
    // the stand-ins sent, -1 when it has not.
    double m_aheadSince = -1;
    int m_linkServers = 0;  // which stand-ins answered their counts (bits)
    // The two sides' counts when they were last taken as even.
    LinkTotals m_linkBase;
    qvtest::StandinServer::LinkCounts m_standinBase;
    LinkTotals m_lastQuiet;
    std::unique_ptr<AppDelegate> m_app;
    std::unique_ptr<apptest::LaunchedApp> m_shell;
};

}  // namespace runtest
