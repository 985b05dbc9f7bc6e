// The record search of the operation panel: its conditions, the search they start and the calendar's day marks.

#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"

#include "Corvina/controller/Playback/SearchCameraFileController.h"
#include "Quintar/InformationMgr.h"
#include "Vistrel/TimeSlider.h"
#include "Vistrel/Utility.h"
#include "Vorlane/model/DeviceTypes.h"
#include "Vorlane/ui/OperationPanel/TVWallGroupModel.h"
#include "Vorlane/ui/OperationPanel/VideoWallGroupTreeView.h"
#include "Vorlane/ui/PTZ/WallPTZCtrlWnd.h"
#include "Vorlane/ui/RecordSearch/AdvancedSearchWidget.h"
#include "Vorlane/ui/RecordSearch/PlaybackCalendarWidget.h"
#include "Vorlane/ui/RecordSearch/RecordFileTypeModel.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorSubArea.h"
#include "zelvokorr/ICamera.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>

namespace Vorlane {

namespace {

// Days with events are marked in the first colour, days with scheduled recordings only in the second.
const QColor EventDayColor(250, 90, 55);
const QColor ScheduledDayColor(113, 160, 250);

// The end of a day is its last whole second, so a range of one day, from 00:00:00 to 23:59:59,
// still has its start before its end and passes CanSearch. With midnight for both ends it would be
// refused.
const QTime DayStart(0, 0, 0);
const QTime DayEnd(23, 59, 59);

void ShowInformation(const QString& text, const QWidget* parent)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, parent);
}

// Both colours go, or the days of the camera searched before would stay marked for the next one.
void RemoveDayMarks(CPlaybackCalendarWidget& calendar)
{
    calendar.RemoveAllDayMarkByColor(EventDayColor);
    calendar.RemoveAllDayMarkByColor(ScheduledDayColor);
}

}  // namespace

// The tree shows the group model through a sorting filter, so its current index belongs to the
// filter. It has to be mapped to the source before the group model can look it up; an unmapped
// index would point into the wrong model.
zelvokorr::ICamera* CVideoWallOpeTree::CurrentCamera() const
{
    const CVideoWallGroupTreeView* cameras = m_pForm->m_pTreeView_Camera;
    const auto* filter = qobject_cast<const QSortFilterProxyModel*>(cameras->model());
    const QModelIndex current = cameras->currentIndex();
    if (!filter || !current.isValid())
        return nullptr;
    return m_pGroupModel->FindCameraByCameraIndex(filter->mapToSource(current));
}

// A null slider leaves the one set before in place. Until a slider is set, the search and the
// restoring of conditions skip it.
bool CVideoWallOpeTree::SetTimeSlider(Vistrel::CTimeSlider* slider)
{
    if (!slider)
        return false;
    m_pTimeSlider = slider;
    return true;
}

// The checks run in order and the first that fails shows its message and ends the check, so the
// operator sees one message at a time.
bool CVideoWallOpeTree::CanSearch()
{
    const QDateTime from = m_pForm->m_pEdit_StartTime->dateTime();
    const QDateTime to = m_pForm->m_pEdit_EndTime->dateTime();
    if (from >= to) {
        ShowInformation(GetStartLaterThanEndText(), this);
        return false;
    }
    // The limit is a calendar month, not a number of days, and an end exactly one month later
    // still passes. From 1 March 00:00:00 the limit is 1 April 00:00:00, so 31 March 23:59:59 is
    // accepted.
    if (from.addMonths(1) < to) {
        ShowInformation(tr("Can only inquire records within one month."), this);
        return false;
    }
    // The end may lie in the future. Otherwise the default range, today until 23:59:59, would be
    // refused for nearly the whole day.
    if (from > QDateTime::currentDateTime()) {
        ShowInformation(tr("the start time should be earlier than current time."), this);
        return false;
    }
    return true;
}

// Reads the conditions from the form, checks them, and copies them to m_searchParam just before
// the controller is called. A refused search therefore leaves the conditions of the last one
// untouched.
bool CVideoWallOpeTree::SearchRecordFiles(Corvina::CSearchCameraFileController* controller, zelvokorr::ICamera* camera)
{
    if (!controller || !camera || !CanSearch())
        return false;
    const DlgVideoWallOpeTree& form = *m_pForm;
    const QDateTime from = form.m_pEdit_StartTime->dateTime();
    const QDateTime to = form.m_pEdit_EndTime->dateTime();
    if (m_pTimeSlider)
        m_pTimeSlider->SetTimeRange(from.date(), to.date());

    const std::time_t start = from.toSecsSinceEpoch();
    const std::time_t end = to.toSecsSinceEpoch();
    // With no current entry, currentData gives an invalid variant and the type becomes 0.
    const int fileType = form.m_pComboBox_FileType->currentData(CRecordFileTypeModel::CodeRole).toInt();
    const bool byCardNo = form.m_pCheckbox_CardNO->isChecked();
    const QString cardText = form.m_pEdit_CardNo->text();
    // CanSearch compares the times as the editors hold them, while the controller gets whole
    // seconds. 10:00:00.200 and 10:00:00.700 pass there but become the same second here, which
    // would be an empty range.
    if (end <= start) {
        ShowInformation(tr("Start time should be earlier than end time."), this);
        return false;
    }

    m_searchParam.startDate = from.date();
    m_searchParam.endDate = to.date();
    m_searchParam.startTime = from.time();
    m_searchParam.endTime = to.time();
    m_searchParam.fileType = fileType;
    m_searchParam.byCardNo = byCardNo;
    // The kept number is blank when its box is not ticked, while the controller gets the text as
    // typed together with the flag.
    m_searchParam.cardNo = byCardNo ? Vistrel::ConvertFromUnicode(cardText) : std::string();

    controller->SearchRecordFiles(camera, start, end,
                                  {.fileType = fileType, .byCardNumber = byCardNo, .cardNumber = cardText});
    return true;
}

// The card-number controls are set for the camera first, because the restoring below asks whether
// the box is enabled.
void CVideoWallOpeTree::UpdateSearchUI(zelvokorr::ICamera* camera, const PlaybackSearchParam* param)
{
    const DlgVideoWallOpeTree& form = *m_pForm;
    UpdateCardNoSearch(camera);
    if (!param) {
        const QDate today = QDate::currentDate();
        form.m_pEdit_StartTime->setDateTime({today, DayStart});
        form.m_pEdit_EndTime->setDateTime({today, DayEnd});
        form.m_pCalendarWidget->SetSelectedDate(today, today);
        if (m_pTimeSlider)
            m_pTimeSlider->SetTimeRange(today, today);
        form.m_pComboBox_FileType->setCurrentIndex(0);
        // isVisibleTo ignores whether the panel itself is on screen, so the conditions are also
        // folded away while the panel is hidden.
        if (form.m_pMoreConditionWidget->isVisibleTo(this))
            form.m_pAdvancedSearch->SetChecked(false);
        return;
    }
    form.m_pEdit_StartTime->setDateTime({param->startDate, param->startTime});
    form.m_pEdit_EndTime->setDateTime({param->endDate, param->endTime});
    if (m_pTimeSlider)
        m_pTimeSlider->SetTimeRange(param->startDate, param->endDate);
    // A stored card-number condition is ticked again just when this camera supports it; otherwise
    // the box stays off.
    form.m_pCheckbox_CardNO->setChecked(form.m_pCheckbox_CardNO->isEnabled() && param->byCardNo);
    form.m_pEdit_CardNo->setText(Vistrel::ConvertToUnicode(param->cardNo));
    // findData gives -1 for a type that the list does not hold, and the first entry is chosen
    // then.
    const int row =
        form.m_pComboBox_FileType->findData(param->fileType, CRecordFileTypeModel::CodeRole, Qt::MatchExactly);
    form.m_pComboBox_FileType->setCurrentIndex(row < 0 ? 0 : row);
}

// A null camera counts as one without card-number search. For a supporting camera the tick and the
// text are kept, and the editor follows the tick; otherwise both are reset, so that a condition
// that cannot be changed is not left switched on.
void CVideoWallOpeTree::UpdateCardNoSearch(zelvokorr::ICamera* camera)
{
    const DlgVideoWallOpeTree& form = *m_pForm;
    if (camera && IsCardNoSearchDevType(camera->GetCameraStruct().deviceType)) {
        form.m_pCheckbox_CardNO->setEnabled(true);
        form.m_pEdit_CardNo->setEnabled(form.m_pCheckbox_CardNO->isChecked());
        return;
    }
    form.m_pCheckbox_CardNO->setChecked(false);
    form.m_pCheckbox_CardNO->setEnabled(false);
    form.m_pEdit_CardNo->clear();
    form.m_pEdit_CardNo->setEnabled(false);
}

// m_bPtzOpen is read but not changed, so on return the PTZ body is shown again if that flag says
// it was open.
void CVideoWallOpeTree::ShowRecordSearch(bool search)
{
    const DlgVideoWallOpeTree& form = *m_pForm;
    form.m_pFrame_Search->setVisible(search);
    form.m_pBtn_Search->setVisible(search);
    form.m_pBtn_Ptz->setVisible(!search);
    form.m_pFrame_PTZCtrl->setVisible(!search && m_bPtzOpen);
}

void CVideoWallOpeTree::SearchRecordDays()
{
    const DlgVideoWallOpeTree& form = *m_pForm;
    zelvokorr::ICamera* camera = CurrentCamera();
    // The running search is stopped before its results are cleared, and the marks go at once,
    // since no new search starts that would replace them.
    if (!camera || camera->IsZeroChannel()) {
        RemoveDayMarks(*form.m_pCalendarWidget);
        m_dateSearch.InterruptSearch();
        m_dateSearch.ClearSearch();
        return;
    }
    const CPlaybackCalendarWidget* calendar = form.m_pCalendarWidget;
    QDate month = calendar->GetSelectedDate();
    // The operator can leaf to another month without selecting a day in it. With 15 May selected
    // and June shown, the search is for June.
    if (month.year() != calendar->GetYearShown() || month.month() != calendar->GetMonthShown())
        month = QDate(calendar->GetYearShown(), calendar->GetMonthShown(), 1);
    // Going one month on and one day back finds the last day for any length of month: 1 February
    // 2024 becomes 1 March, then 29 February.
    const QDate first(month.year(), month.month(), 1);
    m_dateSearch.SearchFileExistedDates(camera, first, first.addMonths(1).addDays(-1));
}

// Searches days just while the current window plays local recordings; without a monitor or a
// sub-area nothing happens.
void CVideoWallOpeTree::OnCheckDateFile()
{
    const CurrentMonitorWindow current = CVideoMonitorMgr::Instance()->GetCurrent();
    const VideoMonitorSubArea* area = current.monitor ? current.monitor->GetSubArea(current.window) : nullptr;
    if (area && area->IsLocalPlaying())
        SearchRecordDays();
}

void CVideoWallOpeTree::OnUpdateSearchUI()
{
    UpdateCardNoSearch(CurrentCamera());
}

void CVideoWallOpeTree::OnCheckCardNoChanged()
{
    m_pForm->m_pEdit_CardNo->setEnabled(m_pForm->m_pCheckbox_CardNO->isChecked());
}

// Selecting days replaces times that were typed in: 3 to 5 May becomes 3 May 00:00:00 to 5 May
// 23:59:59.
void CVideoWallOpeTree::OnCalendarDataChanged(QDate dtBegin, QDate dtEnd)
{
    m_pForm->m_pEdit_StartTime->setDateTime({dtBegin, DayStart});
    m_pForm->m_pEdit_EndTime->setDateTime({dtEnd, DayEnd});
}

// The flag works the other way round for the calendar: true hides it.
void CVideoWallOpeTree::OnHideOrShowCalendar(bool bShow)
{
    m_pForm->m_pCalendarWidget->setVisible(!bShow);
}

void CVideoWallOpeTree::OnCameraFileDateStart()
{
    RemoveDayMarks(*m_pForm->m_pCalendarWidget);
}

// Adds marks without removing old ones, so it relies on OnCameraFileDateStart having cleared them.
// A day of any kind other than WithEvents gets the scheduled colour.
void CVideoWallOpeTree::OnSearchFileDateComplete()
{
    for (const Corvina::RecordDay& day : m_dateSearch.GetDateFile())
        m_pForm->m_pCalendarWidget->SetDayMarkColor(
            day.day, day.kind == Rewindo::DayKind::WithEvents ? EventDayColor : ScheduledDayColor);
}

}  // namespace Vorlane
