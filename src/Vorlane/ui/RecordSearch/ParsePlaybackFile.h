#pragma once

#include "Vistrel/TimeSlider.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace Rewindo {
class CPlaybackFile;
}

/// Why a recording was made, in the words of an ordinary search and in those of a search by card number.
namespace RecordType {
enum Code : int {
    All = 255,
    Schedule = 0,
    Motion = 1,
    Alarm = 2,
    AlarmOrMotion = 3,
    AlarmAndMotion = 4,
    Command = 5,
    Manual = 6,
    Vibration = 7,
    Environment = 8,
    Intelligent = 9,
    PIR = 10,
    Wireless = 11,
    Help = 12,
    AllEvent = 13,
    IntelligentDetection = 19,
    Synchronize = 22,
    MoveBack = 23,
};

/// The two vocabularies: the ordinary one, and that of a search by card number.
enum class Vocabulary { Ordinary, Card };
}  // namespace RecordType

/// Names, icons and time-slider colours of the record types. No state.
class CParsePlaybackFile {
    Q_DECLARE_TR_FUNCTIONS(CParsePlaybackFile)

public:
    /// Empty for a code without a name.
    static QString GetRecordTypeName(int code);
    static QString GetATMRecordTypeName(int code);
    static QString GetName(int code, RecordType::Vocabulary vocabulary);
    /// Empty for a code without an icon.
    static QString GetIconPath(int code, RecordType::Vocabulary vocabulary);
    /// Empty for a code whose segments keep their brush.
    static std::optional<QColor> GetColor(int code, RecordType::Vocabulary vocabulary);

    /// Gives the segment of a found recording its kind or record type, and its colour. A recording of another kind
    /// keeps the segment's brush.
    static void SetTimeSegmentColor(const Rewindo::CPlaybackFile* file,
                                    Vistrel::struTimeSliderData::TimeSegmentParam& segment);
};
