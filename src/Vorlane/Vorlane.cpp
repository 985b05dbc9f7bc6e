/*
 * Connects the host's plug-in calls to the module's singletons. The setters pass the host's
 * services on to CPluginContext, Init brings up the database, the device data and the walls in
 * that order, and UnInit takes them down in reverse. The UI has a lifetime of its own, from
 * CreateAppUI to DestroyAppUI. A signal from the client controller opens the guide dialog.
 */
#include "Vorlane/Vorlane.h"

#include "Fundal/Log.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/PluginContext.h"
#include "Vorlane/TVWallAppUI.h"
#include "Vorlane/controller/DBOperation/AbstractDBOperation.h"
#include "Vorlane/controller/DBOperation/DBCheckImpl.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/ui/Guide/GuideDlg.h"

namespace Vorlane {
namespace {

// Any result other than Succeeded counts as failure. The check object outlives the operation, so
// its message can still be read for the log.
bool InitDatabase()
{
    CDBCheckImpl check;
    if (Quintar::CDBCheckOperation(check).Exec() == Quintar::CDBBaseOperation::Succeeded)
        return true;
    LOG_FATAL("InitDatabase error, msg: %s", qUtf8Printable(check.GetErrorMsg()));
    return false;
}

}  // namespace

CVorlane::CVorlane(QObject* parent)
    : QObject(parent)
{
    connect(Quintar::CPublicClientController::Instance(), &Quintar::CPublicClientController::SignalOpenVideoWallGuide,
            this, &CVorlane::OnSignalOpenVideoWallGuide);
}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header only declares those.
CVorlane::~CVorlane() = default;

std::string CVorlane::GetPluginName() const
{
    return "Vorlane";
}

void CVorlane::SetGroupManager(zelvokorr::IGroupManager* manager)
{
    CPluginContext::Instance()->SetGroupManager(manager);
}

void CVorlane::SetHostInterface3(void* hostInterface)
{
    CPluginContext::Instance()->SetHostInterface3(hostInterface);
}

void CVorlane::SetConfigService(zelvokorr::IConfigService* service)
{
    CPluginContext::Instance()->SetConfigService(service);
}

void CVorlane::SetLocalFileService(zelvokorr::ILocalFileService* service)
{
    CPluginContext::Instance()->SetLocalFileService(service);
}

void CVorlane::SetHostInterface6(void* hostInterface)
{
    CPluginContext::Instance()->SetHostInterface6(hostInterface);
}

void CVorlane::SetRuzoDeviceManager(zelvokorr::IAbstractRuzoDeviceManager* manager)
{
    CPluginContext::Instance()->SetRuzoDeviceManager(manager);
}

void CVorlane::SetAuxDeviceManager(zelvokorr::IAuxDeviceManager* manager)
{
    CPluginContext::Instance()->SetAuxDeviceManager(manager);
}

// When the database check fails, nothing after it runs and GetDBOperation keeps returning null.
bool CVorlane::Init()
{
    if (!InitDatabase())
        return false;
    CDisplayDevDataMgr::Instance()->Init();
    CTVWallMgr::Instance()->LoadWalls();
    m_pDBOperation = std::make_unique<CAbstractDBOperation>();
    return true;
}

void CVorlane::UnInit()
{
    m_pDBOperation.reset();
    CTVWallMgr::Instance()->Clear();
    CDisplayDevDataMgr::Instance()->Uninit();
}

zelvokorr::IAbstractDBOperation* CVorlane::GetDBOperation()
{
    return m_pDBOperation.get();
}

// A second call keeps the existing UI. The object has two owners, the unique_ptr and the QObject
// parent; the member is destroyed before the QObject base, and a deleted child leaves its parent's
// list, so it is deleted once.
void CVorlane::CreateAppUI()
{
    if (!m_pAppUI)
        m_pAppUI = std::make_unique<CTVWallAppUI>(this);
}

// The main frame survives this, since the UI object holds it by QPointer only.
void CVorlane::DestroyAppUI()
{
    m_pAppUI.reset();
}

zelvokorr::IAbstractAppUI* CVorlane::GetAppUI()
{
    return m_pAppUI.get();
}

void CVorlane::OnSignalOpenVideoWallGuide(QWidget* parent)
{
    // The frame passed on is null before CreateAppUI, after DestroyAppUI, or when the frame itself
    // is gone. exec() runs its own event loop and returns once the dialog is closed.
    CGuideDlg guide(parent, m_pAppUI ? m_pAppUI->GetMainFrame() : nullptr);
    guide.exec();
}

}  // namespace Vorlane

#include "moc_Vorlane.cpp"
