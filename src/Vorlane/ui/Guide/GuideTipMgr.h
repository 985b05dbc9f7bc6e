#pragma once

#include "Fundal/Markers.h"
#include "Fundal/Singleton.h"

#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

class CGuideWidget;

/// The one bubble in which the first-use guide points the operator at the next thing to do.
///
/// The bubble lives in the widget it was last shown in until it is hidden, and dies with that widget. Whatever is left
/// of it goes before the application object does, with the manager or at the latest when the application is torn down.
class CGuideTipMgr : public Fundal::CSingleton<CGuideTipMgr>, Fundal::CNoncopyable {
public:
    CGuideTipMgr();
    virtual ~CGuideTipMgr();

    /// Shows the text in the parent, the bubble's tip at the point of the parent, in place of the tip shown before.
    void ShowTip(QWidget* parent, QPoint point, const QString& text);
    /// Hides the bubble and takes it out of its parent.
    void HideTip();

    /// The bubble, while it exists.
    CGuideWidget* GetTipWidget() const;

private:
    static void DeleteTipBeforeApplication();
    void DeleteTip();

    QPointer<CGuideWidget> m_pTip;
};
