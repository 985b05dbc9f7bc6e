#pragma once

#include <QDate>
#include <QTime>

#include <string>

namespace Vorlane {

/// The conditions of a record search, as the operation panel last searched them. A wall play window keeps a copy, so
/// that selecting it again brings its search back.
struct PlaybackSearchParam {
    QDate startDate;
    QDate endDate;
    QTime startTime;
    QTime endTime;
    int fileType = 0;  ///< a record-type code
    bool byCardNo = false;
    std::string cardNo;  ///< empty unless byCardNo
};

}  // namespace Vorlane
