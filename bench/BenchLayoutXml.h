// The layout XML the window benchmarks mount, as the layout editor writes
// it: an element with its box, extra attributes and children, and a root.
//
//   benchxml::root("row", 720, 34, benchxml::el("UELabel", "1", 0, 7, 100, 20));
#pragma once

#include <string>

namespace benchxml {

inline const std::string kTag = "com.z2u.studio.ui.edit.gui.";

inline std::string el(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                      const std::string& childs = "", const std::string& extra = "", bool focus = true) {
    std::string a = "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                    std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" " + extra +
                    " visible=\"true\" enable=\"true\" enable_focus=\"" + (focus ? "true" : "false") +
                    "\" enable_childs=\"true\"";
    if (childs.empty()) return "<" + kTag + kind + " " + a + "/>";
    return "<" + kTag + kind + " " + a + "><childs>" + childs + "</childs></" + kTag + kind + ">";
}

inline std::string root(const std::string& name, int w, int h, const std::string& childs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + kTag + "UERoot name=\"" + name + "\" width=\"" +
           std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" visible=\"true\" enable=\"true\" enable_childs=\"true\"><childs>" + childs + "</childs></" + kTag +
           "UERoot>\n";
}

}  // namespace benchxml
