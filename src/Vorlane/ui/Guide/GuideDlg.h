#pragma once

#include <QDialog>

namespace Vorlane {

class CVideoWallMainFrame;

/// The dialog of the first-use guide.
class CGuideDlg : public QDialog {
public:
    /// The main window is null when the host asks for the guide before it has the page.
    CGuideDlg(QWidget* parent, CVideoWallMainFrame* mainFrame)
        : QDialog(parent)
        , m_pMainFrame(mainFrame)
    {
    }

    CVideoWallMainFrame* GetMainFrame() const { return m_pMainFrame; }

private:
    CVideoWallMainFrame* m_pMainFrame;
};

}  // namespace Vorlane
