#pragma once

#include <gtest/gtest.h>

#include <set>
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
/// its name, drawn and stored, against the output's and its device's names as the host gives them now,
/// its joined screens, roam windows with their division and drawn lock (against the lock the scene stores), what each
/// window of the page marks as decoding or playing back against what the device decodes, its base-map and virtual-LED
/// windows, the scenes and plans that the page lists where they are the device's, and every rectangle the device
/// holds: it lies on its wall, and the page draws its monitor there on its canvas, within a pixel. Without devices only
/// the page and the database are compared, as after an action that leaves on the devices what no page shows any more.
/// The database: each wall's row against its page, each cell's row against the cell, the lock rows of the scene
/// against the windows that the devices have open, and the alarm window: the mark is drawn on the one window that
/// alarms go to, and no other stored mark of the scene waits behind it, but the scene's own whose window is there
/// behind a mark that holds in every scene. The failure names every difference.
[[nodiscard]] testing::AssertionResult agree(Host::Client& client, Vorlane::CVideoWallMainFrame& page,
                                             const std::vector<std::string>& devices);

/// What the page shows, line by line: its walls, each monitor with its binding, place, name and lock, what each of its
/// windows marks as decoding, cycling or the alarm window, and the scene and plan lists. A restart with the same
/// devices must tell the same; a playback is a session that a restart ends on the page and the decoder alike.
using PageStory = std::set<std::string>;

[[nodiscard]] PageStory tellPage(Vorlane::CVideoWallMainFrame& page);
/// The failure names what the page no longer shows and what it now shows besides.
[[nodiscard]] testing::AssertionResult samePage(const PageStory& before, const PageStory& after);
