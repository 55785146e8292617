// The first scene (scene code 5): the background with the client's version,
// the version check with the account service (HTTP request code 1 under
// login type 0, socket message 0x1041 under login type 1), the notice board
// when the service asks for it, the client-update prompts, and then the
// start-up resource check, polled every frame, whose answer is the next
// scene code (1 login, 4 download). Every failure ends in a message box
// whose way on is to quit or, after a failed resource check, to retry.
//
//   quorvel::registerFeatures();   // registers the factory of scene code 5
//
// Boxes (tag: shown when): 0 forced update, 1 optional update, 2 check
// refused, 3 network error or time-out, 5 board closed during service, 33
// resource check failed. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/layers_scenes/SGLayer.h"
#include "game/core/Sdk2GameBridge_Update.h"
#include "game/features/update/UpdateCheckReply.h"
#include "game/net/DataProcess.h"
#include "game/net/UpdateCheckSocketReply.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/WaitingListener.h"

namespace qv {
class AttributedString;
}
namespace sg2d {
class SGScene;
}

namespace quorvel {

class NoticeBoard;
class TopMessage;
struct UpdateCheckReply;

class UpdateScene : public sg2d::SGLayer,
                    public DataProcess,
                    public ui::UECompTouchListener,
                    public WaitingListener,
                    public Sdk2GameBridge_Update {
public:
    enum BoxTag {
        kBoxForcedUpdate = 0,
        kBoxOptionalUpdate = 1,
        kBoxRefused = 2,
        kBoxNetwork = 3,
        kBoxService = 5,
        kBoxResourceCheck = 33,
    };
    static constexpr int kWaitSeconds = 30;
    static constexpr int kWaitTag = UpdateCheckSocketReply::kTypeField;
    static constexpr int kZTopMessage = 20;

    UpdateScene();
    ~UpdateScene() override;

    static sg2d::SGScene* scene();
    static UpdateScene* create();
    static UpdateScene* getInstance();

    bool init() override;
    void update(float dt) override;
    void onEnterTransitionDidFinish() override;

    void processData(NetPackage* packet) override;
    void processHttpData(HttpResponseRecord* record) override;
    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    using ui::UECompTouchListener::onComponentClicked;
    void onWaitTimeout() override;
    void setUpdateDone() override;
    void continueStart() override;

    // The notice board's "close" and "ok"; the argument is not used.
    void onNoticeClosed(int which);

    void requestUpdateCheck();
    void decideUpdate();
    // kind 0: forced (box 0), 1: optional (box 1).
    void showUpdatePrompt(int kind);
    void showNoticeBoard();

    NoticeBoard* getNoticeBoard() const { return noticeBoard; }
    TopMessage* getTopMessage() const { return topMessage; }
    bool isResourceCheckRunning() const { return resourceCheckRunning; }
    int32_t getStatus() const { return checked.status; }
    int32_t getIsUpdate() const { return checked.isupdate; }
    int32_t getSrvState() const { return checked.srvstate; }
    const std::string& getPendingUpdateAddress() const { return pendingUpdateAddress; }
    const qv::AttributedString* getContent() const { return checked.content.get(); }
    // The box on screen with that tag, or null.
    ui::UESurfaceNode* getBox(int tag);

private:
    void takeReply(UpdateCheckReply& reply);
    void startResourceCheck();
    // Both checks answer 1 for a forced update, 2 for an optional one and
    // anything else for none: the prompt, or on to the resources.
    void followUpdateKind(const std::string& address, int kind);
    void openPendingAddress();
    // A warning naming where the unanswered version check went.
    void logCheckTimeout();
    ui::UESurfaceNode* showBox(int tag, const std::string& text, const std::string& first,
                               const std::string& second, unsigned flags);

    NoticeBoard* noticeBoard = nullptr;
    // The last version check's answer, kept whole.
    UpdateCheckReply checked;
    std::string pendingUpdateAddress;
    bool resourceCheckRunning = false;
    TopMessage* topMessage = nullptr;
};

}  // namespace quorvel
