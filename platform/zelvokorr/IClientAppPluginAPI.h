#pragma once

#include <QPixmap>
#include <QString>
#include <QtPlugin>

#include <string>
#include <vector>

class QWidget;

namespace zelvokorr {

class IAbstractRuzoDeviceManager;
class IAuxDeviceManager;
class IConfigService;
class IGroupManager;
class ILocalFileService;

/// A page of the client.
class IAbstractWidget {
public:
    virtual ~IAbstractWidget() = default;

    virtual QString GetName() const = 0;
    virtual QString GetTitle() const = 0;
    virtual QString GetDescription() const = 0;
    virtual QPixmap GetControlPanelIcon() const = 0;
    virtual QString GetControlPanelName() const = 0;
    virtual QPixmap GetNavigateIcon() const = 0;
    virtual QString GetNavigateName() const = 0;
    virtual QPixmap GetMenuIcon() const = 0;

    virtual QWidget* GetWidget() = 0;
    /// The user's rights have changed.
    virtual void UpdateRights() = 0;
    /// The page is about to go.
    virtual bool OnClose() = 0;
};

/// What a plug-in shows.
class IAbstractAppUI {
public:
    virtual ~IAbstractAppUI() = default;

    /// The host owns the page it gets here. Null once it has deleted it.
    virtual IAbstractWidget* GetMainWidget() = 0;
};

/// Lets the client's backup reach a plug-in's databases.
class IAbstractDBOperation {
public:
    virtual ~IAbstractDBOperation() = default;

    virtual bool ImportDB(const QString& path) = 0;
    virtual std::vector<std::string> GetDBNames() const = 0;
};

/// A module of the client. The host calls the setters, Init and CreateAppUI; at the end DestroyAppUI and UnInit.
class IClientAppPluginAPI {
public:
    virtual ~IClientAppPluginAPI() = default;

    virtual std::string GetPluginName() const = 0;

    virtual void SetGroupManager(IGroupManager* manager) = 0;
    virtual void SetHostInterface3(void* hostInterface) = 0;
    virtual void SetConfigService(IConfigService* service) = 0;
    virtual void SetLocalFileService(ILocalFileService* service) = 0;
    virtual void SetHostInterface6(void* hostInterface) = 0;
    virtual void SetRuzoDeviceManager(IAbstractRuzoDeviceManager* manager) = 0;
    virtual void SetAuxDeviceManager(IAuxDeviceManager* manager) = 0;

    virtual bool Init() = 0;
    virtual void UnInit() = 0;
    /// Null outside Init and UnInit.
    virtual IAbstractDBOperation* GetDBOperation() = 0;

    virtual void CreateAppUI() = 0;
    virtual void DestroyAppUI() = 0;
    /// Null outside CreateAppUI and DestroyAppUI.
    virtual IAbstractAppUI* GetAppUI() = 0;
};

}  // namespace zelvokorr

Q_DECLARE_INTERFACE(zelvokorr::IClientAppPluginAPI, "com.zelvokorr.IClientAppPluginAPI/1.1.3")
