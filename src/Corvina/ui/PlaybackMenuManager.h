#pragma once

#include "Vistrel/Menu.h"

#include <cstdint>

namespace Vistrel {
class CAction;
}

namespace Corvina {

/// The context menu of a window that plays a recording.
class CPlaybackMenuManager : public Vistrel::CMenu {
    Q_OBJECT

public:
    enum PlaybackActionType : std::uint32_t {
        SequencePlay = 2,
        Pause = 3,
        Stop = 4,
        Snapshot = 17,
        Recording = 22,  ///< starts and stops a clip
    };

    /// The key under which an action keeps its type.
    static constexpr int ActionTypeKey = 256;

    explicit CPlaybackMenuManager(QWidget* parent);

    /// Also inside sub-menus; null when the menu has none of that type.
    Vistrel::CAction* GetAction(PlaybackActionType type) const;

private:
    void AddAction(PlaybackActionType type, const QString& text, const QString& icon);
};

}  // namespace Corvina
