// A button's or image box's face made from one of the layouts' pictures
// (under ui_edit/res/), loaded through the shared decoder as the layouts
// load theirs: the decoder keeps the picture and shares it, the layer
// shows the whole of it and answers to `path`.
//
//   if (qv::UILayerImage* face = ui::layoutPictureLayer(name, "ui_edit/res/" + name)) box->setImage(face);
//
// Main thread only.
#pragma once

#include <string>

namespace qv {
class UILayerImage;
}

namespace ui {

// Null without the shared decoder or without the picture (the caller says
// what was missing).
qv::UILayerImage* layoutPictureLayer(const std::string& name, const std::string& path);

}  // namespace ui
