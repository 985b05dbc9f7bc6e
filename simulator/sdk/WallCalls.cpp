#include "simulator/device/Decoding.h"
#include "simulator/device/Outputs.h"
#include "simulator/device/Scenes.h"
#include "simulator/sdk/Exchange.h"

using namespace Simulator;

namespace Ortelink {

bool NET_DVR_MatrixGetDisplayCfg_V41(LoginID login, std::uint32_t output, DisplayCfgV41& cfg)
{
    return serve({__func__, login, output},
                 [&](Exchange& exchange) { cfg = exchange.sent(Outputs::display(exchange.device(), output)); });
}

bool NET_DVR_MatrixSetDisplayCfg_V41(LoginID login, std::uint32_t output, const DisplayCfgV41& cfg)
{
    return serveChange({__func__, login, output, BytesOf(cfg)},
                       [&](Exchange& exchange) { Outputs::setDisplay(exchange.device(), output, checked(cfg)); });
}

bool NET_DVR_MatrixDiaplayControl(LoginID login, std::uint32_t target, DisplayAction action, std::uint32_t window)
{
    const std::array words{static_cast<std::uint32_t>(action), window};
    return serveChange({__func__, login, target, BytesOf(words)}, [&](Exchange& exchange) {
        switch (action) {
        case DisplayAction::Enlarge:
            require(window > 0, Errors::BadParameter);
            return Outputs::enlarge(exchange.device(), target, window);
        case DisplayAction::Restore:
            return Outputs::enlarge(exchange.device(), target, 0);
        case DisplayAction::SwitchOn:
        case DisplayAction::SwitchOff:
            Decoding::channelOf(exchange.device(), target).audio = action == DisplayAction::SwitchOn;
            return;
        }
        throw Refusal{Errors::BadParameter};
    });
}

bool NET_DVR_ScreenZoomIn(LoginID login, const ZoomParam& zoom)
{
    return serveChange({__func__, login, zoom.channel, BytesOf(zoom)},
                       [&](Exchange& exchange) { Decoding::setZoom(exchange.device(), checked(zoom)); });
}

bool NET_DVR_MatrixSceneControl(LoginID login, std::uint32_t scene, SceneCommand command, std::uint32_t parameter)
{
    const std::array words{static_cast<std::uint32_t>(command), parameter};
    return serveChange({__func__, login, scene, BytesOf(words)},
                       [&](Exchange& exchange) { Scenes::control(exchange.device(), scene, command); });
}

bool NET_DVR_MatrixGetCurrentSceneMode(LoginID login, std::uint32_t& scene)
{
    return serve({__func__, login},
                 [&](Exchange& exchange) { scene = exchange.sent(Scenes::current(exchange.device())); });
}

bool NET_DVR_GetPlanList(LoginID login, std::uint32_t deviceNo, const PlanListParam& list)
{
    return serve({__func__, login, deviceNo}, [&](Exchange& exchange) {
        require(checked(list).buffer != nullptr, Errors::BadParameter);
        const auto plans = Scenes::plans(exchange.device());
        const std::size_t count = std::min(plans.size(), list.bufferSize / sizeof(PlanCfg));
        for (std::size_t index = 0; index < count; ++index)
            list.buffer[index] = exchange.sent(plans[index]);
    });
}

}  // namespace Ortelink
