#pragma once

#include "zelvokorr/IClientAppPluginAPI.h"

#include <QObject>
#include <QPointer>

namespace Vorlane {

class CVideoWallMainFrame;

/// Creates the main window and hands it to the host, which owns it from then on.
class CTVWallAppUI : public QObject, public zelvokorr::IAbstractAppUI {
public:
    explicit CTVWallAppUI(QObject* parent);

    zelvokorr::IAbstractWidget* GetMainWidget() override;
    CVideoWallMainFrame* GetMainFrame() const;

private:
    QPointer<CVideoWallMainFrame> m_pMainFrame;
};

}  // namespace Vorlane
