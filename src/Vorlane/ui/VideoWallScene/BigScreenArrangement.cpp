/*
 * Decides whether selected wall cells make up exactly the joined screen that a device reports.
 * Candidates pairs each selected cell with the used configuration entries that carry its output
 * number. Arrange then requires as many pairs as the screen has cells, one common wall, and the
 * configured output at every position. Any mismatch ends in an empty optional, and nothing on the
 * wall or the device is changed.
 */
#include "Vorlane/ui/VideoWallScene/BigScreenArrangement.h"

#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"

#include <algorithm>

namespace Vorlane {

namespace {

constexpr std::uint8_t NoOutput = 255;

bool IsUsed(const Ortelink::BigScreenEntry& entry)
{
    return entry.sequence != 0 && entry.outputNo != NoOutput;
}

}  // namespace

std::optional<std::vector<VideoMonitorID>> CBigScreenArrangement::Arrange(const std::vector<VideoMonitorID>& selection,
                                                                          const Ortelink::BigScreenCfg& cfg) const
{
    const std::size_t rows = cfg.rows;
    const std::size_t columns = cfg.columns;
    const std::size_t cells = rows * columns;
    // A device may claim more cells than a screen has entries.
    if (cells == 0 || cells > cfg.screens.size() || selection.size() < cells)
        return std::nullopt;

    const std::vector<Candidate> candidates = Candidates(selection, cfg);
    if (candidates.size() != cells)
        return std::nullopt;
    // The list has as many elements as cells, which is not zero here, so front is valid.
    const int wallID = candidates.front().wallID;
    if (std::ranges::any_of(candidates, [wallID](const Candidate& candidate) { return candidate.wallID != wallID; }))
        return std::nullopt;

    // Positions count from the smallest row and column found, so the screen may lie anywhere on
    // its wall.
    const int firstRow = std::ranges::min(candidates, {}, &Candidate::row).row;
    const int firstColumn = std::ranges::min(candidates, {}, &Candidate::column).column;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const auto at = std::ranges::find_if(candidates, [&](const Candidate& candidate) {
                return candidate.row == firstRow + static_cast<int>(row) &&
                       candidate.column == firstColumn + static_cast<int>(column);
            });
            const std::uint32_t outputNo = at == candidates.end() ? 0 : at->outputNo;
            // Entries run row by row: in a 2x3 screen, the cell one row down and two columns right
            // is compared with entry 1 * 3 + 2 = 5.
            if (outputNo != cfg.screens[row * columns + column].outputNo)
                return std::nullopt;
        }
    }

    std::vector<VideoMonitorID> ids;
    for (const Candidate& candidate : candidates)
        ids.push_back(candidate.id);
    // The IDs keep the order of the selection, not that of the screen's entries.
    return ids;
}

std::vector<CBigScreenArrangement::Candidate>
CBigScreenArrangement::Candidates(const std::vector<VideoMonitorID>& selection, const Ortelink::BigScreenCfg& cfg) const
{
    std::vector<Candidate> candidates;
    for (const auto& id : selection) {
        const auto found = m_centre.GetMonitorOutputInfo(id);
        if (!found || !found->output)
            continue;
        const auto outputNo = static_cast<std::uint32_t>(found->output->GetOutputNo());
        for (const auto& entry : cfg.screens) {
            if (IsUsed(entry) && entry.outputNo == outputNo)
                candidates.push_back(
                    {id, outputNo, found->state.normal.row, found->state.normal.column, found->state.wallID});
        }
    }
    return candidates;
}

}  // namespace Vorlane
