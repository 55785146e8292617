// The rename dialog of an item that carries the rename flag: the player
// types a new name of at most six characters, which goes out with the
// item's unit id. The server's acceptance closes the dialog; a refusal shows
// its reason under the input and leaves the typed name for another try.
// The item popup's use action opens it by name:
//
//   quorvel::items::openWindow(stack, quorvel::items::kRenameDialog, {{int64_t(uid.toU64())}});
//
// Life rules: the dialog keeps its own copy of the item's id (after a
// refusal, the id the reply carries), never the item record, so a bag
// that replaces its records leaves it sound. It registers for 0x2a06 in its
// constructor and leaves in its destructor. Main thread only.
#pragma once

#include <string>

#include "game/net/UnitId.h"
#include "game/ui/CommonInputComponent.h"

namespace quorvel {

class ModifyName : public CommonInputComponent {
public:
    static constexpr int kNameLimit = 6;

    // Autoreleased; the dialog is built even when its layout is missing.
    static ModifyName* create(const UnitId& itemId);
    ~ModifyName() override;

    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    std::string getTitleText() override;
    std::string getTipText() override;
    std::string getButtonText() override;
    std::string getInputHintText() override;

    const UnitId& getItemId() const { return itemId; }

private:
    explicit ModifyName(const UnitId& id);
    void setTip(const std::string& text);

    UnitId itemId;
};

}  // namespace quorvel
