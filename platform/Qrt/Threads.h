#pragma once

#include <chrono>
#include <mutex>
#include <thread>

using Qrt_Mutex = std::recursive_mutex;
using Qrt_Guard = std::unique_lock<Qrt_Mutex>;

inline void Qrt_Sleep(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}
