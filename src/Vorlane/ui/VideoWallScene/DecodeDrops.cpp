#include "Vorlane/ui/VideoWallScene/DecodeDrops.h"

namespace Vorlane {

std::vector<int> CDecodeDrops::ParseGroupStreamPayload(const QString&) const
{
    return {};
}

std::vector<SignalInputDropRecord> CDecodeDrops::ParseSignalInputPayload(const QString&)
{
    return {};
}

void CDecodeDrops::OnGroupStreamDrop(const QString&) {}

void CDecodeDrops::OnThirdStreamDrop(int, int) {}

void CDecodeDrops::OnSignalInputDrop(const QString&) {}

void CDecodeDrops::DropDecoderInput(const std::vector<SignalInputDropRecord>&) {}

void CDecodeDrops::DropEncoderInput(const std::vector<SignalInputDropRecord>&) {}

void CDecodeDrops::DropScreenControllerInputs(const std::vector<SignalInputDropRecord>&) {}

bool CDecodeDrops::DecodeOnWindow(int, int, const VideoMonitorID&, int, QString&, const std::string&)
{
    return false;
}

std::optional<CDecodeDrops::DropTarget> CDecodeDrops::FindDropTarget(bool) const
{
    return std::nullopt;
}

void CDecodeDrops::FillWindows(const DropTarget&, std::size_t, const DecodeItem&) {}

std::vector<VideoMonitorID> CDecodeDrops::FillTargets(const DropTarget&, std::size_t) const
{
    return {};
}

void CDecodeDrops::DropInputIntoOutput(const std::vector<SignalInputDropRecord>&, bool) {}

void CDecodeDrops::ShowMessage(const QString&) const {}

}  // namespace Vorlane
