// A window's tab page, made the first time its tab is chosen and shown again
// on every later choice (the hall of heroes' tabs, the mail window's inbox
// and compose pages); the window hides the others itself.
//
//   if (ui::raisePage(this, rankingPage, kPageZ) != nullptr) rankingPage->sendQuery();
#pragma once

namespace ui {

// The page, made with Page::create() and added to `window` at z when
// missing, shown; null when it cannot be made.
template <class Page, class Window>
Page* raisePage(Window* window, Page*& page, int z = 0) {
    if (page == nullptr && (page = Page::create()) != nullptr) window->addChild(page, z);
    if (page != nullptr) page->setVisible(true);
    return page;
}

}  // namespace ui
