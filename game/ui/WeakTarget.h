// The base of the game's listener interfaces: it hands out a token that
// expires when the listener dies, so a widget or a notice line holding the
// listener through a WeakRef never calls a dead object. A copy of a
// listener is a new listener with a token of its own.
#pragma once

#include <memory>

namespace ui {

class WeakTarget {
public:
    WeakTarget() : token_(std::make_shared<char>(0)) {}
    WeakTarget(const WeakTarget&) : token_(std::make_shared<char>(0)) {}
    WeakTarget& operator=(const WeakTarget&) { return *this; }

    std::weak_ptr<void> weakToken() const { return token_; }

protected:
    ~WeakTarget() = default;

private:
    std::shared_ptr<char> token_;
};

}  // namespace ui
