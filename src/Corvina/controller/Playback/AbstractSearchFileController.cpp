#include "Corvina/controller/Playback/AbstractSearchFileController.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"

#include <QCoreApplication>
#include <QWidget>

namespace Corvina {
namespace {

enum PexilPlayState { PexilFailed, PexilStarted, PexilEnded };

}  // namespace

CAbstractSearchFileController::CAbstractSearchFileController(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<CSearchFileEvent>("CSearchFileEvent");
    connect(this, &CAbstractSearchFileController::SignalSearchFileEvent, this,
            &CAbstractSearchFileController::OnSearchFileEvent);
}

bool CAbstractSearchFileController::BeginSearch(Rewindo::CSearchBase& searcher, const std::function<bool()>& start)
{
    // The last report of the previous search may still be queued, and must not be taken for the end of this one.
    searcher.InterruptSearch();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);

    m_bSearching = start();
    return m_bSearching;
}

void CAbstractSearchFileController::ShowSearchError(const QString& error, const std::string& cameraName) const
{
    Quintar::CInformationMgr::Instance()->ShowLastErrorInfo(error, Vistrel::ConvertToUnicode(cameraName),
                                                            GetSearchFailedText(),
                                                            Vistrel::GetParentWindow(qobject_cast<QWidget*>(parent())));
}

void CAbstractSearchFileController::UpdateSearchState(const Rewindo::SearchNotification& notification)
{
    emit SignalSearchFileEvent(CSearchFileEvent(notification));
}

void CAbstractSearchFileController::OnSearchFileEvent(const CSearchFileEvent& eventSearchFile)
{
    using Code = CSearchFileEvent::Code;
    const Fundal::Error::ErrorCode error = eventSearchFile.GetError();

    switch (eventSearchFile.GetEventCode()) {
    case Code::Start:
        emit SignalSearchFileStart();
        break;
    case Code::Interrupted:
        EndSearch(&CAbstractSearchFileController::SignalSearchFileInterrupt);
        break;
    case Code::Failed:
        EndSearch(&CAbstractSearchFileController::SignalSearchFileFailed);
        ShowSearchError(Quintar::CPublicClientController::GetErrorInfoByCode(error),
                        eventSearchFile.GetCameraStruct().name);
        break;
    case Code::Succeeded:
        EndSearch(&CAbstractSearchFileController::SignalSearchFileSucc);
        break;
    case Code::PexilPlayFailed:
        emit SignalPexilPlay(PexilFailed, static_cast<int>(error.kind), error.code);
        break;
    case Code::PexilPlayStarted:
        emit SignalPexilPlay(PexilStarted, 0, 0);
        break;
    case Code::PexilPlayEnded:
        emit SignalPexilPlay(PexilEnded, 0, 0);
        break;
    case Code::None:
        break;
    }
}

void CAbstractSearchFileController::EndSearch(void (CAbstractSearchFileController::*outcome)())
{
    m_bSearching = false;
    emit(this->*outcome)();
    emit SignalSearchFileComplete();
}

}  // namespace Corvina

#include "moc_AbstractSearchFileController.cpp"
