// The in-game web page. A desktop has no web view to put inside the game, so
// the page opens in the desktop's browser through the one URL opener; the
// controller keeps the screen's layout rules (landscape frame, a 32 x 32
// close button in the top right corner, "X" on black when the package has
// no "QVWebViewClose" image) and its answers for orientation and navigation.
//
//   QVWebViewController::openWithURL("https://example.org/notice");
#pragma once

#include <string>

#include "engine/base/SGObject.h"
#include "engine/base/SGRect.h"

class QVWebViewController : public sg2d::SGObject {
public:
    // Creates a controller, builds its screen for the current screen size,
    // loads the page (the desktop browser) and lets it go; false when nothing
    // was opened (no URL, or one the opener refuses).
    static bool openWithURL(const char* url);

    void setURL(const std::string& url) { m_url = url; }
    const std::string& getURL() const { return m_url; }

    // Lays the screen out for a screen of this size in points.
    void viewDidLoad(float screenWidth, float screenHeight);
    // Hands the URL to the browser; false when none was opened.
    bool loadRequest();
    void doCloseButton();
    bool isPresented() const { return m_presented; }

    const sg2d::SGRect& getViewFrame() const { return m_viewFrame; }
    const sg2d::SGRect& getCloseButtonFrame() const { return m_closeFrame; }
    // The close button's image name, or "" when it shows closeButtonTitle.
    const std::string& getCloseButtonImage() const { return m_closeImage; }
    const char* getCloseButtonTitle() const { return m_closeImage.empty() ? "X" : ""; }

    bool shouldAutorotateToInterfaceOrientation(int orientation) const { return orientation == 3; }
    int supportedInterfaceOrientations() const { return 8; }
    bool shouldAutorotate() const { return false; }
    bool prefersStatusBarHidden() const { return true; }
    // Every navigation inside the page is allowed.
    bool shouldStartLoadWithRequest(const std::string&) const { return true; }

private:
    std::string m_url;
    sg2d::SGRect m_viewFrame;
    sg2d::SGRect m_closeFrame;
    std::string m_closeImage;
    bool m_presented = false;
};
