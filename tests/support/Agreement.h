#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Host {
class Client;
}

namespace Vorlane {
class CVideoWallMainFrame;
}

/// Whether the page, the devices and the database tell one story, as they must after any action, refused or not.
///
/// For each named device: every cell's binding and division against the outputs the device has placed or divided,
/// its joined screens, roam windows with their division, what each window of the page marks as decoding or playing
/// back against what the device decodes, its base-map and virtual-LED windows, and the scenes that the page lists where
/// they are the device's. Without devices only the page and the database are compared, as after an action that leaves
/// on the devices what no page shows any more. The database: each wall's row against its page, each cell's row against
/// the cell, and the lock rows of the scene against the windows that the devices have open. The failure names every
/// difference.
[[nodiscard]] testing::AssertionResult agree(Host::Client& client, Vorlane::CVideoWallMainFrame& page,
                                             const std::vector<std::string>& devices);
