// The gem conversion window: a bag gem, the material it needs, the targets
// the server offers (through the conversion picker), the quantity and the
// gold it costs; "hc" sends the conversion and the window refreshes from a
// new query. The item popup's "convert" opens it for a bag gem:
//
//   quorvel::ItemChange* w = quorvel::ItemChange::create(bagGem);  // asks
//   0x5f18 hudStack->addMenu(w, 0);
//
// Life rules: one window at a time (getInstance); the window keeps the gem's
// template id, not the record; it owns the last info reply and closes its
// picker before that reply goes. Replies are registered in the constructor
// and removed in the destructor. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/features/enhancement/GemChangeBase.h"

namespace quorvel {

class GemChangeInfoResponse;
class PropItemDisplay;

class ItemChange : public GemWindow {
public:
    static constexpr const char* kLayout = "hecheng/ui_bianhuan.gui.xml";
    static constexpr const char* kEmptyTarget = "uieffect/chongwu/jiahao/jia.xml";
    static constexpr int kFeedbackEffect = 15;
    static constexpr int kTextTable = 0;
    static constexpr int kNoTarget = 1112, kNoSource = 1114, kNoTargets = 1115;

    static ItemChange* create(const PropItemDisplay* sourceItem);
    static ItemChange* getInstance();
    ~ItemChange() override;

    // The most units the counts allow: the source, the chosen target and,
    // unless waived, the material; at least 1.
    int maxQuantity() const override;
    const GemChangeInfoResponse* getInfo() const { return info; }

private:
    explicit ItemChange(uint32_t sourceTemplateId);
    bool hasInfo() const override { return info != nullptr; }
    void sendQuery(uint32_t templateId) override;
    void onInfo(NetPackage* packet) override;
    void showGems() override;
    void showTarget() override;
    size_t targetCount() const override;
    int64_t sourceCount() const override;
    uint32_t currentSource() const override;
    MenuController* createPicker() override;
    void submit() override;
    bool opensPopup(const std::string& name) const override;
    void closePicker() override;
    bool materialShort() const;

    GemChangeInfoResponse* info = nullptr;  // owned
};

}  // namespace quorvel
