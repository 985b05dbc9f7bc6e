#pragma once

#include "Medora/Frame.h"

#include <ctime>
#include <string>

namespace Medora {

/// Opens a recording on this computer, to learn its times and to take a cover picture.
class CPlayLocalFile {
public:
    /// Fails for a file without a whole frame.
    bool StartPlay(const std::string& path);
    void StopPlay();

    /// -1 while no file is open.
    std::time_t GetBegTime() const { return m_beginTime; }
    std::time_t GetEndTime() const { return m_endTime; }

    /// Saves the first picture as a JPEG.
    bool SnapshotByCBFunc(const std::string& picturePath) const;

private:
    QByteArray m_cover;
    std::time_t m_beginTime = -1;
    std::time_t m_endTime = -1;
};

}  // namespace Medora
