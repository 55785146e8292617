// The owner link of a method delegate: objects that own listeners may derive
// from it so their delegates can be matched by owner.
#pragma once

namespace quorvel {
namespace delegates {

class IDelegateUnlink {
public:
    virtual ~IDelegateUnlink() = default;
};

}  // namespace delegates
}  // namespace quorvel
