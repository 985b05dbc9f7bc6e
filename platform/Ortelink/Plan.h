#pragma once

#include "Ortelink/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The timetables of a screen controller, and the commands it passes on to its screens.
namespace Ortelink {

struct PlanWorkMode {
    enum Type : std::uint8_t { Handle = 1, Auto = 2, Cycle = 3 };
};

struct PlanActionType {
    enum Type : std::uint8_t { SceneSwitch = 1, ScreenClose = 2, ScreenOpen = 3 };
};

struct ScreenType {
    enum Type : std::uint8_t { PNX_K4 = 1, PNX_K7 = 2, PNX_T2 = 3, ZRM = 4, PNX_W5 = 6 };
};

struct PlanDateTime {
    std::uint16_t wYear = 0;
    std::uint8_t byMonth = 0;
    std::uint8_t byDay = 0;
    std::uint8_t byHour = 0;
    std::uint8_t byMinute = 0;
    std::uint8_t bySecond = 0;
    Reserved<1> tail{};
};
static_assert(sizeof(PlanDateTime) == 8 && offsetof(PlanDateTime, bySecond) == 6);

struct PlanWeekDayCfg {
    std::uint8_t byEnable = 0;
    Reserved<7> reserved{};
    std::uint8_t byHour = 0;
    std::uint8_t byMinute = 0;
    std::uint8_t bySecond = 0;
    Reserved<1> tail{};
};
static_assert(sizeof(PlanWeekDayCfg) == 12 && offsetof(PlanWeekDayCfg, byHour) == 8);
static_assert(offsetof(PlanWeekDayCfg, bySecond) == 10);

struct PlanActionCfg {
    std::uint8_t byEnable = 0;
    PlanActionType::Type byWorkType{};
    std::uint16_t wSceneNo = 0;       ///< for SceneSwitch
    ScreenType::Type byScreenType{};  ///< for ScreenClose and ScreenOpen
    Reserved<3> reserved{};
    std::uint32_t dwStayTime = 0;  ///< in seconds
    Reserved<32> tail{};
};
static_assert(sizeof(PlanActionCfg) == 44 && offsetof(PlanActionCfg, dwStayTime) == 8);

struct PlanCfg {
    std::uint32_t dwSize = sizeof(PlanCfg);
    std::uint8_t byValid = 0;  ///< 0 when the plan number is free
    PlanWorkMode::Type byWorkMode{};
    std::uint8_t byWriteFlag = 0;  ///< 1 in every block that is written
    Reserved<1> reserved{};
    std::array<char, 32> sPlanName{};
    PlanDateTime struStartTime{};                 ///< for Auto
    std::array<PlanWeekDayCfg, 7> struWeekDay{};  ///< for Cycle; Sunday first
    std::uint32_t dwWorkCounts = 0;               ///< for Auto and Cycle
    std::array<PlanActionCfg, 32> struAction{};
    Reserved<64> tail{};
};
static_assert(sizeof(PlanCfg) == 1608 && offsetof(PlanCfg, sPlanName) == 8 && offsetof(PlanCfg, struAction) == 136);

/// Carries an address, so it has the machine's own layout.
struct PlanListParam {
    std::uint32_t size = sizeof(PlanListParam);
    PlanCfg* buffer = nullptr;
    std::uint8_t wallNo = 0;
    std::uint32_t bufferSize = 0;  ///< in bytes
};

enum class PlanCommand : std::uint32_t { Call = 1, Stop = 2 };

struct PlanControlParam {
    std::uint32_t size = sizeof(PlanControlParam);
    Reserved<32> reserved1{};
    std::uint16_t value = 0;
    std::uint8_t planNo = 0;
    Reserved<1> reserved2{};
    PlanCommand command{};
    Reserved<32> tail{};
};
static_assert(sizeof(PlanControlParam) == 76 && offsetof(PlanControlParam, value) == 36);
static_assert(offsetof(PlanControlParam, command) == 40);

enum class ScreenCommand : std::uint32_t { Open = 1, Close = 2, InputSource = 3, ImageStep = 4, PositionStep = 5 };

/// The width and the height of one screen in a ScreenRegion, whatever its resolution.
inline constexpr std::uint32_t ScreenRegionUnit = 1920;

struct ScreenRegion {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
static_assert(sizeof(ScreenRegion) == 16 && offsetof(ScreenRegion, height) == 12);

struct ScreenControlParam {
    std::uint32_t size = sizeof(ScreenControlParam);
    Reserved<3> reserved1{};
    ScreenType::Type screenType{};
    ScreenCommand command{};
    std::uint8_t item = 0;  ///< the input source, image parameter or axis
    std::int8_t step = 0;
    Reserved<14> reserved2{};
    std::uint8_t regionUsed = 1;
    Reserved<3> reserved3{};
    ScreenRegion region{};
    Reserved<32> tail{};
};
static_assert(sizeof(ScreenControlParam) == 80 && offsetof(ScreenControlParam, screenType) == 7);
static_assert(offsetof(ScreenControlParam, regionUsed) == 28 && offsetof(ScreenControlParam, region) == 32);

}  // namespace Ortelink
