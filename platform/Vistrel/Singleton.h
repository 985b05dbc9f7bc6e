#pragma once

#include "Fundal/Singleton.h"

namespace Vistrel {

template <class T>
using CObjectSingleton = Fundal::CSingleton<T>;

/// A singleton that belongs to the GUI thread.
template <class T>
using CUiSingleton = Fundal::CSingleton<T>;

}  // namespace Vistrel
