/*
 * Declares the object that the host gets through Qt's plug-in loader and drives through
 * IClientAppPluginAPI. The host first hands over its services, then calls Init, and may ask for
 * the database operation until UnInit.
 */
#pragma once

#include "zelvokorr/IClientAppPluginAPI.h"

#include <QObject>

#include <memory>

namespace Vorlane {

// Incomplete on purpose of the unique_ptr members below, which is why the destructor is defined in
// the source file.
class CAbstractDBOperation;
class CTVWallAppUI;

/// The plug-in object: all that the host sees of the module. Used on the GUI thread.
class CVorlane : public QObject, public zelvokorr::IClientAppPluginAPI {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Vorlane")
    Q_INTERFACES(zelvokorr::IClientAppPluginAPI)

public:
    explicit CVorlane(QObject* parent = nullptr);
    ~CVorlane() override;

    std::string GetPluginName() const override;

    void SetGroupManager(zelvokorr::IGroupManager* manager) override;
    void SetHostInterface3(void* hostInterface) override;
    void SetConfigService(zelvokorr::IConfigService* service) override;
    void SetLocalFileService(zelvokorr::ILocalFileService* service) override;
    void SetHostInterface6(void* hostInterface) override;
    void SetRuzoDeviceManager(zelvokorr::IAbstractRuzoDeviceManager* manager) override;
    void SetAuxDeviceManager(zelvokorr::IAuxDeviceManager* manager) override;

    bool Init() override;
    void UnInit() override;
    zelvokorr::IAbstractDBOperation* GetDBOperation() override;

    void CreateAppUI() override;
    void DestroyAppUI() override;
    zelvokorr::IAbstractAppUI* GetAppUI() override;

private:
    void OnSignalOpenVideoWallGuide(QWidget* parent);

    // Exists from a successful Init until UnInit. The host gets a raw pointer, which dangles after
    // that.
    std::unique_ptr<CAbstractDBOperation> m_pDBOperation;
    std::unique_ptr<CTVWallAppUI> m_pAppUI;
};

}  // namespace Vorlane
