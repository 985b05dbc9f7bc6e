#pragma once

namespace zelvokorr {

/// Base of all observers. They are called on the subject's threads; once the removal of an observer has returned, no
/// call to it is running and none will come.
class IBaseObserver {
public:
    virtual ~IBaseObserver() = default;
};

}  // namespace zelvokorr
