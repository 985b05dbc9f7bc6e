#pragma once

#include <cstdint>
#include <optional>

/// The electronic zoom of a recorder's zero channel, which shows all its cameras in one picture.
class CZeroChannelZoomCfg {
public:
    struct ZoomState {
        float x = 0;  ///< The zoom point, as the device gives it.
        float y = 0;
        bool zoomed = false;
        /// The channel shows one picture rather than the divided view.
        bool single = false;
    };

    CZeroChannelZoomCfg(std::int32_t loginID, std::int32_t channelNo)
        : m_loginID(loginID)
        , m_channelNo(channelNo)
    {
    }

    /// Empty when the device cannot be asked; no reason is kept then.
    std::optional<ZoomState> GetZoom() const;
    /// Zooms in on the point, or back out. On failure the device's error is Fundal's last error.
    bool SetZoom(float x, float y, bool enable) const;

private:
    std::int32_t m_loginID;
    std::int32_t m_channelNo;
};
