// What the legion window's skills page and demesne page share: both show
// the layout "juntuan/ui_juntuan12.gui.xml", a list in "nrk" of copies of
// its entry template (the file node "1" on the top level), each entry's
// picture centred in its canvas "1", its action buttons "3" to "8" hidden
// until its state shows one, and its lines of text in its canvas "2".
//
//   surface = quorvel::legionpage::load(this, this, kLayout, "LegionSkills", list);
//   quorvel::legionpage::addText(place, name, 0, 0, kWhite);
//
// Every page inside the legion window (the members and missions pages
// too) lies over it alike:
//
//   surface = quorvel::legionpage::loadInWindow(this, this, kLayout, "LegionMembers");
//
// Main thread only.
#pragma once

#include <string>

#include "engine/nodes/SGTypes.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel::legionpage {

// A page's layout in `page`, over the world, with no modal background of
// its own and its touches passing through where it shows nothing, on to
// the window's tabs. Null (logged under `who`) without the layout.
ui::UESurfaceNode* loadInWindow(sg2d::SGNode* page, ui::UECompTouchListener* listener, const char* layout,
                                const char* who);
// The page's layout in `page`, over the world, its touches passing
// through where it shows nothing, the template hidden; `list` is the
// entries' list (null without "nrk"). Null (logged under `who`) without the
// layout.
ui::UESurfaceNode* load(sg2d::SGNode* page, ui::UECompTouchListener* listener, const char* layout, const char* who,
                        qv::UIScrollView*& list);
// The entry template: the file node "1" on the layout's top level (its own
// canvases are named "1" and "2" too).
qv_uiedit::UEComponent* entryTemplate(ui::UESurfaceNode* surface);

// A control of an entry by its name, of its kind or null.
template <class T>
T* inEntry(qv_uiedit::UEComponent* entry, const char* name) {
    return entry != nullptr ? dynamic_cast<T*>(entry->findChildByName(name, true)) : nullptr;
}

// The picture `format` names with `number`, centred in the canvas.
void addPicture(ui::UEPCanvas* place, const char* format, int number);
// Every action button of the entry hidden.
void hideButtons(qv_uiedit::UEComponent* entry);
// A line of an entry's text, its top left at (x, y) of the canvas.
sg2d::SGLabelTTF* addText(sg2d::SGNode* place, const std::string& words, float x, float y, const sg2d::sgColor3B& c);

}  // namespace quorvel::legionpage
