// The font description of the layout format: a face name, a size and a
// style number, written in a layout as "name,size,style".
//
//   qv::Font f("song,20,1");   // name "song", size 20, style 1
//   qv::Font d;                // "song", 12, 0
#pragma once

#include <string>

namespace qv {

class Font {
public:
    Font();
    // Exactly three comma-separated pieces give name, size and style (a
    // piece that is not a number reads -1); anything else gives "song", 16, 0.
    explicit Font(const std::string& text);

    std::string name;
    int size;
    int style;
};

}  // namespace qv
