// A short message in a layout-built box, with one button or with OK and
// Cancel. One box for the whole run: it remembers the layout, the names of
// its five parts and the button texts (taken from the start-up UI
// configuration when the game filled it in), and each show loads the layout
// as a new surface. Without a listener any tap on the box closes it.
//
//   ui::UESurfaceNode* s = ui::SimpleMessageBox::shared()->show("Saved.", 1, nullptr, nullptr);
//   if (s) scene->addChild(s);
//
// A listener compares the clicked name with getOkButtonName() and friends
// and closes the box itself. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/UECompTouchListener.h"

namespace ui {

class UEEditDecode;

class SimpleMessageBox : public UECompTouchListener {
public:
    static SimpleMessageBox* shared();

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void setLayoutPath(const std::string& path) { m_layoutPath = path; }
    // Ok, Cancel, single button, text canvas, title label; set once.
    void setComponentNames(const std::string& ok, const std::string& cancel, const std::string& single,
                           const std::string& canvas, const std::string& title);
    void setButtonTexts(const std::string& ok, const std::string& cancel);
    void setTextAlignment(int alignment) { m_nTextAlignment = alignment; }
    const std::string& getOkButtonName() const;
    const std::string& getCancelButtonName() const;
    const std::string& getSingleButtonName() const;

    // buttons & 3 == 3: OK and Cancel; otherwise the single button. A null
    // listener binds the box itself; a null decoder takes the shared one.
    // The surface is the caller's to add; null when the box is not
    // configured or the layout cannot be loaded.
    UESurfaceNode* showWithTitle(const char* text, const char* title, unsigned buttons,
                                 UECompTouchListener* listener, UEEditDecode* decoder);
    UESurfaceNode* show(const char* text, unsigned buttons, UECompTouchListener* listener, UEEditDecode* decoder);
    // Closes the latest box (after its next drawn frame).
    void close();
    int getSurfaceId() const { return m_nSurfaceId; }

private:
    SimpleMessageBox();
    ~SimpleMessageBox() = default;
    bool configured() const;
    void configureFromStartup();

    UEEditDecode* m_pDecoder = nullptr;
    int m_nSurfaceId = -1;
    std::string m_okText = "Ok";
    std::string m_layoutPath;
    std::string m_cancelText = "Cancel";
    int m_nTitleSize = 16;
    int m_nSecondSize = 16;
    int m_nTextAlignment = 0;
    std::vector<std::string> m_names;
    // The latest box's surface; its id may belong to a newer one once it died.
    std::weak_ptr<UESurfaceNode*> m_surface;
};

}  // namespace ui
