#pragma once

namespace Vorlane::VideoWallForSDK {

/// How far a write of a logo slot got. It takes two device calls: an upload sends the picture and then names it, a
/// delete clears the name and then takes the picture away. Short of `Done`, the last error says what was refused.
enum class LogoSlotWrite {
    Refused,  ///< nothing changed; also what an operation without a login gives
    FirstStepOnly,
    Done,
};

}  // namespace Vorlane::VideoWallForSDK
