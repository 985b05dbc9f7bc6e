#pragma once

#include <QWidget>

#include <cstdint>

namespace Quintar {
class CLogicModel;
}

namespace Vorlane {

class CSignalInputModel;

/// The small live-video panel over the bottom-right corner of the wall. It holds no live window yet: every start is
/// refused, so it never shows a picture, and stopping only forgets the camera.
class CPreviewDlg : public QWidget {
    Q_OBJECT

public:
    /// The camera and the signal input that stand for none.
    static constexpr std::uint32_t NoCamera = 0;
    static constexpr std::uint32_t NoSignalInput = 0xFFFFFFFF;
    /// The stream type of every start from the panel.
    static constexpr int PanelStreamType = 100;

    explicit CPreviewDlg(QWidget* parent = nullptr);

    void CreateController(Quintar::CLogicModel* groupModel);
    void SetSignalInputModel(CSignalInputModel* model);
    /// False when nothing started.
    bool StartPreview(std::uint32_t cameraID, int streamType);
    /// Whether a preview was stopped. The panel has no camera afterwards.
    bool StopPreview();
    /// Always false.
    bool ClearSignalInput();
    void RemoveCamera(std::uint32_t cameraID);

    std::uint32_t GetCurrentCameraID() const { return m_cameraID; }
    bool IsPreviewing() const { return false; }

signals:
    void signalSizeChanged();
    void singnalStopPlay();

private:
    Quintar::CLogicModel* m_pGroupModel = nullptr;
    std::uint32_t m_cameraID = NoCamera;
    std::uint32_t m_signalInputID = NoSignalInput;
};

}  // namespace Vorlane
