/*
 * Drops payloads that no reader can resolve onto wall cells and the preview, and requires that
 * nothing at all happens. A table of record formats is expanded into broken variants, to which
 * streams given as two separate numbers are added. Every drop goes to every target, and after each
 * one the device journal, the monitor states and the preview's camera are compared with how they
 * stood before the first.
 */
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/Preview/PreviewDlg.h"
#include "Vorlane/ui/Preview/VideoWallPreview.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "tests/Vorlane/ui/VideoWallScene/DecodingCanvasTest.h"
#include "tests/support/Drop.h"

#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <gmock/gmock.h>

#include <utility>
#include <vector>

using namespace Vorlane;
using testing::IsEmpty;

namespace {

using Properties = std::vector<std::pair<const char*, QVariant>>;

/// A payload of records whose fields the readers split by a separator.
struct RecordPayload {
    const char* property;
    // The number of fields in a complete record; the variants use it to build records one field
    // short and one too long.
    int fieldCount;
    QString separator;
};

const RecordPayload RecordPayloads[] = {
    {"DecoderOutput", 3, ","},  {"GroupStream", 2, ","}, {"SignalInput", 3, ","},
    {"BackGroundData", 4, "#"}, {"VirtualLED", 2, "#"},  {"BaseMap", 2, "#"},
};

const QString UnknownGUID = "{5e1f0000-dead-beef-0000-000000000000}";

// Joins count copies of the text, so "0" three times with "," gives "0,0,0". A count of zero gives
// an empty string.
QString repeated(const QString& text, int count, const QString& separator)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << text;
    return parts.join(separator);
}

QString record(const RecordPayload& payload, const QString& field, int count)
{
    return repeated(field, count, payload.separator);
}

/// What no reader can take as a record that names something of this site.
std::vector<QString> malformed(const RecordPayload& payload)
{
    const int n = payload.fieldCount;
    // For two fields split by a comma, the records one short and one too long are "0" and "0,0,0".
    // Among the numbers, 4294967296 is one more than 32 unsigned bits hold, and the twenty nines
    // exceed 64 bits. The last forms test sheer size: 65536 characters, 4096 joined records and
    // 16384 separators in a row.
    std::vector<QString> forms = {
        "",
        "###",
        "######",
        payload.separator,
        record(payload, "", n),
        record(payload, "", n) + "###" + record(payload, "", n),
        record(payload, "0", n - 1),
        record(payload, "0", n + 1),
        record(payload, "x", n),
        record(payload, "99999999999999999999", n),
        record(payload, "4294967296", n),
        record(payload, "-1", n),
        record(payload, "-2147483648", n),
        record(payload, UnknownGUID, n),
        record(payload, QString(1 << 16, '9'), n),
        QString(1 << 16, 'x'),
        repeated(record(payload, "x", n), 4096, "###"),
        QString(1 << 14, payload.separator[0]),
    };
    return forms;
}

/// A camera of another make is dragged as two numbers in properties of their own.
const Properties ThirdStreams[] = {
    {{"ThirdDev", 1}},
    {{"ThirdDev", "x"}, {"DevCamera", "y"}},
    {{"ThirdDev", ""}, {"DevCamera", ""}},
    {{"ThirdDev", "99999999999999999999"}, {"DevCamera", "99999999999999999999"}},
    {{"ThirdDev", -1}, {"DevCamera", -1}},
    {{"ThirdDev", 2147483647}, {"DevCamera", 2147483647}},
    {{"ThirdDev", QString(1 << 16, '9')}, {"DevCamera", QString(1 << 16, '9')}},
};

class HostileDrops : public DecodingCanvasTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since the main frame is used right after it.
        DecodingCanvasTest::SetUp();
        auto& frame = mainFrame();
        // The preview is one of the drop targets and must be on screen. The button is clicked only
        // when the preview is hidden.
        if (!frame.GetPreview().IsVideoWndShown())
            click(frame.Form().m_pBtn_ShowHide, frame.Form().m_pBtn_ShowHide->rect().center());
    }

    /// The states of the wall's monitors, in the order of their ids.
    std::vector<MonitorStateStruct> wallModel()
    {
        std::vector<MonitorStateStruct> states;
        auto* monitors = CVideoMonitorDataMgr::Instance();
        // A monitor without a state adds a default one instead of being skipped, so the list keeps
        // one entry per id and two snapshots compare position by position.
        for (const VideoMonitorID& id : monitors->GetMonitorsOfWall(static_cast<int>(wallID())))
            states.push_back(monitors->GetMonitorState(id).value_or(MonitorStateStruct{}));
        return states;
    }

    /// A drop whose mime data carries these properties, as the canvas's own drags do.
    static void dropProperties(QWidget* target, const Properties& properties)
    {
        QMimeData data;
        for (const auto& [name, value] : properties)
            data.setProperty(name, value);
        sendDrop(target, target->rect().center(), data);
        // Lets reactions that were only queued by the drop run before the test looks for changes.
        settle();
    }
};

}  // namespace

TEST_F(HostileDrops, MalformedPayloadsOnWallWindowsAndThePreviewChangeNothing)
{
    bind(0, 0, "OldWall", 1);
    bind(0, 1, "NewWall", 2);
    const struct {
        const char* name;
        QWidget* widget;
    } targets[] = {
        {"a cell of a wall decoder", cell(0, 0)},
        {"a cell of a roaming decoder", cell(0, 1)},
        {"an unbound cell", cell(1, 1)},
        {"the preview", mainFrame().Form().m_pVideoDisplay},
    };
    // Six record kinds in 18 forms each give 108 drops, and the separate streams add 7. With four
    // targets that makes 460 drops.
    std::vector<Properties> drops;
    for (const RecordPayload& payload : RecordPayloads) {
        for (const QString& form : malformed(payload))
            drops.push_back({{payload.property, form}});
    }
    drops.insert(drops.end(), std::begin(ThirdStreams), std::end(ThirdStreams));
    for (const auto& target : targets)
        ASSERT_NE(target.widget, nullptr) << target.name;
    ready();
    // Taken once and not renewed, so small changes adding up over many drops would be caught as
    // well.
    const auto before = wallModel();

    for (const auto& target : targets) {
        for (const Properties& properties : drops) {
            // Some payloads are 65536 characters long, so the trace shows only the first 40.
            SCOPED_TRACE(std::string(target.name) + ": " + properties.front().first + " \"" +
                         properties.front().second.toString().left(40).toStdString() + '"');

            dropProperties(target.widget, properties);

            // The assertions are fatal because the state is not reset between drops: after one
            // that had an effect, the following ones would fail too and hide the cause.
            ASSERT_THAT(site().journal(), IsEmpty());
            ASSERT_EQ(wallModel(), before);
            ASSERT_EQ(mainFrame().Form().m_pVideoDisplay->GetCurrentCameraID(), CPreviewDlg::NoCamera);
        }
    }
    EXPECT_THAT(monitors(VideoMonitorType::Roam), IsEmpty());
    EXPECT_THAT(logTypes(), IsEmpty());
}
