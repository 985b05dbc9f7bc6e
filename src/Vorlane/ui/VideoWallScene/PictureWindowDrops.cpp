#include "Vorlane/ui/VideoWallScene/PictureWindowDrops.h"

namespace Vorlane {

CPictureWindowDrops::CPictureWindowDrops(CVideoMonitorFrame& frame)
    : m_frame(frame)
{
}

void CPictureWindowDrops::DropBackground(const QString&) {}

void CPictureWindowDrops::DropBaseMap(const QString&) {}

void CPictureWindowDrops::DropVirtualLED(const QString&) {}

std::optional<CPictureWindowDrops::BackgroundPayload> CPictureWindowDrops::ParseBackground(const QString&)
{
    return std::nullopt;
}

std::optional<CPictureWindowDrops::NumberedPayload> CPictureWindowDrops::ParseNumbered(const QString&)
{
    return std::nullopt;
}

}  // namespace Vorlane
