/*
 * Prepares the dialogs that upload a background picture and waits for the device to take the
 * picture. The static helpers set up the path field, show the preview, measure and check the file,
 * and build the block that describes it. RunAndTell passes a started upload to Run, which has
 * Follow poll its handle behind a progress dialog, and then shows the outcome as a message. The
 * cancel callback and Follow share one atomic flag, so one object follows one upload at a time.
 */
#include "Vorlane/ui/Dialogs/PictureUpload.h"

#include "Fundal/StringUtil.h"
#include "Ortelink/Sdk.h"
#include "Quintar/InformationMgr.h"
#include "Vistrel/BaseDialog.h"
#include "Vistrel/PathComboBox.h"
#include "Vistrel/ToolTip.h"
#include "Vistrel/Utility.h"
#include "Vistrel/WaitWatcher.h"

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>

#include <chrono>
#include <functional>
#include <utility>

namespace Vorlane {
namespace {

using namespace std::chrono_literals;
using Ortelink::UploadState;

constexpr auto PollInterval = 500ms;
/// A device that reports the same state and progress this many times in a row has given up on the upload.
constexpr int StallPolls = 10;
// Follow takes this progress as completion even while the state still says the upload is running.
constexpr std::int32_t Complete = 100;
constexpr int SideUnit = 16;

}  // namespace

void CPictureUpload::SetUpDialog(Vistrel::CBaseDialog* dialog, const QString& title, Vistrel::CPathComboBox* field,
                                 const std::function<void(const QString&)>& onChosen)
{
    dialog->SetCloseBtnVisible(true);
    dialog->setFixedSize(PlainSize);
    dialog->SetTitle(title);
    SetUpPathField(field);
    // The field is cleared before this connection is made, so the set-up itself reports no file.
    // The dialog is the context object, so the connection ends with it. Choosing the entry that is
    // already current changes no index and calls nothing.
    QObject::connect(field, qOverload<int>(&QComboBox::currentIndexChanged), dialog, [field, onChosen](int index) {
        // A field that is cleared, as when another device is chosen, has no file chosen.
        if (index >= 0)
            onChosen(field->itemText(index));
    });
}

void CPictureUpload::SetUpPathField(Vistrel::CPathComboBox* field)
{
    field->clear();
    field->SetFileMode(QFileDialog::ExistingFile);
    field->SetTitle(tr("Open Background File"));
    field->SetFilter(tr("Picture Files (*.jpg *.jpeg)"));
    field->setToolTip(field->currentText());
}

void CPictureUpload::ShowPreview(QDialog* dialog, QLabel* preview, const QString& path)
{
    Vistrel::CWidgetSizeFactory::ShowNormal(dialog, PreviewSize);
    preview->show();
    // The label takes its new size only when the layouts run, the dialog's first: it sizes the form around the label.
    for (QWidget* widget : {static_cast<QWidget*>(dialog), preview->parentWidget()}) {
        if (QLayout* layout = widget->layout())
            layout->activate();
    }
    const QPixmap picture(path);
    // For an unreadable file an empty pixmap replaces the last one, so the preview of an earlier
    // choice does not stay.
    preview->setPixmap(
        picture.isNull() ? QPixmap() : picture.scaled(preview->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

std::optional<QSize> CPictureUpload::ReadPicture(Vistrel::CPathComboBox* field, const QString& path)
{
    // A file that is no picture would otherwise go out as one of 0 x 0 and replace the slot's picture.
    const QImage picture = path.isEmpty() ? QImage() : QImage(path);
    if (picture.isNull()) {
        Vistrel::CToolTip::ShowText(field, SelectPictureText());
        return std::nullopt;
    }
    return picture.size();
}

bool CPictureUpload::CheckSides(Vistrel::CPathComboBox* field, QSize size)
{
    // A picture of 1920 x 1080 is refused, as 1080 leaves 8 when divided by 16; 1920 x 1088
    // passes.
    if (size.width() % SideUnit == 0 && size.height() % SideUnit == 0)
        return true;
    Vistrel::CToolTip::ShowText(field, tr("The picture's height and width must be multiples of 16."));
    return false;
}

bool CPictureUpload::CheckMaxSize(Vistrel::CPathComboBox* field, QSize size, QSize max, const QString& limitText)
{
    // Sides equal to the limit pass. Width and height are compared separately, so 1080 x 1920
    // fails a limit of 1920 x 1080 on its height.
    if (size.width() <= max.width() && size.height() <= max.height())
        return true;
    Vistrel::CToolTip::ShowText(field, tr("Max. Resolution") + limitText);
    return false;
}

// The sides go into 16-bit fields, where 65552 would become 16, so the size has to be checked
// before this call.
Ortelink::PicUploadParam CPictureUpload::DescribedBlock(std::uint8_t pictureNo, QSize size, const std::string& name)
{
    Ortelink::PicUploadParam block{.pictureNo = pictureNo,
                                   .described = 1,
                                   .width = static_cast<std::uint16_t>(size.width()),
                                   .height = static_cast<std::uint16_t>(size.height()),
                                   .wallID = Ortelink::FirstWallID};
    Fundal::StringUtil::SetFieldText(block.name, name);
    return block;
}

CPictureUploadWait::Outcome CPictureUploadWait::Run(QWidget* dialog, Ortelink::Handle upload, Cancel cancel)
{
    // Reset on each run, or a cancel of the last upload would end this one at its first poll.
    m_bCancelled = false;
    // The task refers to the member flag, so this object must outlive the task.
    auto follow = [upload, &cancelled = m_bCancelled] { return Follow(upload, cancelled); };
    std::function<void()> onCancel;
    if (cancel == Cancel::Offered)
        onCancel = [this] { m_bCancelled = true; };
    return Vistrel::CWaitWatcher::Instance()->RunTaskWithCancel(follow, onCancel, Vistrel::GetParentWindow(dialog),
                                                                CPictureUpload::tr("Uploading..."));
}

std::optional<QString> CPictureUploadWait::OutcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Completed:
        return CPictureUpload::tr("Upload background completed.");
    case Outcome::Failed:
        return CPictureUpload::FailedText();
    case Outcome::Cancelled:
        break;
    }
    return std::nullopt;
}

CPictureUploadWait::Outcome CPictureUploadWait::RunAndTell(QWidget* dialog, std::optional<Ortelink::Handle> upload,
                                                           Cancel cancel, const QWidget* messageParent)
{
    // Without a handle there is nothing to follow or close, so Run is skipped.
    const Outcome outcome = upload ? Run(dialog, *upload, cancel) : Outcome::Failed;
    if (const auto text = OutcomeText(outcome))
        Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(*text, messageParent);
    return outcome;
}

CPictureUploadWait::Outcome CPictureUploadWait::Follow(Ortelink::Handle upload, const std::atomic_bool& cancelled)
{
    // Failed stands unless a poll proves otherwise, so both an unexpected state and a stall end as
    // failed. Each way out of the loop leads to the single close below.
    Outcome outcome = Outcome::Failed;
    std::optional<std::pair<UploadState, std::int32_t>> last;
    for (int unchanged = 0; unchanged < StallPolls;) {
        const UploadState state = Ortelink::NET_DVR_GetPicUploadState(upload);
        const std::int32_t progress = Ortelink::NET_DVR_GetPicUploadProgress(upload);
        // Tested before the cancel flag: an upload that finished just as the operator cancelled
        // counts as completed.
        if (state == UploadState::Finished || progress == Complete) {
            outcome = Outcome::Completed;
            break;
        }
        if (state != UploadState::Running)
            break;
        if (cancelled) {
            outcome = Outcome::Cancelled;
            break;
        }
        // The first report has nothing to match and sets 0, so it takes eleven equal reports,
        // about 5.5 seconds, to reach StallPolls. A change in state or progress starts the count
        // again.
        unchanged = last == std::pair(state, progress) ? unchanged + 1 : 0;
        last = std::pair(state, progress);
        Vistrel::qSleep(PollInterval);
    }
    // Closing a running upload aborts it.
    Ortelink::NET_DVR_CloseUploadHandle(upload);
    return outcome;
}

}  // namespace Vorlane
