/*
 * Checks how the type code of a recording becomes a timeline colour, a name and an entry in the
 * file type list, and how two search widgets react to the mouse. The first three tests turn on the
 * choice between the ordinary and the card vocabulary, since one code can mean different things in
 * each. Colours and names are compared row by row with tables of expected values, the list as a
 * whole sequence of codes. The last two tests show real widgets, move the cursor and send the
 * enter and leave events themselves, so they need a window that gets exposed.
 */
#include "Rewindo/PlaybackFile.h"
#include "Vorlane/ui/RecordSearch/AdvancedSearchWidget.h"
#include "Vorlane/ui/RecordSearch/ParsePlaybackFile.h"
#include "Vorlane/ui/RecordSearch/PlaybackCalendarWidget.h"
#include "Vorlane/ui/RecordSearch/RecordFileTypeModel.h"
#include "tests/support/Fixture.h"

#include <QCursor>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>
#include <optional>

using namespace Vorlane;
using Rewindo::FileKind;

namespace {

using RecordTypes = VorlaneTest;

// Picks the class that belongs to the kind. Only the four kinds named here carry a record type and
// a card flag; for the others both arguments are dropped, so their expected colour and segment
// type follow from the kind alone.
std::shared_ptr<Rewindo::CPlaybackFile> fileOf(FileKind kind, int recordType, bool card)
{
    const Rewindo::FileExtent extent{.begin = 0, .end = 60};
    switch (kind) {
    case FileKind::DVRContinuous:
        return std::make_shared<Rewindo::CDVRContinuousFile>(extent, recordType, card);
    case FileKind::NVRContinuous:
        return std::make_shared<Rewindo::CNVRContinuousFile>(extent, recordType, card);
    case FileKind::NASContinuous:
        return std::make_shared<Rewindo::CNASContinuousFile>(extent, recordType, card);
    case FileKind::Pexil:
        return std::make_shared<Rewindo::CPexilFile>(extent, recordType, card);
    default:
        return std::make_shared<Rewindo::CPlaybackFile>(kind, extent);
    }
}

TEST_F(RecordTypes, SegmentsTakeTheColourOfTheirRecordTypeInTheFilesVocabulary)
{
    // The pattern matters as much as the colour: a segment that was coloured must come back solid,
    // while one without a colour of its own must keep this exact brush, pattern included.
    const QBrush untouched(Qt::blue, Qt::Dense4Pattern);
    struct Case {
        FileKind kind;
        int recordType;
        bool card;
        std::optional<QColor> colour;  ///< none: the brush stays
        // Equals the record type where the file carries one. The Event, Smart and Tag rows expect
        // 2, 3 and 6 although their record type is 0.
        int segmentType;
    };
    const Case cases[] = {
        {FileKind::DVRContinuous, 1, true, QColor(243, 186, 112), 1},
        {FileKind::DVRContinuous, 1, false, QColor(248, 71, 126), 1},
        {FileKind::NVRContinuous, 7, true, QColor(197, 113, 45), 7},
        {FileKind::NVRContinuous, 7, false, std::nullopt, 7},
        {FileKind::NASContinuous, 0, true, QColor(99, 125, 236), 0},
        {FileKind::NASContinuous, 6, false, QColor(247, 199, 5), 6},
        {FileKind::DVRContinuous, 5, true, QColor(21, 184, 155), 5},
        {FileKind::DVRContinuous, 17, false, QColor(248, 71, 126), 17},
        {FileKind::DVRContinuous, 22, true, std::nullopt, 22},
        {FileKind::DVRContinuous, 14, false, std::nullopt, 14},
        // Cloud recordings have no card vocabulary.
        {FileKind::Pexil, 7, true, std::nullopt, 7},
        {FileKind::Pexil, 1, true, QColor(248, 71, 126), 1},
        {FileKind::Event, 0, false, QColor(197, 113, 45), 2},
        {FileKind::Smart, 0, false, QColor(255, 239, 11), 3},
        {FileKind::Tag, 0, false, QColor(Qt::red), 6},
        // A file that is not of the class its kind names.
        {FileKind::NVRContinuous, -1, false, std::nullopt, 5},
    };
    for (const Case& c : cases) {
        // A negative record type is a marker of the table, not a code. It builds the base class
        // under a kind that has its own class, a mismatch fileOf cannot produce because it derives
        // the class from the kind.
        const auto file = c.recordType < 0 ? std::make_shared<Rewindo::CPlaybackFile>(c.kind, Rewindo::FileExtent{})
                                           : fileOf(c.kind, c.recordType, c.card);
        Vistrel::struTimeSliderData::TimeSegmentParam segment{.brush = untouched};
        CParsePlaybackFile::SetTimeSegmentColor(file.get(), segment);
        // All rows share the same assertions, so a failure must say which row it came from.
        const auto trace = testing::Message() << "kind " << static_cast<int>(c.kind) << ", type " << c.recordType
                                              << (c.card ? ", by card" : "");
        EXPECT_EQ(segment.type, c.segmentType) << trace;
        if (c.colour) {
            EXPECT_EQ(segment.brush.color(), *c.colour) << trace;
            EXPECT_EQ(segment.brush.style(), Qt::SolidPattern) << trace;
        } else {
            EXPECT_EQ(segment.brush, untouched) << trace;
        }
    }
}

TEST_F(RecordTypes, EachCodeHasItsNameInBothVocabularies)
{
    struct Case {
        int code;
        QString ordinary;
        QString card;
    };
    // Codes 2 and 3 change their name with the vocabulary, while 15 and 20 keep it. 256 and -1 try
    // the lookup just past 255 and below zero.
    const Case cases[] = {
        {255, "All", "All"},
        {2, "Alarm", "Approach Alarm"},
        {3, "Alarm | Motion", "CashOut Alarm"},
        {7, "", "Vibration Alarm"},
        {15, "Intelligent Detection", "Intelligent Detection"},
        {20, "Intelligent Detection", "Intelligent Detection"},
        {22, "Synchronize Record", ""},
        {52, "Intelligent Detection", ""},
        {14, "", ""},
        {21, "", ""},
        {256, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CParsePlaybackFile::GetRecordTypeName(c.code), c.ordinary) << c.code;
        EXPECT_EQ(CParsePlaybackFile::GetATMRecordTypeName(c.code), c.card) << c.code;
    }
    EXPECT_TRUE(CParsePlaybackFile::GetIconPath(7, RecordType::Vocabulary::Ordinary).isEmpty());
    EXPECT_TRUE(CParsePlaybackFile::GetIconPath(255, RecordType::Vocabulary::Card).isEmpty());
    EXPECT_FALSE(QIcon(CParsePlaybackFile::GetIconPath(1, RecordType::Vocabulary::Card)).isNull());
}

TEST_F(RecordTypes, TheFileTypeListFollowsTheCardNumberChoice)
{
    CRecordFileTypeModel model;
    // Reads the codes in row order, so comparing the result also catches a wrong order or a
    // repeated row. Each call checks again that no row can be ticked.
    const auto codes = [&] {
        std::vector<int> found;
        for (int row = 0; row < model.rowCount(); ++row) {
            EXPECT_FALSE(model.item(row)->isCheckable());
            found.push_back(model.item(row)->data(Qt::UserRole).toInt());
        }
        return found;
    };
    // The search starts at the first row and stops at the first hit. A code that is not listed
    // gives a null string, which fails the comparison with a name.
    const auto nameOf = [&](int code) {
        const auto rows = model.match(model.index(0, 0), Qt::UserRole, code, 1, Qt::MatchExactly);
        return rows.isEmpty() ? QString() : rows.front().data().toString();
    };
    // Both lists have 16 entries, so a row count could not tell them apart: the card list drops 22
    // and 23 and gains 7 and 8.
    const std::vector<int> ordinary = {255, 0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 19, 22, 23};
    const std::vector<int> card = {255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19};

    EXPECT_EQ(codes(), ordinary);
    EXPECT_EQ(nameOf(19), "Intelligent Detection");
    EXPECT_EQ(nameOf(2), "Alarm");
    model.OnEnableATM(true);
    EXPECT_EQ(codes(), card);
    EXPECT_EQ(nameOf(19), "Intelligent Detection");
    EXPECT_EQ(nameOf(2), "Approach Alarm");
    // Switching back must rebuild the first list exactly; rows left over from the card list would
    // show up here.
    model.OnEnableATM(false);
    EXPECT_EQ(codes(), ordinary);
}

TEST_F(RecordTypes, TheMoreOptionsLineTogglesOnALeftReleaseAndTurnsRedUnderTheCursor)
{
    QWidget window;
    auto* line = new CAdvancedSearchWidget(&window);
    line->resize(143, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(line, &CAdvancedSearchWidget::SignalClicked);
    auto* label = line->findChild<QLabel*>("label");
    ASSERT_NE(label, nullptr);

    // The clicks go to the label, the child that lies under the cursor, while the state and the
    // signal belong to the line around it.
    QTest::mouseClick(label, Qt::RightButton);
    EXPECT_FALSE(line->IsChecked());
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(line->IsChecked());
    // An assertion that ends the test, because the next line reads the first recorded signal and
    // needs it to exist.
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_TRUE(clicks.at(0).at(0).toBool());
    // Setting the state from code emits the signal as well: the second recorded emission carries
    // false.
    line->SetChecked(false);
    EXPECT_FALSE(clicks.at(1).at(0).toBool());

    // Polishing first lets pending style changes reach the palette; the foreground role then names
    // the entry the label draws its text with.
    const auto labelColour = [&] {
        label->ensurePolished();
        return label->palette().color(label->foregroundRole());
    };
    // The cursor is moved before the event is sent, so that position and event tell the same
    // story. sendEvent returns only after the handlers have run, so the colour can be read at
    // once.
    QCursor::setPos(line->mapToGlobal(line->rect().center()));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(line, &enter);
    EXPECT_EQ(labelColour(), QColor(222, 10, 10));
    QCursor::setPos(line->mapToGlobal(QPoint(-50, -50)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(line, &leave);
    EXPECT_EQ(labelColour(), QColor(0, 0, 0));
}

TEST_F(RecordTypes, TheCalendarSaysUnderTheCursorThatItTakesSeveralDays)
{
    CPlaybackCalendarWidget calendar;
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    QCursor::setPos(calendar.mapToGlobal(calendar.rect().center()));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&calendar, &enter);
    // The tip is polled for, since it need not be up as soon as the event has been handled.
    EXPECT_TRUE(waitUntil([] { return QToolTip::text() == "Select date, query multiple days of video files."; }));
    // The tool tip belongs to the whole application, not to the calendar, so it is taken down
    // before the test ends.
    QToolTip::hideText();
}

}  // namespace
