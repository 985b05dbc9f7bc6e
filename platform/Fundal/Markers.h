#pragma once

namespace Fundal {

/// Base of classes whose objects cannot be copied.
class CNoncopyable {
public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;

protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;
};

/// Marks a class that does not guard all of its state against other threads.
class CNonThreadSafe {};

}  // namespace Fundal
