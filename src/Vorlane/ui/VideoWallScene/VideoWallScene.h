#pragma once

#include <QFrame>

#include <vector>

class QGridLayout;

namespace Vorlane {

class CVideoMonitorFrame;

/// The page of one wall in its tab: the wall's canvas, centred, at the wall's width to height.
class CVideoWallScene : public QFrame {
    Q_OBJECT

public:
    CVideoWallScene(QWidget* parent, unsigned int wallID);

    /// A new canvas with that index; the page makes canvas 0 itself.
    CVideoMonitorFrame* AddFrame(int index);
    void CloseAllFrames();
    /// Null outside 0 to the number of canvases - 1.
    CVideoMonitorFrame* GetFrame(int index) const;
    unsigned int GetWallID() const { return m_wallID; }
    /// Fits the wall into the page at its aspect, and stores the size it got.
    void AdjustFrameGeometry();
    void SetOperateMode(bool bOperate);

signals:
    void SignalConfigOutput();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutFrames();

    QFrame* m_pFrmVideoMonitor;
    std::vector<CVideoMonitorFrame*> m_frames;
    const unsigned int m_wallID;
    QGridLayout* m_pFramesLayout = nullptr;
};

}  // namespace Vorlane
