/*
 * Swaps three process-wide settings, the resource root, the save root and the root kind, for one
 * object's lifetime. The old values live in the object, so overlapping objects must end in reverse
 * order of creation.
 */
#include "support/qv/QVTestRoots.h"

#include <sys/stat.h>

#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/quorvelsoft/io/FileControl.h"

namespace qvtest {

QVTestRoots::QVTestRoots() {
    oldRes_ = sg2d::SGFileUtilsIOS::getResourceRoot();
    oldSave_ = sg2d::SGFileUtilsIOS::getSaveRoot();
    oldKind_ = qv::FileControl::getRootKind();
    mkdir(res().c_str(), 0700);
    mkdir(save().c_str(), 0700);
    sg2d::SGFileUtilsIOS::setResourceRoot(res());
    sg2d::SGFileUtilsIOS::setSaveRoot(save());
    qv::FileControl::setRootKind(1);  // documents: the save root itself
}

// The temporary directory still exists here, because tmp_ is destroyed only after this body.
QVTestRoots::~QVTestRoots() {
    sg2d::SGFileUtilsIOS::setResourceRoot(oldRes_);
    sg2d::SGFileUtilsIOS::setSaveRoot(oldSave_);
    qv::FileControl::setRootKind(oldKind_);
}

}  // namespace qvtest
