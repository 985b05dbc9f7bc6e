#pragma once

#include "Ortelink/Display.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <optional>
#include <vector>

namespace Vorlane {

class CVideoWallCenter;

/// Matches selected cells with the outputs of a joined screen that a device describes.
class CBigScreenArrangement {
public:
    explicit CBigScreenArrangement(const CVideoWallCenter& centre)
        : m_centre(centre)
    {
    }

    /// The cells whose outputs the screen joins, if they lie on one wall in the screen's own order.
    std::optional<std::vector<VideoMonitorID>> Arrange(const std::vector<VideoMonitorID>& selection,
                                                       const Ortelink::BigScreenCfg& cfg) const;

private:
    struct Candidate {
        VideoMonitorID id;
        std::uint32_t outputNo = 0;
        int row = 0;
        int column = 0;
        int wallID = 0;
    };

    std::vector<Candidate> Candidates(const std::vector<VideoMonitorID>& selection,
                                      const Ortelink::BigScreenCfg& cfg) const;

    const CVideoWallCenter& m_centre;
};

}  // namespace Vorlane
