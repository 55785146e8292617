// The game's layout toggle button: toggles on a tap that ends on it, reports
// its touches and click, and can belong to a radio group in which checking
// one unchecks the others that are on screen.
//
//   ui::UEPToggleButton::makeRadioGroup({tabA, tabB, tabC});
//
// A button that dies leaves the groups of its fellow members.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/quorvelsoft/uiedit/UEToggleButton.h"
#include "game/ui/UEPRGBA.h"

namespace sg2d {
class SGArray;
}

namespace ui {

class UEPToggleButton;
typedef void (sg2d::SGObject::*SEL_ToggleCheckCallback)(UEPToggleButton*);

class UEPToggleButton : public UEPRGBA<qv_uiedit::UEToggleButton> {
public:
    UEPToggleButton();
    ~UEPToggleButton() override;
    void copyPropertiesTo(sg2d::SGNode* target) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void setChecked(bool checked) override;

    // Groups the buttons (null entries skipped) and keeps each checked on a
    // second tap.
    static void makeRadioGroup(std::initializer_list<UEPToggleButton*> buttons);
    // The array's toggle buttons; other objects are skipped; keep-checked
    // stays as it is.
    static void makeRadioGroupFromArray(sg2d::SGArray* buttons);

    void setKeepChecked(bool keep) { m_bKeepChecked = keep; }
    bool isKeepChecked() const { return m_bKeepChecked; }
    // The target is not retained.
    void setOnCheckCallback(sg2d::SGObject* target, SEL_ToggleCheckCallback callback);
    const std::vector<UEPToggleButton*>& getRadioGroup() const { return m_group; }
    UEPToggleButton* getPreviouslyChecked() const { return m_pPrevious; }
    void setImageUp(qv::UILayerImage* image);
    void setImageDown(qv::UILayerImage* image);

private:
    static void makeGroup(const std::vector<UEPToggleButton*>& buttons);
    void leaveGroup();

    std::vector<UEPToggleButton*> m_group;
    sg2d::SGObject* m_pCheckTarget = nullptr;
    SEL_ToggleCheckCallback m_checkCallback = nullptr;
    UEPToggleButton* m_pPrevious = nullptr;
    bool m_bKeepChecked = false;
};

}  // namespace ui
