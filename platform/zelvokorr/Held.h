#pragma once

#include <functional>
#include <memory>

namespace zelvokorr {

/// An object on loan from the host, which is handed back when the holder goes. It is null when there is no object.
template <class T>
using Held = std::unique_ptr<T, std::function<void(T*)>>;

}  // namespace zelvokorr
