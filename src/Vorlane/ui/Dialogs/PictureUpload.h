#pragma once

#include "Ortelink/Picture.h"
#include "Ortelink/Types.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QDialog;
class QLabel;
class QWidget;

namespace Vistrel {
class CBaseDialog;
class CPathComboBox;
}  // namespace Vistrel

namespace Vorlane {

/// What the dialogs that upload a background picture have in common: the path field, the preview, the checks of the
/// chosen file and the wait for the device.
struct CPictureUpload {
    Q_DECLARE_TR_FUNCTIONS(CPictureUpload)

public:
    /// The upload block carries the slot in one byte: a larger number would land in another slot.
    static constexpr std::int64_t MaxSlotNo = 255;
    static bool IsSlotNo(std::int64_t no) { return no >= 1 && no <= MaxSlotNo; }

    /// Sizes of the dialogs, without and with the preview.
    static constexpr QSize PlainSize{330, 180};
    static constexpr QSize PreviewSize{330, 480};

    /// The frame that the picture dialogs share: the close button, the size without a preview, the title and the path
    /// field, each file chosen in which is handed to onChosen.
    static void SetUpDialog(Vistrel::CBaseDialog* dialog, const QString& title, Vistrel::CPathComboBox* field,
                            const std::function<void(const QString&)>& onChosen);
    /// One existing JPEG file.
    static void SetUpPathField(Vistrel::CPathComboBox* field);
    /// Enlarges the dialog and shows the picture stretched over the label; an unreadable file shows nothing.
    static void ShowPreview(QDialog* dialog, QLabel* preview, const QString& path);

    /// The size of the picture in the file, or none, with the tip at the field, when it cannot be read as one.
    static std::optional<QSize> ReadPicture(Vistrel::CPathComboBox* field, const QString& path);
    /// Devices take only sides that are multiples of 16. False, with the tip at the field, otherwise.
    static bool CheckSides(Vistrel::CPathComboBox* field, QSize size);
    /// False, with the tip "Max. Resolution" and the limit's own text at the field, when a side is too long.
    static bool CheckMaxSize(Vistrel::CPathComboBox* field, QSize size, QSize max, const QString& limitText);

    /// The block of an upload that names the picture and gives its size, on the device's first wall.
    static Ortelink::PicUploadParam DescribedBlock(std::uint8_t pictureNo, QSize size, const std::string& name);

    static QString SelectPictureText() { return tr("Please select the background picture."); }
    static QString FailedText() { return tr("Upload background failed."); }
};

/// Follows one upload behind the progress dialog until the device has ended it, the operator cancels, or the device
/// shows no sign of progress for a while; then closes its handle, once.
class CPictureUploadWait {
public:
    enum class Outcome { Completed, Failed, Cancelled };
    enum class Cancel { Hidden, Offered };

    /// Runs on the GUI thread; the progress dialog's parent is the dialog's window.
    Outcome Run(QWidget* dialog, Ortelink::Handle upload, Cancel cancel);
    /// What the operator is told of the outcome; nothing after a cancel, which the operator chose.
    static std::optional<QString> OutcomeText(Outcome outcome);
    /// Runs an upload that started and tells the operator its outcome at the bottom right of the screen, with
    /// `messageParent`; one that could not start is told as failed.
    Outcome RunAndTell(QWidget* dialog, std::optional<Ortelink::Handle> upload, Cancel cancel,
                       const QWidget* messageParent);

private:
    static Outcome Follow(Ortelink::Handle upload, const std::atomic_bool& cancelled);

    std::atomic_bool m_bCancelled = false;
};

}  // namespace Vorlane
