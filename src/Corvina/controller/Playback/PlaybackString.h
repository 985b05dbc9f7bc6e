#pragma once

#include <QCoreApplication>

namespace Corvina {

/// Texts that the playback panels share.
class CPlaybackString {
public:
    static QString GetStartLaterThanEndText()
    {
        return QCoreApplication::translate("CPlaybackString",
                                           "The start time can't be later than or equal to end time.");
    }
    static QString GetInsufficientHDDSpaceText()
    {
        return QCoreApplication::translate("CPlaybackString", "Insufficient HDD space.");
    }
    static QString GetNoRemoteDownloadPermissionText()
    {
        return QCoreApplication::translate("CPlaybackString", "No permission on remote download.");
    }
};

}  // namespace Corvina
