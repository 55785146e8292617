// The count under the legion's editable texts (the declaration, the
// announcement): "typed/limit" in white, written again as the text changes.
//
//   legion::showTextCount(counter, area->getTextLength(), kLimit, kCentred);
//
// Main thread only.
#pragma once

namespace quorvel {
class TextShow;
}

namespace quorvel::legion {

// `alignment` is TextShow's (1 centred, 2 right); a null counter shows nothing.
void showTextCount(TextShow* counter, int length, int limit, int alignment);

}  // namespace quorvel::legion
