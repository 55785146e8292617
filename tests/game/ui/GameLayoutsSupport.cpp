#include "tests/game/ui/GameLayoutsSupport.h"

namespace widgettest {

std::string element(const std::string& kind, const std::string& attrs, const std::string& childs) {
    const std::string tag = "com.z2u.studio.ui.edit.gui." + kind;
    const std::string common = " visible=\"true\" enable=\"true\" enable_focus=\"true\" enable_childs=\"true\"";
    if (childs.empty()) return "<" + tag + " " + attrs + common + "/>";
    return "<" + tag + " " + attrs + common + "><childs>" + childs + "</childs></" + tag + ">";
}

std::string layout(const std::string& name, int w, int h, const std::string& childs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
           element("UERoot",
                   "name=\"" + name + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                       "\" uiAnchor=\"CENTER\"",
                   childs);
}

std::string button(const std::string& name, int x, int y, int w, int h) {
    return element("UEButton", "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                                   "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"");
}

std::string popUpLayout() {
    return layout("tanchu", 400, 300,
                  element("UECanvas", "name=\"neikuang\" x=\"50\" y=\"40\" width=\"300\" height=\"150\"") +
                      button("but1", 60, 220, 100, 40) + button("but2", 240, 220, 100, 40));
}

std::string keypadLayout() {
    std::string keys;
    for (int d = 0; d < 10; ++d) keys += button(std::to_string(d), 10 + 45 * (d % 5), 60 + 40 * (d / 5));
    return layout("shuzi", 300, 200,
                  element("UELabel", "name=\"shuziinput\" x=\"10\" y=\"10\" width=\"200\" height=\"30\"") + keys +
                      button("del", 10, 150) + button("enter", 60, 150) + button("close", 110, 150) +
                      element("UECanvas", "name=\"framebody\" x=\"250\" y=\"150\" width=\"40\" height=\"40\""));
}

std::string textDialogLayout(const std::string& name) {
    return layout(name, 300, 200,
                  element("UELabel", "name=\"bt\" x=\"10\" y=\"10\" width=\"200\" height=\"30\"") +
                      element("UELabel", "name=\"tx\" x=\"10\" y=\"40\" width=\"200\" height=\"30\"") +
                      element("UELabel", "name=\"tx0\" x=\"10\" y=\"70\" width=\"200\" height=\"30\"") +
                      element("UETextInput", "name=\"sr\" x=\"10\" y=\"100\" width=\"200\" height=\"30\"") +
                      button("button1", 10, 150, 100, 30));
}

std::string fixedText(int table, int id) { return "t" + std::to_string(table) + "/" + std::to_string(id); }

// --- GameLayouts ---

GameLayouts::GameLayouts() {
    roots = std::make_unique<qvtest::QVTestRoots>();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/denglu_ui/ui_tanchu.gui.xml", popUpLayout());
    w.add("/ui_edit/shangdian/ui_shuzishuru.gui.xml", keypadLayout());
    w.add("/ui_edit/cdkey/ui_cdkey.gui.xml", textDialogLayout("cdkey"));
    w.add("/ui_edit/cdkey/ui_cdkey1.gui.xml", textDialogLayout("cdkey1"));
    const std::string pack = roots->tmp().file("layouts.pak");
    mounted = w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1;
    quorvel::UITextLookup::set(&fixedText);
}

GameLayouts::~GameLayouts() { quorvel::UITextLookup::set(nullptr); }

}  // namespace widgettest
