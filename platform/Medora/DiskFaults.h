#pragma once

#include "Fundal/Singleton.h"

#include <atomic>

namespace Medora {

/// How the disk answers the player's writes of clips: as it should, or refusing each with a system error number, as a
/// full or failing disk does. For tests, where no disk can be made to fail on demand.
class CDiskFaults : public Fundal::CSingleton<CDiskFaults> {
public:
    /// 0 lets the writes through again.
    void RefuseWrites(int error) { m_error = error; }
    int RefusedWith() const { return m_error; }

private:
    std::atomic<int> m_error = 0;
};

}  // namespace Medora
