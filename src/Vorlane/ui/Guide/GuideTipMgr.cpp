#include "Vorlane/ui/Guide/GuideTipMgr.h"

#include "Vorlane/ui/Guide/GuideWidget.h"

#include <QCoreApplication>

namespace {

// The bubble's tip sits this far from its left edge.
constexpr int TipOffsetX = 85;

}  // namespace

CGuideTipMgr::CGuideTipMgr()
{
    // A widget outliving the application object would be deleted without a GUI to leave.
    qAddPostRoutine(&CGuideTipMgr::DeleteTipBeforeApplication);
}

CGuideTipMgr::~CGuideTipMgr()
{
    qRemovePostRoutine(&CGuideTipMgr::DeleteTipBeforeApplication);
    DeleteTip();
}

void CGuideTipMgr::ShowTip(QWidget* parent, QPoint point, const QString& text)
{
    if (!m_pTip)
        m_pTip = new CGuideWidget(nullptr);
    m_pTip->setParent(parent);
    m_pTip->SetText(text);
    m_pTip->move(point.x() - TipOffsetX, point.y());
    m_pTip->ShowGuideTip();
    m_pTip->raise();
}

void CGuideTipMgr::HideTip()
{
    if (!m_pTip)
        return;
    m_pTip->hide();
    m_pTip->setParent(nullptr);
}

void CGuideTipMgr::DeleteTipBeforeApplication()
{
    if (CGuideTipMgr* manager = ExistingInstance())
        manager->DeleteTip();
}

void CGuideTipMgr::DeleteTip()
{
    delete m_pTip.data();
}

CGuideWidget* CGuideTipMgr::GetTipWidget() const
{
    return m_pTip;
}
