#pragma once

#include "Ortelink/Scene.h"

#include <QString>

#include <cstddef>
#include <tuple>

namespace Vorlane {

/// What a device keeps of a scene's name.
inline constexpr std::size_t MaxSceneNameBytes = std::tuple_size_v<decltype(Ortelink::SceneCfg::name)>;

/// The typed name as it will be stored: without blanks around it, and cut to the bytes that the store keeps. Names are
/// compared in this form, or two names that the store cannot tell apart would both pass.
QString StoredName(const QString& typed, std::size_t maxBytes);

}  // namespace Vorlane
