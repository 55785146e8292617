// The player's mount count as the open mount window knows it, for those
// below the features that ask (the new-player guide's "mountsNum"). The
// mount feature names the source at start-up; without a source, or before
// the window's list arrived, the count is -1.
//
//   quorvel::MountCount::setSource(&countOfOpenWindow);   // by the feature
//   if (quorvel::MountCount::get() == 2) ...
// Main thread only.
#pragma once

namespace quorvel {

class MountCount {
public:
    using Source = int (*)();
    // Null forgets the source.
    static void setSource(Source source);
    static int get();
};

}  // namespace quorvel
