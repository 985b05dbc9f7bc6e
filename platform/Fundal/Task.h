#pragma once

#include "Fundal/Markers.h"

namespace Fundal {

/// Work for a message loop.
class CTask : CNoncopyable {
public:
    virtual ~CTask() = default;
    virtual void Run() = 0;
};

/// A task that the loop runs again and again, until it says that it is done.
class CDelayTask : public CTask {
public:
    virtual bool IsStillDelay() const { return m_bStillDelay; }

protected:
    void EndDelay() { m_bStillDelay = false; }

private:
    bool m_bStillDelay = true;
};

/// A task that does nothing once it has been cancelled.
class CCancelableTask : public CTask {
public:
    virtual void Cancel() = 0;
};

}  // namespace Fundal
