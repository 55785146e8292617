// The kit's node and widget types, declared ahead, for headers that only hold
// pointers to them: a window's header includes this instead of writing the
// same forward declarations again. A header that derives from one of these,
// or calls into it, includes its own header as before.
#pragma once

namespace sg2d {
class SGLabelAtlas;
class SGLabelTTF;
class SGNode;
class SGProgressTimer;
class SGSprite;
}  // namespace sg2d

namespace qv {
class SimpleTextInput;
class UICompoment;
class UIScrollView;
}  // namespace qv

namespace qv_uiedit {
class UEComponent;
}  // namespace qv_uiedit

namespace ui {
class ActionEvent;
class ActionListener;
class SimpleAnimat;
class UECompTouchListener;
class UEPButton;
class UEPCanvas;
class UEPFileNode;
class UEPImageBox;
class UEPLabel;
class UEPScrollPan;
class UEPToggleButton;
class UESurfaceNode;
class UIComponent;
class UIScrollList;
class UIScrollViewExt;
}  // namespace ui
