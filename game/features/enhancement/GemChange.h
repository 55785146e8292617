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
class ItemGemSelect;
class PropItemDisplay;

class ItemChange : public GemWindowOf<ItemChange, GemChangeInfoResponse, ItemGemSelect> {
public:
    static ItemChange* create(const PropItemDisplay* sourceItem);

    // The most units the counts allow: the source, the chosen target and,
    // unless waived, the material; at least 1.
    int maxQuantity() const override;

private:
    explicit ItemChange(uint32_t sourceTemplateId);
    void sendQuery(uint32_t templateId) override;
    void usedUp() override;
    bool usable(const GemChangeInfoResponse& next) const override;
    void showGems() override;
    void showTarget() override;
    int64_t sourceCount() const override;
    uint32_t currentSource() const override;
    void submit() override;
    bool opensPopup(const std::string& name) const override;
    bool materialShort() const;
};

}  // namespace quorvel
