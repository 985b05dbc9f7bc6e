#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <cstdint>

class CVideoPreviewWnd;
class QGridLayout;
class QVBoxLayout;

namespace Quintar {
class CLogicModel;
}

namespace Vistrel {
class CFullScreenWidget;
}

namespace Vorlane {

class CSignalInputModel;

/// The panel's widgets, built in code.
struct DlgPreviewDlg {
    Q_DECLARE_TR_FUNCTIONS(CPreviewDlg)

public:
    void SetupUi(QWidget* panel);

    QGridLayout* gridLayout = nullptr;
    Vistrel::CFullScreenWidget* m_pPreviewBackGround = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    CVideoPreviewWnd* m_pPreviewFrame = nullptr;
};

/// The small live-video panel over the bottom-right corner of the wall. It previews a camera dropped on it from the
/// group tree, or the one that the page hands it, in its live window.
class CPreviewDlg : public QWidget {
    Q_OBJECT

public:
    /// The camera and the signal input that stand for none.
    static constexpr std::uint32_t NoCamera = 0;
    static constexpr std::uint32_t NoSignalInput = 0xFFFFFFFF;
    /// The stream type of every start from the panel.
    static constexpr int PanelStreamType = 100;

    explicit CPreviewDlg(QWidget* parent = nullptr);
    ~CPreviewDlg() override;

    void CreateController(Quintar::CLogicModel* groupModel);
    void SetSignalInputModel(CSignalInputModel* model);
    /// False when nothing started, also when that camera already plays.
    bool StartPreview(std::uint32_t cameraID, int streamType);
    /// Stops the preview, also one that is reconnecting; whether one was stopped. The panel has no camera afterwards.
    bool StopPreview();
    /// Stops the camera's preview; signal inputs themselves are never previewed.
    void StartSignalInputPreview(std::uint32_t signalInputID);
    /// Always false.
    bool ClearSignalInput();
    void RemoveCamera(std::uint32_t cameraID);

    std::uint32_t GetCurrentCameraID() const { return m_cameraID; }
    /// A preview runs and is not reconnecting.
    bool IsPreviewing() const;
    bool Snapshot();
    /// Starts a new recording when a preview runs, ending one that runs.
    bool StartRecord();
    /// Always false.
    bool StopRecord();

    CVideoPreviewWnd* GetPreviewWnd() const { return m_form.m_pPreviewFrame; }

signals:
    void signalSizeChanged();
    void singnalStopPlay();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// Stops what runs, a reconnecting preview too.
    void StopRunningPreview();

    DlgPreviewDlg m_form;
    std::uint32_t m_cameraID = NoCamera;
    std::uint32_t m_signalInputID = NoSignalInput;
};

}  // namespace Vorlane
