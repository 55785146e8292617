/*
 * Plays the part of a platform by turning each call into a counter, a record or a queued event
 * taken from the scripted answers. Events wait in a queue with a due time on a private clock. A
 * pump object registered with the scheduler moves that clock and delivers what is due, so
 * listeners are never called from inside the operation that caused the event. The pump is
 * registered while events are waiting and taken off once the queue is empty.
 */
#include "game/features/payment/platform/ScriptedPlatformSdk.h"

#include <utility>

#include "engine/base/SGObject.h"
#include "engine/base/SGScheduler.h"
#include "engine/platform/SGCommon.h"
#include "game/ui/DirectorScheduler.h"

namespace quorvel {

// Drives the platform's events from the scheduler, every frame while any
// are waiting.
class ScriptedPlatformPump : public sg2d::SGObject {
public:
    explicit ScriptedPlatformPump(ScriptedPlatformSdk* owner) : owner(owner) {}
    void tick(float dt) {
        if (owner != nullptr) owner->advance(dt);
    }
    // Not owned; the SDK's destructor sets it to null, after which a tick does nothing.
    ScriptedPlatformSdk* owner;
    // Mirrors the registration with the scheduler, so that it is neither made twice nor removed
    // when absent.
    bool scheduled = false;
};

ScriptedPlatformSdk::ScriptedPlatformSdk() : pump(new ScriptedPlatformPump(this)) {}

ScriptedPlatformSdk::~ScriptedPlatformSdk() {
    // Cut first, so a tick that still reaches the pump can't call into a half-destroyed owner.
    pump->owner = nullptr;
    if (pump->scheduled) {
        // At the client's end the director may be gone: make none again.
        if (sg2d::SGScheduler* s = ui::directorScheduler(true)) {
            s->unscheduleSelector(schedule_selector(ScriptedPlatformPump::tick), pump);
        }
    }
    // Gives up the reference held since the constructor's new.
    pump->release();
}

void ScriptedPlatformSdk::configure(const PlatformSdkConfig& config) {
    configured = config;
    ++configures;
}

void ScriptedPlatformSdk::initialise() {
    ++initialises;
    // Copied now, so changing the script before delivery does not alter an event already posted.
    const int code = answers.initCode;
    const std::string message = answers.initMessage;
    post([code, message](PlatformSdkListener* l) { l->onSdkInitFinished(code, message); });
}

void ScriptedPlatformSdk::login(bool withVerifier) {
    (void)withVerifier;
    ++logins;
    if (answers.exitWithoutLogin) {
        post([](PlatformSdkListener* l) { l->onSdkExitWithoutLogin(); });
        return;
    }
    const bool ok = answers.loginSucceeds;
    const std::string message = ok ? std::string() : answers.loginMessage;
    const std::string sid = ok ? answers.sid : std::string();
    post([ok, message, sid](PlatformSdkListener* l) { l->onSdkLoginFinished(ok, message, sid); });
}

// Only counted: a logout event has to be posted separately through postLogout.
void ScriptedPlatformSdk::logout() { ++logouts; }

void ScriptedPlatformSdk::pay(const std::string& note, bool continuousPayment) {
    (void)continuousPayment;
    notes.push_back(note);
    ++payments;
    PlatformPayResult r;
    r.success = answers.paySucceeds;
    // The counter was raised just above, so the first order is "SP1".
    r.orderId = "SP" + std::to_string(payments);
    r.amount = answers.payAmount;
    r.payWay = answers.payWay;
    r.statusCode = answers.payStatusCode;
    r.message = answers.payMessage;
    postPayFinished(r);
}

void ScriptedPlatformSdk::openUserCenter(bool showPayHistory, bool allowSwitchAccount) {
    (void)showPayHistory;
    (void)allowSwitchAccount;
    ++userCentres;
}

bool ScriptedPlatformSdk::handleOpenURL(const std::string& url) {
    const std::string prefix = answers.urlScheme + "://";
    if (url.compare(0, prefix.size(), prefix) != 0) return false;
    urls.push_back(url);
    return true;
}

void ScriptedPlatformSdk::answerVerification(int resultCode, const std::string& message, const std::string& sid) {
    verifications.push_back(Verification{resultCode, message, sid});
}

void ScriptedPlatformSdk::postLogout() {
    post([](PlatformSdkListener* l) { l->onSdkLogout(); });
}

void ScriptedPlatformSdk::postVerifyGameUser(const std::string& user, const std::string& password) {
    post([user, password](PlatformSdkListener* l) { l->onSdkVerifyGameUser(user, password); });
}

void ScriptedPlatformSdk::postPayFinished(const PlatformPayResult& result) {
    post([result](PlatformSdkListener* l) { l->onSdkPayFinished(result); });
}

void ScriptedPlatformSdk::post(std::function<void(PlatformSdkListener*)> run) {
    // At clock 2.0 a delay of 0.5 makes the event due at 2.5.
    pending.push_back(Event{clock + answers.delaySeconds, std::move(run)});
    wake();
}

void ScriptedPlatformSdk::wake() {
    if (pump->scheduled) return;
    // Without a scheduler the event stays queued and the flag stays false, so the next post tries
    // again.
    if (sg2d::SGScheduler* s = ui::directorScheduler()) {
        s->scheduleSelector(schedule_selector(ScriptedPlatformPump::tick), pump, 0.0f, false);
        pump->scheduled = true;
    }
}

void ScriptedPlatformSdk::advance(float dt) {
    clock += dt;
    deliverPending();
    // Checked after delivery, because a listener may have posted a new event that still needs the
    // pump.
    if (pending.empty() && pump->scheduled) {
        if (sg2d::SGScheduler* s = ui::directorScheduler()) {
            s->unscheduleSelector(schedule_selector(ScriptedPlatformPump::tick), pump);
        }
        pump->scheduled = false;
    }
}

int ScriptedPlatformSdk::deliverPending() {
    // Only what was due when the round began: an event posted by a listener
    // waits for the next round, as a notification would.
    std::deque<Event> due;
    // Only the front is tested, so events keep their posting order: one with a long delay holds
    // back a shorter one posted after it.
    while (!pending.empty() && pending.front().due <= clock) {
        due.push_back(std::move(pending.front()));
        pending.pop_front();
    }
    int run = 0;
    for (Event& e : due) {
        // The listener is read anew for each event, as an earlier one may have changed it; events
        // dropped for lack of a listener still count in the result.
        if (listener != nullptr) e.run(listener);
        ++run;
    }
    return run;
}

}  // namespace quorvel
