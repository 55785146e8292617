// A counted holder of one value (the resource manager keeps its cell resources
// in these). Created with a null value and count 1; `release` at count 1
// deletes the holder (not the value it points to). Always allocate with new.
#pragma once

namespace qv {

template <typename T>
class Reference {
public:
    Reference() = default;
    virtual ~Reference() { count_ = 0; }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    virtual T get() { return value_; }
    virtual void set(T value) { value_ = value; }
    virtual void release() {
        if (count_-- == 1) delete this;
    }
    virtual void retain() { ++count_; }
    virtual int isUnique() { return count_ == 1 ? 1 : 0; }
    virtual int getCount() { return count_; }

protected:
    T value_{};
    int count_ = 1;
};

}  // namespace qv
