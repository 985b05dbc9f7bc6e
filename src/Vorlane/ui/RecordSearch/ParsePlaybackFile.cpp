/*
 * Turns a recording's type code into a name, an icon path and a colour, and paints time slider
 * segments with the result. One constant table holds the wording of each code in two vocabularies,
 * ordinary and card, and the name, icon and colour getters all look it up through WordingOf().
 * SetTimeSegmentColor() goes by the kind of file: kinds that carry a record type get their colour
 * from the table, while event, smart and tag files get a fixed one.
 */
#include "Vorlane/ui/RecordSearch/ParsePlaybackFile.h"

#include "Rewindo/PlaybackFile.h"
#include "Vistrel/Utility.h"

#include <QtGlobal>

#include <array>

using RecordType::Vocabulary;

namespace {

constexpr const char* IconFolder = ":/ZelvoKorr/Timeslider/Images/Public/Component/Timeslider/";

/// The colours of the time slider's segments.
namespace Colour {
// Can serve as the "no colour" mark because qRgb() sets the alpha to 255, so that even black made
// with it differs from 0.
constexpr QRgb None = 0;
constexpr QRgb Schedule = qRgb(99, 125, 236);
constexpr QRgb Alarm = qRgb(248, 71, 126);
constexpr QRgb CardMotion = qRgb(243, 186, 112);
constexpr QRgb CardEvent = qRgb(197, 113, 45);
constexpr QRgb Command = qRgb(21, 184, 155);
constexpr QRgb Manual = qRgb(247, 199, 5);
constexpr QRgb Smart = qRgb(255, 239, 11);
}  // namespace Colour

/// What one vocabulary says of a code. A null name: no text, no icon.
struct Wording {
    const char* name = nullptr;
    const char* icon = nullptr;
    QRgb colour = Colour::None;
};

// Codes from first to last, both included, share a row. The same code can mean different things in
// the two vocabularies: 2 is "Alarm" in the ordinary one and "Approach Alarm" in the card one.
struct RecordTypeRow {
    int first;
    int last;
    Wording ordinary;
    Wording card;
};

// clang-format off
constexpr std::array RecordTypes = {
    RecordTypeRow{255, 255, {QT_TRANSLATE_NOOP("CParsePlaybackFile", "All")},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "All")}},
    RecordTypeRow{0, 0,     {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Schedule"), "IconContinuous.png", Colour::Schedule},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Schedule"), "IconContinuous.png", Colour::Schedule}},
    RecordTypeRow{1, 1,     {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Motion Detection"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Motion Detection"), "IconMotion.png", Colour::CardMotion}},
    RecordTypeRow{2, 2,     {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Approach Alarm"), "IconEvent.png", Colour::CardEvent}},
    RecordTypeRow{3, 3,     {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm | Motion"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashOut Alarm"), "IconEvent.png", Colour::CardEvent}},
    RecordTypeRow{4, 4,     {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm & Motion"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashIn Alarm"), "IconEvent.png", Colour::CardEvent}},
    RecordTypeRow{5, 5,     {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Command"), "IconCommand.png", Colour::Command},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Command"), "IconCommand.png", Colour::Command}},
    RecordTypeRow{6, 6,     {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Manual Record"), "IconManual.png", Colour::Manual},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Manual Record"), "IconManual.png", Colour::Manual}},
    RecordTypeRow{7, 7,     {},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Vibration Alarm"), "IconEvent.png", Colour::CardEvent}},
    RecordTypeRow{8, 8,     {},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Environment Alarm"), "IconEvent.png", Colour::CardEvent}},
    RecordTypeRow{9, 9,     {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Record"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Record"), "IconAlarm.png", Colour::Alarm}},
    RecordTypeRow{10, 10,   {QT_TRANSLATE_NOOP("CParsePlaybackFile", "PIR Alarm"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "PIR Alarm"), "IconAlarm.png", Colour::Alarm}},
    RecordTypeRow{11, 11,   {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Wireless Alarm"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Wireless Alarm"), "IconAlarm.png", Colour::Alarm}},
    RecordTypeRow{12, 12,   {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Help Alarm"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Help Alarm"), "IconAlarm.png", Colour::Alarm}},
    RecordTypeRow{13, 13,   {QT_TRANSLATE_NOOP("CParsePlaybackFile", "All Event"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "All Event"), "IconAlarm.png", Colour::Alarm}},
    RecordTypeRow{15, 20,   {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Detection"), "IconAlarm.png", Colour::Alarm},
                            {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Detection"), "IconAlarm.png", Colour::Alarm}},
    RecordTypeRow{22, 22,   {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Synchronize Record"), "IconAlarm.png", Colour::Alarm},
                            {}},
    RecordTypeRow{23, 23,   {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Move Back Record"), "IconAlarm.png", Colour::Alarm},
                            {}},
    RecordTypeRow{52, 52,   {QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Detection"), "IconAlarm.png", Colour::Alarm},
                            {}},
};
// clang-format on

Wording WordingOf(int code, Vocabulary vocabulary)
{
    // The first matching row wins, so ranges must not overlap. Code 17 falls into the row 15 to
    // 20; 14 and 21 have no row and get the empty wording. A row may also be empty in one
    // vocabulary, as 7 is in the ordinary one, which callers cannot tell from a missing row.
    for (const RecordTypeRow& row : RecordTypes) {
        if (code >= row.first && code <= row.last)
            return vocabulary == Vocabulary::Card ? row.card : row.ordinary;
    }
    return {};
}

/// The record type and card flag of the kinds that carry them.
template <class File>
bool ColourTyped(const Rewindo::CPlaybackFile* file, Vistrel::struTimeSliderData::TimeSegmentParam& segment,
                 bool bCardAware)
{
    // The cast checks that the object really is of the class that its kind suggests. When it is
    // not, the segment is left as the caller set it.
    const auto* typed = dynamic_cast<const File*>(file);
    if (!typed)
        return false;
    // The card wording needs both a caller that allows it and a file flagged as a card recording;
    // otherwise the code is read in the ordinary vocabulary.
    const Vocabulary vocabulary = bCardAware && typed->IsCardRecord() ? Vocabulary::Card : Vocabulary::Ordinary;
    // Without a colour, as for code 255 or an unknown one, the segment keeps the brush it came
    // with.
    if (const auto colour = CParsePlaybackFile::GetColor(typed->GetRecordType(), vocabulary))
        segment.brush = QBrush(*colour, Qt::SolidPattern);
    // Replaces the file kind that SetTimeSegmentColor() stored first, and does so even when no
    // colour was found.
    segment.type = typed->GetRecordType();
    return true;
}

}  // namespace

QString CParsePlaybackFile::GetRecordTypeName(int code)
{
    return GetName(code, Vocabulary::Ordinary);
}

QString CParsePlaybackFile::GetATMRecordTypeName(int code)
{
    return GetName(code, Vocabulary::Card);
}

QString CParsePlaybackFile::GetName(int code, Vocabulary vocabulary)
{
    const Wording wording = WordingOf(code, vocabulary);
    // The table holds only marked source texts; the translation is looked up here, at each call,
    // and so follows the translator installed at that time. A code without a name gives an empty
    // string.
    return wording.name ? tr(wording.name) : QString();
}

QString CParsePlaybackFile::GetIconPath(int code, Vocabulary vocabulary)
{
    const Wording wording = WordingOf(code, vocabulary);
    // A code can have a name and yet no icon, as 255 does, so an empty path does not mean that the
    // code is unknown.
    return wording.icon ? Vistrel::ResourcePath(QString(IconFolder) + wording.icon) : QString();
}

std::optional<QColor> CParsePlaybackFile::GetColor(int code, Vocabulary vocabulary)
{
    const Wording wording = WordingOf(code, vocabulary);
    // Lets callers tell "no colour" from a real one, so that they can leave their own default in
    // place.
    if (wording.colour == Colour::None)
        return std::nullopt;
    return QColor::fromRgb(wording.colour);
}

void CParsePlaybackFile::SetTimeSegmentColor(const Rewindo::CPlaybackFile* file,
                                             Vistrel::struTimeSliderData::TimeSegmentParam& segment)
{
    using Rewindo::FileKind;
    if (!file)
        return;
    // A starting value: the typed kinds below overwrite it with their record type, the others keep
    // it. The number in type therefore means a file kind or a record type, depending on the file.
    segment.type = static_cast<int>(file->GetFileKind());
    // There is no default branch: a kind not listed here keeps its brush and has its kind as the
    // type.
    switch (file->GetFileKind()) {
    case FileKind::DVRContinuous:
        // The result can be ignored, since a failed cast leaves the segment with its file kind and
        // its former brush.
        ColourTyped<Rewindo::CDVRContinuousFile>(file, segment, true);
        break;
    case FileKind::NVRContinuous:
        ColourTyped<Rewindo::CNVRContinuousFile>(file, segment, true);
        break;
    case FileKind::NASContinuous:
        ColourTyped<Rewindo::CNASContinuousFile>(file, segment, true);
        break;
    case FileKind::Pexil:
        // Cloud recordings know only the ordinary vocabulary.
        ColourTyped<Rewindo::CPexilFile>(file, segment, false);
        break;
    case FileKind::Event:
        // No record type is looked up for these files; they share the colour that the table gives
        // card events such as code 3, "CashOut Alarm".
        segment.brush = QBrush(QColor::fromRgb(Colour::CardEvent), Qt::SolidPattern);
        break;
    case FileKind::Smart:
        segment.brush = QBrush(QColor::fromRgb(Colour::Smart), Qt::SolidPattern);
        break;
    case FileKind::Tag:
        segment.brush = QBrush(Qt::red, Qt::SolidPattern);
        break;
    }
}
