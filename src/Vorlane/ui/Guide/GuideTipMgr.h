#pragma once

#include "Fundal/Singleton.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Vorlane {

/// The one bubble in which the first-use guide points the operator at the next thing to do.
class CGuideTipMgr : public Fundal::CSingleton<CGuideTipMgr> {
public:
    struct Tip {
        QPointer<QWidget> parent;
        QPoint position;  ///< in the parent's coordinates
        QString text;
    };

    /// Shows the text at the point of the parent, in place of the tip shown before.
    void ShowTip(QWidget* parent, const QPoint& position, const QString& text);
    /// The tip shown last.
    const Tip& GetTip() const { return m_tip; }

private:
    Tip m_tip;
};

}  // namespace Vorlane
