#include "tests/run/PlayDriver.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGSceneDrawing.h"
#include "engine/keypad/SGKeypadDispatcher.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGES2Renderer.h"
#include "engine/platform/SGPendingWork.h"
#include "engine/platform/SGTime.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "engine/platform/linux/SGSDLWindowHost.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "engine/quorvelsoft/platform/QVCredentialStore.h"
#include "engine/quorvelsoft/thread/TaskManager.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UIScrollMotion.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/ControllerServices.h"
#include "game/core/LoginScene.h"
#include "game/features/Features.h"
#include "game/features/chat/VoiceRequest.h"
#include "game/net/HttpServiceController.h"
#include "game/net/SocketController.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/world/GameWorld.h"
#include "tests/game/core/app/AppTestSupport.h"
#include "tests/run/RunClient.h"
#include "tests/run/RunTestSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinProcess.h"
#include "tests/support/qv/QVTestRoots.h"

namespace runtest {

namespace fs = std::filesystem;

namespace {

// Once for the whole run binary: every test's client opens the null audio
// device, set before any test starts.
[[maybe_unused]] const bool s_nullAudio = (setenv("ALSOFT_DRIVERS", "null", 0), true);

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

bool replaceInFile(const std::string& path, const std::string& from, const std::string& to) {
    const std::string text = readText(path);
    if (text.find(from) == std::string::npos) return false;
    return writeText(path, replacedAll(text, from, to));
}

}  // namespace

// Time as the frames drawn, as the shell keeps it headless with --frames.
class SteppedClock : public sg2d::SGClockSource {
public:
    double now() override { return m_now; }
    void advance(double seconds) { m_now += seconds; }
    void set(double seconds) { m_now = seconds; }

private:
    double m_now = 1000.0;
};

// The window of the process's sessions, kept to the end like the off-screen
// context of the headless ones: the layout decoder's pictures and the glyph
// atlases of the native fonts are the process's, and their textures live in
// the context they were made in. A window made again for each session gave
// the second session's labels an atlas texture of a context that was gone:
// black boxes where the glyphs belong. Made again only at another size.
namespace {
std::unique_ptr<sg2d::SGSDLWindowHost>& processWindow() {
    static auto* s_window = new std::unique_ptr<sg2d::SGSDLWindowHost>();
    return *s_window;
}
}  // namespace

// A window whose every frame is read back just before it is shown: after
// the swap the back buffer's content is undefined.
class CapturingWindowHost : public sg2d::SGGLHost {
public:
    explicit CapturingWindowHost(sg2d::SGSDLWindowHost* window) : m_window(window) {}
    bool isHeadless() const override { return false; }
    bool makeCurrent() override { return m_window->makeCurrent(); }
    // A frame nobody reads (see UnreadFrames) is neither read back nor shown.
    void setUnread(bool unread) { m_unread = unread; }
    void present() override {
        if (m_unread) return;
        int w = 0, h = 0;
        m_window->getDrawableSize(&w, &h);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_last.width = w;
        m_last.height = h;
        m_last.rgba = sg2d::SGPngWriter::readFramebuffer(w, h);
        m_window->present();
    }
    bool providesFramebuffer() const override { return m_window->providesFramebuffer(); }
    void getDrawableSize(int* width, int* height) const override { m_window->getDrawableSize(width, height); }
    void getViewSize(int* width, int* height) const override { m_window->getViewSize(width, height); }
    float getContentScale() const override { return m_window->getContentScale(); }
    // The window's own events stay out of the session: the chapters' windows
    // come and go side by side on one display, so the focus and the pointer
    // move between them whenever the X server says, not when the script
    // does. Taps and text come through
    // the director's touch and text paths.
    bool pumpEvents(sg2d::SGHostEventHandler* handler) override {
        if (handler == nullptr) return m_window->pumpEvents(nullptr);
        ScriptOnly only(handler);
        return m_window->pumpEvents(&only);
    }
    const Picture& lastFrame() const { return m_last; }

private:
    class ScriptOnly : public sg2d::SGHostEventHandler {
    public:
        explicit ScriptOnly(sg2d::SGHostEventHandler* to) : m_to(to) {}
        void onHostTouches(int, int, const intptr_t*, const float*, const float*) override {}
        void onHostLowMemory() override { m_to->onHostLowMemory(); }

    private:
        sg2d::SGHostEventHandler* m_to;
    };

    sg2d::SGSDLWindowHost* m_window;
    Picture m_last;
    bool m_unread = false;
};

// Most frames of a run are never looked at: they move the clock and let the
// scene update, and only a picture read afterwards needs one drawn. Software
// GL spends most of a run's time filling pixels, so a frame is drawn into a
// frame buffer of one pixel; when a picture is read, the scene as the last
// frame left it is drawn again into the real one (the scene's visit alone,
// no update, so nothing moves). QV_SKIP_UNREAD_FRAMES=0 draws every frame
// for real.
//
// Even into one pixel, visiting the scene was most of a run's CPU, so only
// every sixteenth unread frame visits it (QV_VISIT_UNREAD_EVERY=N, 1 for all).
// What advances per visit rather than on the clock keeps every frame's
// visit: a scroll view gliding, springing or fading its bars, a touch held
// (a long press) and half a second after one, the keyboard up. A picture
// read after a frame that did not visit is visited once more first: what
// that visit brings back (a resource let go while nothing drew it) is then
// drawn by the real one. The frames of a held wait never visit, lively or
// not: their number is the machine's, not the script's.
class UnreadFrames {
public:
    UnreadFrames() {
        const char* skip = std::getenv("QV_SKIP_UNREAD_FRAMES");
        m_on = skip == nullptr || std::strcmp(skip, "0") != 0;
        const char* every = std::getenv("QV_VISIT_UNREAD_EVERY");
        if (every != nullptr) m_visitEvery = std::max(1, std::atoi(every));
    }
    ~UnreadFrames() { release(); }
    bool on() const { return m_on; }
    // Whether the coming frame visits the scene; false only for an unread
    // frame that may skip it.
    bool visitsNextFrame() {
        m_visited = true;
        if (!m_on || m_visitEvery <= 1) return true;
        sg2d::SGTouchCapture* c = sg2d::SGTouchCapture::sharedTouchCapture();
        const sg2d::SGPoint& at = c->getLastTouchLocation();
        if (c->getCapturingNode() != nullptr || c->isTouchBeganThisFrame() || c->isTouchEndedThisFrame() ||
            at.x != m_lastTouch.x || at.y != m_lastTouch.y ||
            sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay() != nullptr) {
            m_lastTouch = at;
            m_livelyFrames = kLivelyFrames;
        }
        if (qv::takeScrollMotionSeen()) m_livelyFrames = std::max(m_livelyFrames, 1);
        if (m_livelyFrames > 0) {
            --m_livelyFrames;
            return true;
        }
        m_visited = ++m_unvisited % m_visitEvery == 0;
        return m_visited;
    }
    // The coming frame does not visit, and counts for nothing: a held
    // wait's frame, whose number the machine's speed decides.
    bool skipVisit() {
        m_visited = false;
        return false;
    }
    // True once: the last frame did not visit the scene.
    bool takeUnvisited() {
        const bool unvisited = !m_visited;
        m_visited = true;
        return unvisited;
    }
    // In the context of a client just launched.
    void create() {
        if (!m_on) return;
        glGenFramebuffers(1, &m_framebuffer);
        glGenRenderbuffers(1, &m_colour);
        glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA4, 1, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) release();
    }
    // Before the client's context goes.
    void release() {
        if (m_framebuffer != 0) glDeleteFramebuffers(1, &m_framebuffer);
        if (m_colour != 0) glDeleteRenderbuffers(1, &m_colour);
        m_framebuffer = m_colour = 0;
        m_stale = false;
    }
    // The next frame goes into the one pixel.
    void beginFrame() {
        if (m_framebuffer == 0) return;
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        m_stale = true;
    }
    // True once: the last frame was drawn into the one pixel.
    bool takeStale() {
        const bool stale = m_stale;
        m_stale = false;
        return stale;
    }

    // Into the one pixel (for a visit whose picture nobody reads).
    void bindOnePixel() {
        if (m_framebuffer != 0) glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    }

private:
    static constexpr int kLivelyFrames = 30;
    bool m_on = false;
    GLuint m_framebuffer = 0;
    GLuint m_colour = 0;
    bool m_stale = false;
    int m_visitEvery = 16;
    unsigned m_unvisited = 0;
    int m_livelyFrames = 0;
    bool m_visited = true;
    sg2d::SGPoint m_lastTouch;
};

ScreenBook::ScreenBook(std::string referenceDir) : m_referenceDir(std::move(referenceDir)) {
    const char* update = std::getenv("QV_SCREENS_UPDATE");
    m_updating = update != nullptr && std::strcmp(update, "1") == 0;
}

ScreenBook::~ScreenBook() {
    const char* sheet = std::getenv("QV_SCREENS_SHEET");
    if (sheet == nullptr || *sheet == '\0' || m_screens.empty()) return;
    if (!m_updating) {
        if (!writeContactSheet(m_screens, sheet)) std::fprintf(stderr, "screens: could not write %s\n", sheet);
        return;
    }
    // The chapters write their references side by side: each one that ends
    // puts every reference there is on the sheet, one chapter at a time, so
    // the sheet the last one leaves has them all, in the order of their names.
    const int lock = ::open((std::string(sheet) + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (lock >= 0) flock(lock, LOCK_EX);
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(m_referenceDir, ec)) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    std::vector<std::pair<std::string, Picture>> screens;
    for (const std::string& name : names) {
        Picture picture;
        if (readPicture(m_referenceDir + "/" + name + ".png", &picture)) screens.emplace_back(name, std::move(picture));
    }
    if (!writeContactSheet(screens, sheet)) std::fprintf(stderr, "screens: could not write %s\n", sheet);
    if (lock >= 0) {
        flock(lock, LOCK_UN);
        ::close(lock);
    }
}

std::string ScreenBook::defaultReferenceDir() { return std::string(QV_SOURCE_DIR) + "/tests/fixtures/screens"; }

std::string ScreenBook::failureDir() { return std::string(QV_BINARY_DIR) + "/screens-failed"; }

ScreenCheck ScreenBook::check(const std::string& step, const Picture& screen) {
    m_screens.emplace_back(step, screen);
    if (m_updating) {
        ScreenCheck written;
        written.step = step;
        written.passed = writePicture(m_referenceDir + "/" + step + ".png", screen);
        if (!written.passed) written.why = "step " + step + ": could not write its reference";
        return written;
    }
    return compareWithReference(screen, step, m_referenceDir, failureDir(), m_allowedShare);
}

// --- the session --------------------------------------------------------------

namespace {
// A stand-in that runs answers the driver's questions within milliseconds,
// even on a loaded machine; a reply later than this one was kept from
// running.
constexpr auto kPromptReply = std::chrono::milliseconds(50);
}  // namespace

template <class Ask>
auto PlaySession::askStandins(const Ask& ask) {
    const auto asked = std::chrono::steady_clock::now();
    auto reply = ask();
    const auto took = std::chrono::steady_clock::now() - asked;
    if (took > kPromptReply) m_standinsLate += took - kPromptReply;
    return reply;
}

double PlaySession::standinSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch() - m_standinsLate).count();
}

size_t PlaySession::framesRead() {
    size_t n = 0;
    for (qvtest::StandinServer* s : {m_game.get(), m_login.get()}) {
        if (s != nullptr) n += askStandins([s] { return s->frameCount(); });
    }
    return n;
}

PlaySession::PlaySession(const Options& options, const std::function<void(const std::string&)>& editPack)
    : m_options(options),
      m_roots(std::make_unique<qvtest::QVTestRoots>()),
      m_downloads(std::make_unique<qvtest::StandinProcess>()),
      m_services(std::make_unique<quorvel::ControllerServices>()),
      m_unread(std::make_unique<UnreadFrames>()) {
    qv::QVCredentialStore::setInMemory(true);
    // The world sheds detail (other players' looks, rides) when the process
    // nears its memory budget. A sanitized build's own memory is far above
    // a player's, so the sessions play with the headroom of a desktop, and a
    // picture is the same whatever the build.
    quorvel::GameWorld::setHeadroomSource([] { return 200; });
    if (!buildSampleTree(m_roots->res())) {
        m_error = "tools/make_content.py failed";
        return;
    }
    if (editPack) {
        // The pack made again from its source, changed.
        const std::string source = m_roots->tmp().path() + "pack-source";
        const std::string tools = std::string(QV_SOURCE_DIR) + "/tools/";
        if (commandOutput("python3 " + quoted(tools + "make_content.py") + " " + quoted(m_roots->res()) +
                          " --pack-source " + quoted(source))
                .empty()) {
            m_error = "make_content.py --pack-source failed";
            return;
        }
        editPack(source);
        if (std::system(("python3 " + quoted(tools + "make_pack.py") + " " + quoted(source) + " " +
                         quoted(m_roots->res("quorvel.pak")) + " >/dev/null")
                            .c_str()) != 0) {
            m_error = "make_pack.py failed";
            return;
        }
    }
    const std::string served = updatesDir();
    const std::string tool = std::string(QV_SOURCE_DIR) + "/tools/make_updates.py";
    if (std::system(("python3 " + quoted(tool) + " " + quoted(m_roots->res()) + " " + quoted(served)).c_str()) != 0) {
        m_error = "make_updates.py failed";
        return;
    }
    // Rules the session gives later are read from the same file.
    std::vector<std::string> args = {"--root", served, "--rules", m_roots->tmp().path() + "download-rules.json"};
    if (!m_options.downloadRules.empty()) setDownloadRules(m_options.downloadRules);
    unsigned port = 0;
    if (!m_downloads->start("download_service.py", args, false, 60000) ||
        std::sscanf(m_downloads->readyLine().c_str(), "READY %u", &port) != 1) {
        m_error = "the download service did not start";
        return;
    }
    if (!replaceInFile(m_roots->res("system.ini"), "18703", std::to_string(port))) {
        m_error = "system.ini names no download port";
        return;
    }
    // No voice store runs unless a chapter starts its own: the tree names a
    // port held closed for the session, never the sample's fixed one.
    m_voicePort = qvtest::HeldPort::any();
    if (!m_voicePort.held() ||
        !replaceInFile(m_roots->res("system.ini"), "port = 18704", "port = " + std::to_string(m_voicePort.port()))) {
        m_error = "system.ini names no voice port";
        return;
    }
    m_ok = true;
}

PlaySession::~PlaySession() {
    stopClient();
    stopWorld();
    quorvel::GameWorld::setHeadroomSource(nullptr);
    m_account.reset();
    m_downloads.reset();
    qv::QVCredentialStore::setInMemory(false);
    m_roots.reset();
}

std::string PlaySession::updatesDir() const { return m_roots->tmp().path() + "updates"; }

bool PlaySession::setDownloadRules(const std::string& json) {
    return writeText(m_roots->tmp().path() + "download-rules.json", json);
}

bool PlaySession::startWorld(int loginType, bool still, const std::string& worldFlags) {
    // A world started again gets new ports: the tree is pointed from its
    // shipped settings each time.
    if (m_shippedIni.empty()) {
        m_shippedIni = readText(m_roots->res("system.ini"));
        m_shippedGs = readText(m_roots->res("gs.xml"));
    }
    writeText(m_roots->res("system.ini"), m_shippedIni);
    writeText(m_roots->res("gs.xml"), m_shippedGs);
    std::vector<std::string> flags;
    if (still) flags.push_back("--still");
    std::istringstream words(worldFlags);
    for (std::string w; words >> w;) flags.push_back(w);
    // The world's script for the server on the given game port.
    auto script = [&flags](const std::vector<std::string>& more) {
        std::vector<std::string> args = flags;
        args.insert(args.end(), more.begin(), more.end());
        return qvtest::StandinProcess::toolLine("world.py", args);
    };
    m_gameScript = script({"--game-port", "1"});
    m_game = std::make_unique<qvtest::StandinServer>(m_gameScript);
    if (!m_game->ok()) return false;
    m_loginScript = script({"--game-port", std::to_string(m_game->port())});
    m_login = std::make_unique<qvtest::StandinServer>(m_loginScript);
    if (!m_login->ok()) return false;
    if (m_options.deterministic && !(m_game->holdPauses() && m_login->holdPauses())) return false;
    m_gamePort = m_game->port();
    m_loginPort = m_login->port();
    uint16_t port = m_login->port();
    if (loginType == 0) {
        m_account = std::make_unique<qvtest::AccountStandin>(
            script({"--account", "--game-port", std::to_string(m_login->port())}));
        if (!m_account->ok()) return false;
        port = m_account->port();
    }
    return replaceInFile(m_roots->res("system.ini"), "port = 18702", "port = " + std::to_string(port)) &&
           replaceInFile(m_roots->res("gs.xml"), "<logintype>0</logintype>",
                         "<logintype>" + std::to_string(loginType) + "</logintype>");
}

void PlaySession::stopWorld() {
    for (std::unique_ptr<qvtest::StandinServer>* server : {&m_game, &m_login}) {
        if (!*server) continue;
        const uint16_t port = (*server)->port();
        server->reset();
        m_heldPorts.emplace_back(port);
    }
}

bool PlaySession::restartWorld() {
    m_heldPorts.clear();
    m_game = std::make_unique<qvtest::StandinServer>(m_gameScript, m_gamePort);
    m_login = std::make_unique<qvtest::StandinServer>(m_loginScript, m_loginPort);
    if (!m_game->ok() || !m_login->ok()) return false;
    return !m_options.deterministic || (m_game->holdPauses() && m_login->holdPauses());
}

bool PlaySession::startClient(int width, int height) {
    m_options.width = width;
    m_options.height = height;
    return startClient();
}

bool PlaySession::startClient() {
    if (m_options.deterministic) {
        // Installed before the launch, so the director's first time stamp
        // comes from it too.
        m_clock = std::make_unique<SteppedClock>();
        sg2d::SGTime::setClockSource(m_clock.get());
    }
    // As the application does before its first scene.
    quorvel::registerFeatures();
    m_app = std::make_unique<AppDelegate>(m_services.get());
    if (m_options.window) {
        std::unique_ptr<sg2d::SGSDLWindowHost>& window = processWindow();
        int w = 0, h = 0;
        if (window) window->getViewSize(&w, &h);
        if (w != m_options.width || h != m_options.height) {
            window.reset();
            window.reset(sg2d::SGSDLWindowHost::create("quorvel", m_options.width, m_options.height));
        }
        // The last client's teardown left the off-screen context current.
        if (window) window->makeCurrent();
        m_window = window ? new CapturingWindowHost(window.get()) : nullptr;
        m_shell = std::make_unique<apptest::LaunchedApp>(std::unique_ptr<sg2d::SGGLHost>(m_window), m_options.width,
                                                         m_options.height);
    } else {
        m_shell = std::make_unique<apptest::LaunchedApp>(m_options.width, m_options.height);
    }
    if (!m_shell->ok() || !m_shell->launch()) return false;
    m_unread->create();
    bindFrame();
    return true;
}

void PlaySession::stopClient() {
    if (m_shell) m_unread->release();
    stopRunClient(m_shell, m_app);
    m_window = nullptr;
    if (m_clock) {
        sg2d::SGTime::setClockSource(nullptr);
        m_clock.reset();
    }
}

double PlaySession::clockSeconds() const { return m_clock ? m_clock->now() : 0.0; }

void PlaySession::setClockSeconds(double seconds) {
    if (m_clock) m_clock->set(seconds);
}

// On the held clock a frame takes no game time to wait for anything, so a
// stand-in slowed by a loaded machine can fall game seconds behind the
// request the client waits on, and a test's frame budget runs out before the
// answer comes. While the client shows its server wait and nothing has come
// in, the clock waits for the answer in real time instead (a few seconds a
// wait at most, so a request that is never answered still times out on the
// game's clock). A prompt stand-in's answer is already in, so nothing moves.
// The login and game stand-ins' counts summed; `answering` gets a bit for
// each that answered (1 the login's, 2 the game's).
qvtest::StandinServer::LinkCounts PlaySession::standinCounts(int* answering) {
    qvtest::StandinServer::LinkCounts sums;
    for (qvtest::StandinServer* s : {m_login.get(), m_game.get()}) {
        qvtest::StandinServer::LinkCounts c;
        if (s == nullptr || !s->ok() || !askStandins([s, &c] { return s->counts(&c); })) continue;
        sums.answered += c.answered;
        sums.sent += c.sent;
        sums.sleeping += c.sleeping;
        if (answering != nullptr) *answering |= s == m_login.get() ? 1 : 2;
    }
    return sums;
}

// On the held clock a stand-in's scripted pause lasts game time: at the
// start of each frame that moves the clock, once the stand-ins are quiet,
// they are told the time the last frame reached, and what a pause that time
// ends sends is in before this frame's game time passes. A wait that holds
// the clock takes no game time: a pause it meets ends at once.
bool PlaySession::endStandinPauses(bool wake) {
    bool any = false;
    // What followed one pause may be another: told again at the same time.
    for (int round = 0; round < 16 && m_sleeping > 0; ++round) {
        int ended = 0;
        for (qvtest::StandinServer* s : {m_login.get(), m_game.get()}) {
            if (s == nullptr || !s->ok()) continue;
            ended += std::max(0, askStandins([this, s, wake] { return s->tellTime(clockSeconds() * 1000.0, wake); }));
        }
        if (ended == 0) break;
        any = true;
        m_lastQuiet = LinkTotals{};  // what the pauses sent is waited for
        holdForQuietServers();
    }
    return any;
}

bool PlaySession::waitOutStandinPauses() {
    if (m_clock) {
        m_sleeping = standinCounts().sleeping;
        return endStandinPauses(true);
    }
    constexpr auto kLongestPause = std::chrono::seconds(10);
    const auto start = std::chrono::steady_clock::now();
    bool paused = false;
    while (std::chrono::steady_clock::now() - start < kLongestPause) {
        if (standinCounts().sleeping == 0) break;
        paused = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (paused) {
        m_lastQuiet = LinkTotals{};  // what the pause sent is waited for below
        holdForQuietServers();
    }
    return paused;
}

void PlaySession::holdForADueAnswer() {
    constexpr auto kAllowance = std::chrono::seconds(3);
    quorvel::TopMessage* wait = quorvel::TopMessage::getInstance();
    if (wait == nullptr || !wait->isWaiting()) {
        m_answerAllowance = kAllowance;
        return;
    }
    // The voice store's answers come through a queue of their own (the
    // upload's wait stays up until the frame takes its result).
    auto answered = [] {
        quorvel::HttpServiceController* http = quorvel::HttpServiceController::peekInstance();
        quorvel::VoiceRequest* voice = quorvel::VoiceRequest::peekInstance();
        return quorvel::SocketController::getQueuedCount() > 0 || (http != nullptr && http->queuedCount() > 0) ||
               (voice != nullptr && voice->getResultCount() > 0);
    };
    if (answered()) {
        m_answerAllowance = kAllowance;
        return;
    }
    // A stand-in in a scripted pause may hold the answer the wait is for:
    // the clock waits for the pause to end and for what it sends, so the
    // answer comes in the same frame however the two clocks fall.
    if (waitOutStandinPauses()) return;
    // The stand-ins have answered all the client sent (holdForQuietServers
    // ran first) and no transfer is under way: nothing the wait shows for is
    // still to come from a server (a window's own wait while it builds).
    if (sg2d::SGPendingWork::count() == 0) {
        m_answerAllowance = kAllowance;
        return;
    }
    const bool had = m_answerAllowance > std::chrono::steady_clock::duration::zero();
    const auto start = std::chrono::steady_clock::now();
    while (!answered() && std::chrono::steady_clock::now() - start < m_answerAllowance)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_answerAllowance -= std::min(m_answerAllowance, std::chrono::steady_clock::now() - start);
    if (had && m_answerAllowance == std::chrono::steady_clock::duration::zero() && !answered())
        std::fprintf(stderr, "PlayDriver: the server wait had no answer within %d s; the clock runs on\n",
                     int(std::chrono::duration_cast<std::chrono::seconds>(kAllowance).count()));
}

// On the held clock the game's time must not depend on how quickly the
// stand-ins answer: what a request sets off is handled in the frame after
// the client sent it, on any machine. Before game time passes, the clock
// waits until the stand-ins have answered every byte the client queued and
// the client has taken every byte they sent. The two sides' totals are
// compared from a base: the client may have talked to other servers first.
// Counts that do not meet within a while (a link closed with bytes unsent,
// a server stopped) are taken as the new base, so a test's own faults still
// play out on the game's clock.
void PlaySession::holdForQuietServers() {
    // Bytes the client has not taken may never come whole (a frame cut
    // short, a reply on a link the client had closed): two seconds for
    // them once the stand-ins have answered. What the stand-ins still owe
    // they answer however long a busy machine keeps them from it: the
    // session's answer allowance, on the stand-ins' own time.
    constexpr double kUntakenSeconds = 2.0;
    LinkTotals client = clientTotals();
    if (m_linkBaseKnown && client == m_lastQuiet) return;
    const double start = standinSeconds();
    double answeredAt = -1;
    while (true) {
        int answering = 0;
        qvtest::StandinServer::LinkCounts sums;
        client = readLink(&sums, &answering);
        // A stand-in stopped or started: its counts leave or join the sums.
        if (answering != m_linkServers) m_linkBaseKnown = false;
        m_linkServers = answering;
        const LinkSince d = sinceBase(client, sums);
        if (!m_linkBaseKnown || d.off || !quorvel::SocketController::isConnected()) {
            takeLinkBase(client, sums);
            break;
        }
        // A stand-in in a scripted pause answers what waits behind it when
        // the pause ends, as a push: only what it sent already is waited for.
        m_sleeping = sums.sleeping;
        const bool answered = d.queued == d.answered || sums.sleeping > 0;
        if (answered && d.delivered == d.sent) break;
        const double now = standinSeconds();
        if (answered && answeredAt < 0) answeredAt = now;
        if (answered ? now - answeredAt >= kUntakenSeconds : now - start >= m_options.answerAllowanceSeconds) {
            sayCountsApart(answered ? "what the stand-ins sent and what the client took did not meet"
                                    : "the stand-ins had not answered within the allowance; the clock runs on",
                           d);
            takeLinkBase(client, sums);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    m_lastQuiet = client;
}

PlaySession::LinkTotals PlaySession::clientTotals() const {
    LinkTotals client{qv::NetWork::getTotalBytesQueued(), qv::NetWork::getTotalBytesDelivered(), 0};
    for (qvtest::StandinServer* s : {m_login.get(), m_game.get()}) client.actions += s != nullptr ? s->actions() : 0;
    return client;
}

// Both sides' totals as one reading: what the client took is read before
// the stand-ins are asked, what it queued after, so that the reading never
// has the client take more than the stand-ins say they sent nor queue less
// than they say they answered. Read the other way round, a stand-in that
// answered between its count and the client's looked like a base taken
// while bytes were under way, and the base then taken mid-answer made the
// next request look answered before the stand-in had read it.
PlaySession::LinkTotals PlaySession::readLink(qvtest::StandinServer::LinkCounts* sums, int* answering) {
    const uint64_t delivered = qv::NetWork::getTotalBytesDelivered();
    *sums = standinCounts(answering);
    LinkTotals client = clientTotals();
    client.delivered = delivered;
    return client;
}

// Both sides' counts since the base. The base keeps both sides: a stand-in
// may have sent more than the client will ever take (a reply on a link the
// client had closed), which no offset of the client's totals alone can say.
PlaySession::LinkSince PlaySession::sinceBase(const LinkTotals& client,
                                              const qvtest::StandinServer::LinkCounts& sums) {
    LinkSince d;
    // Counts below the base: a stand-in started again from nothing.
    d.off = client.queued < m_linkBase.queued || client.delivered < m_linkBase.delivered ||
            sums.answered < m_standinBase.answered || sums.sent < m_standinBase.sent;
    if (d.off) return d;
    d.queued = client.queued - m_linkBase.queued;
    d.delivered = client.delivered - m_linkBase.delivered;
    d.answered = sums.answered - m_standinBase.answered;
    d.sent = sums.sent - m_standinBase.sent;
    // More answered than the client queued since the base, or more taken
    // than sent: the base was taken while bytes were under way. But the
    // client may take bytes a moment before the stand-in counts them sent
    // (it counts once its write returns): that is only not yet even, for
    // as long as a prompt reply takes on the stand-ins' time.
    const bool ahead = d.delivered > d.sent;
    if (!ahead) {
        m_aheadSince = -1;
    } else if (m_aheadSince < 0) {
        m_aheadSince = standinSeconds();
    }
    d.off = d.answered > d.queued ||
            (ahead && standinSeconds() - m_aheadSince >= std::chrono::duration<double>(kPromptReply).count());
    return d;
}

// Both sides as they stand are even from here on.
void PlaySession::takeLinkBase(const LinkTotals& client, const qvtest::StandinServer::LinkCounts& sums) {
    m_linkBase = LinkTotals{client.queued, client.delivered, 0};
    m_standinBase = sums;
    m_linkBaseKnown = true;
    m_aheadSince = -1;
}

void PlaySession::sayCountsApart(const char* what, const LinkSince& d) const {
    std::fprintf(stderr, "PlayDriver: %s (queued %llu, answered %llu; sent %llu, taken %llu); taken as the base\n",
                 what, (unsigned long long)d.queued, (unsigned long long)d.answered, (unsigned long long)d.sent,
                 (unsigned long long)d.delivered);
}

// The same for the resource loads the frames started: a picture that comes
// in on a worker thread shows in the frame after its load, not after however
// many frames a loaded machine drew meanwhile.
void PlaySession::holdForLoads() {
    constexpr auto kAllowance = std::chrono::seconds(2);
    qv::TaskManager* tasks = qv::TaskManager::getInstance();
    const auto start = std::chrono::steady_clock::now();
    while (tasks->pendingCount() > 0) {
        if (std::chrono::steady_clock::now() - start >= kAllowance) {
            std::fprintf(stderr, "PlayDriver: a resource load took over 2 s; the clock runs on\n");
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void PlaySession::drawFrame(bool advance, bool waiting) {
    if (m_clock && advance) {
        holdForLoads();
        holdForQuietServers();
        endStandinPauses(false);
        holdForADueAnswer();
        m_clock->advance(1.0 / 60.0);
        m_heldPauseSince = {};
    } else if (m_clock && waiting) {
        // A held wait that a stand-in's pause keeps from its end (the
        // stand-in reads nothing while it pauses) would never end: after a
        // while the pause ends at once, as a wait takes no game time. A wait
        // that ends by itself first leaves the pause to the game's clock.
        constexpr auto kStuckBehindAPause = std::chrono::seconds(1);
        const auto now = std::chrono::steady_clock::now();
        if (standinCounts().sleeping == 0) {
            m_heldPauseSince = {};
        } else if (m_heldPauseSince == std::chrono::steady_clock::time_point{}) {
            m_heldPauseSince = now;
        } else if (now - m_heldPauseSince >= kStuckBehindAPause) {
            std::fprintf(stderr, "PlayDriver: a held wait met a stand-in's pause; the pause ends now\n");
            m_sleeping = 1;
            endStandinPauses(true);
            m_heldPauseSince = {};
        }
    }
    if (!m_clock) {
        // On the real clock a frame takes its sixtieth of a second, as the
        // game's loop does: a wait of so many frames is then so much time,
        // however quickly an unread frame is drawn.
        const auto now = std::chrono::steady_clock::now();
        if (now < m_nextFrame) std::this_thread::sleep_until(m_nextFrame);
        m_nextFrame = std::max(now, m_nextFrame) + std::chrono::microseconds(16667);
    }
    m_unread->beginFrame();
    if (m_window != nullptr) m_window->setUnread(m_unread->on());
    // A held wait's frames are as many as the machine's speed allows: they
    // leave the scene unvisited, and the unread frames' count and lively
    // frames as they were, so the frames after the wait visit as they would
    // on any machine.
    const bool heldWait = waiting && m_clock && !advance && m_unread->on();
    sg2d::setDrawsRunningScene(heldWait ? m_unread->skipVisit() : m_unread->visitsNextFrame());
    const auto began = std::chrono::steady_clock::now();
    m_shell->frame();
    m_lastFrameTook = std::chrono::steady_clock::now() - began;
    sg2d::setDrawsRunningScene(true);
    // Room for the stand-ins' answers to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void PlaySession::frames(int n) {
    for (int i = 0; i < n; ++i) drawFrame(true);
}

void PlaySession::heldFrames(int n) {
    for (int i = 0; i < n; ++i) drawFrame(!m_clock);
}

bool PlaySession::waitUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        drawFrame(!m_clock, true);
    }
    return done();
}

bool PlaySession::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        drawFrame(true);
    }
    return done();
}

bool PlaySession::waitSeconds(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        drawFrame(!m_clock, true);
    }
    return done();
}

bool PlaySession::runForSeconds(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        drawFrame(true);
    }
    return done();
}

bool PlaySession::waitForPacket(uint16_t type, int count, int maxFrames) {
    return waitUntil([&] { return packetsOf(type) >= count; }, maxFrames);
}

uint32_t PlaySession::received(uint16_t type) { return quorvel::SocketController::getReceivedCount(type); }

bool PlaySession::holdUntilReceived(uint16_t type, uint32_t before, double seconds) {
    return waitSeconds([type, before] { return received(type) > before; }, seconds);
}

void PlaySession::settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
    for (int i = 0; i < 20 || std::chrono::steady_clock::now() < until; ++i) drawFrame(!m_clock, true);
}

bool PlaySession::standinsCaughtUp(bool* rebase) {
    int answering = 0;
    qvtest::StandinServer::LinkCounts sums;
    const LinkSince d = sinceBase(readLink(&sums, &answering), sums);
    // What holdForQuietServers would take as a new base: those counts can
    // never meet from the one it has.
    *rebase = !m_linkBaseKnown || answering != m_linkServers || d.off || !quorvel::SocketController::isConnected();
    return (d.queued == d.answered || sums.sleeping > 0) && d.delivered == d.sent;
}

bool PlaySession::holdUntilAnswered() {
    // Longer than any answer takes on a machine however busy; a stand-in
    // that never answers (a test's own fault) is left to the game's clock.
    const double start = standinSeconds();
    for (bool first = true;; first = false) {
        bool rebase = false;
        const bool caughtUp = standinsCaughtUp(&rebase);
        if (rebase) {
            holdForQuietServers();
            return first;
        }
        if (caughtUp) return first;
        if (standinSeconds() - start >= m_options.answerAllowanceSeconds) {
            // Counts that will never meet (a reply sent on a link the client
            // had closed, a frame cut short) are the base from here on, as in
            // holdForQuietServers: kept, every later hold would wait its whole
            // allowance again, and a quiet check's rounds (answered) would
            // add up to ten minutes.
            int answering = 0;
            qvtest::StandinServer::LinkCounts sums;
            const LinkTotals client = readLink(&sums, &answering);
            sayCountsApart("the stand-ins had not answered within the allowance; the clock runs on",
                           sinceBase(client, sums));
            m_linkServers = answering;
            takeLinkBase(client, sums);
            m_lastQuiet = client;
            return false;
        }
        // Held frames meanwhile, as while a prompt stand-in's answer comes.
        drawFrame(!m_clock, true);
    }
}

bool PlaySession::tap(const std::string& name, sg2d::SGNode* in) {
    qv_uiedit::UEComponent* c = widget(name, in);
    if (c == nullptr) return false;
    tapAt(viewPointOf(c));
    return true;
}

void PlaySession::tapAt(const sg2d::SGPoint& p) {
    runtest::tapViewPoint(p.x, p.y, [this](int n) { heldFrames(n); });
}

bool PlaySession::type(const std::string& text, bool done) {
    sg2d::SGGLViewTextInput* input = sg2d::SGGLViewTextInput::sharedTextInput();
    if (input->getOverlay() == nullptr) return false;
    SDL_Event event;
    for (size_t at = 0; at < text.size(); at += 31) {
        std::memset(&event, 0, sizeof event);
        event.type = SDL_TEXTINPUT;
        std::snprintf(event.text.text, sizeof event.text.text, "%s", text.substr(at, 31).c_str());
        input->handleSDLEvent(&event);
    }
    heldFrames(1);
    if (!done) return true;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_RETURN;
    input->handleSDLEvent(&event);
    heldFrames(2);
    return true;
}

void PlaySession::back() {
    sg2d::SGDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(sg2d::kTypeBackClicked);
    heldFrames(2);
}

sg2d::SGNode* PlaySession::findNamed(sg2d::SGNode* node, const std::string& name) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* c = dynamic_cast<qv_uiedit::UEComponent*>(node)) {
        if (c->getName() == name) return c;
    }
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (sg2d::SGNode* found = findNamed(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), name)) return found;
    }
    return nullptr;
}

qv_uiedit::UEComponent* PlaySession::widget(const std::string& name, sg2d::SGNode* in) {
    sg2d::SGNode* root = in != nullptr ? in : sg2d::SGDirector::sharedDirector()->getRunningScene();
    return dynamic_cast<qv_uiedit::UEComponent*>(findNamed(root, name));
}

sg2d::SGPoint PlaySession::viewPointOf(sg2d::SGNode* c, float fx, float fy) {
    const sg2d::SGSize size = c->getContentSize();
    const sg2d::SGPoint world = c->convertToWorldSpace(sg2d::SGPoint(size.width * fx, size.height * fy));
    // The view-to-design conversion is linear: invert it from two points.
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    return sg2d::SGPoint((world.x - o.x) / (e.x - o.x), (world.y - o.y) / (e.y - o.y));
}

PlaySession::ViewBox PlaySession::viewBoxOf(sg2d::SGNode* node) {
    const sg2d::SGPoint a = viewPointOf(node, 0, 0);
    const sg2d::SGPoint b = viewPointOf(node, 1, 1);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool PlaySession::shown(int tag) {
    quorvel::LoginScene* scene = quorvel::LoginScene::getInstance();
    sg2d::SGNode* child = scene != nullptr ? scene->getChildByTag(tag) : nullptr;
    return child != nullptr && child->isVisible();
}

std::string PlaySession::noticeText() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    const quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
    return line != nullptr ? line->getPlainText() : std::string();
}

int PlaySession::noticeRgb() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    const quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
    if (line == nullptr || line->getTextLayer() == nullptr) return -1;
    const qv::TextAttribute& a = line->getTextLayer()->getTextRef().attributeAt(0);
    return int(a.colour[0] * 255 + 0.5f) << 16 | int(a.colour[1] * 255 + 0.5f) << 8 | int(a.colour[2] * 255 + 0.5f);
}

int PlaySession::packetsOf(uint16_t type) {
    int n = 0;
    for (qvtest::StandinServer* s : {m_login.get(), m_game.get()}) {
        if (s == nullptr) continue;
        for (const qvtest::StandinFrame& f : s->frames()) n += f.kind == "packet" && f.type == type;
    }
    return n;
}

void PlaySession::bindDefaultFramebuffer() {
    sg2d::EAGLView* view = m_shell->controller()->getView();
    if (sg2d::SGES2Renderer* r = view != nullptr ? view->renderer() : nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, r->defaultFramebuffer());
    }
}

void PlaySession::bindFrame() {
    bindDefaultFramebuffer();
    if (!m_unread->takeStale()) return;
    // The last frame went into the one pixel: the scene drawn again as that
    // frame drew it, then shown (a window's host reads it back there).
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    if (m_window != nullptr) m_window->setUnread(false);
    const auto visitScene = [d] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLPushMatrix();
        d->applyDesignTransform();
        if (sg2d::SGScene* scene = d->getRunningScene()) scene->visit();
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLPopMatrix();
    };
    if (m_unread->takeUnvisited()) {
        m_unread->bindOnePixel();
        visitScene();
        bindDefaultFramebuffer();
    }
    visitScene();
    if (sg2d::SGEGLView* glView = d->getOpenGLView()) glView->swapBuffers();
    if (m_window != nullptr) bindFrame();
}

Picture PlaySession::readFrame() {
    Picture p;
    if (m_window != nullptr) {
        bindFrame();
        p = m_window->lastFrame();
        for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
        return p;
    }
    bindFrame();
    p.width = m_options.width;
    p.height = m_options.height;
    p.rgba = sg2d::SGPngWriter::readFramebuffer(p.width, p.height);
    // The window is opaque whatever the blending left in the alpha channel.
    for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

bool PlaySession::screenshot(const std::string& name) {
    // Two long sessions at once each name their own folder, so that one's
    // stop pictures are not the other's.
    const char* dir = std::getenv("QV_RUN_SCREENS_DIR");
    const std::string base = dir != nullptr && *dir != '\0' ? std::string(dir) : std::string(QV_BINARY_DIR) + "/run-screens";
    return writePicture(base + "/" + name, readFrame());
}

}  // namespace runtest
