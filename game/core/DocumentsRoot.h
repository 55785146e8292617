// The save root set to the documents folder for as long as one of these
// lives, then put back as it was: the settings and last-login files live
// there whatever root the rest of the game reads.
//
//   { quorvel::DocumentsRoot documents; /* open the file */ }
//
// Main thread only.
#pragma once

#include "engine/quorvelsoft/io/FileControl.h"

namespace quorvel {

class DocumentsRoot {
public:
    static constexpr int kDocuments = 1;

    DocumentsRoot() : previous(qv::FileControl::getRootKind()) { qv::FileControl::setRootKind(kDocuments); }
    ~DocumentsRoot() { qv::FileControl::setRootKind(previous); }
    DocumentsRoot(const DocumentsRoot&) = delete;
    DocumentsRoot& operator=(const DocumentsRoot&) = delete;

private:
    int previous;
};

}  // namespace quorvel
