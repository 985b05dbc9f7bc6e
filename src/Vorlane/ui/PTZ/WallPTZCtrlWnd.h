#pragma once

#include "Ortelink/Decoding.h"

#include <QFrame>
#include <QModelIndex>

#include <cstdint>
#include <memory>
#include <optional>

class QPushButton;
class QTimer;

namespace Vorlane {

struct CPTZControlClassEx;

/// Steers the camera that the window selected on the wall decodes: pan and tilt while a button is held, zoom, focus
/// and iris, automatic pan, light and wiper, and presets. Commands go through the display device of the window.
class CWallPTZCtrlWnd : public QFrame {
    Q_OBJECT

public:
    /// The keys of the joystick and keyboard path.
    enum Key : std::int32_t {
        NoKey = 0,
        KeyFocusIn = 1,
        KeyFocusOut,
        KeyZoomIn,
        KeyZoomOut,
        KeyIrisOpen,
        KeyIrisClose,
        KeyLight,
        KeyWiper,
        KeyAutoPan,
        KeyUp,
        KeyUpRight,
        KeyRight,
        KeyDownRight,
        KeyDown,
        KeyDownLeft,
        KeyLeft,
        KeyUpLeft,
        KeyPreset,
        KeyPattern,
        KeyPatrol,
    };
    static constexpr int PresetCount = 300;
    static constexpr int BlinkMilliseconds = 500;

    explicit CWallPTZCtrlWnd(QWidget* parent = nullptr);
    ~CWallPTZCtrlWnd() override;

    /// A held-button command; a stop flag other than 0 stops it. Always false: callers do not look.
    bool PTZControl(std::int32_t command, std::int32_t stop, std::int32_t speed);
    /// True once the selected window's camera was found, whatever the device answered.
    bool PTZPreset(std::int32_t preset);
    bool ControlByKey(std::int32_t key, bool stop, std::int32_t param, std::int32_t speed);
    /// Commands 11 to 16 and 21 to 28 take the parameter as stop flag, 39 as preset; a speed below 1 is the slider's.
    bool ExecPTZCommand(std::int32_t command, std::int32_t param, std::int32_t speed);
    void ChangeSpeed(bool up);
    bool IsPTZEnabled() const;
    /// Stops the motion that the key's press started; false when it started none that still runs.
    bool StopHeldKey(std::int32_t key);
    /// Stops every motion that a held button or key started, on the camera each was started on.
    void StopHeldMotions();
    /// Whether the operator may steer the camera that the selected window decodes, as the page last read it. Each
    /// command asks the device again.
    static bool MaySteerSelectedCamera();
    void UpdateAutoPanBtn();
    void UpdateLightBtn();
    void UpdateWiperBtn();

    const CPTZControlClassEx& Form() const { return *m_pForm; }

signals:
    bool UpdateBtnsStateSig();
    bool UpdateTableSig();
    bool SetDefaultTableSig();
    void SignalPTZWndClosed();
    void SignalOpen3DPos(bool bOpen);
    void ClosePresetDlg();

public slots:
    void OnUpdateBtnsState();
    void OnSetTablesDefault();
    void OnClickBtnPresetRun();
    void OnAutoTurn();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void OnDoubleClickedPreset(QModelIndex miIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Toggle;

    Toggle LightToggle() const;
    Toggle WiperToggle() const;
    Toggle AutoPanToggle() const;
    void InitPresetTable();
    void InitToolTips();
    int GetBtnCommand(QObject* watched) const;
    /// The held command of a pad or lens button, enabled or not.
    std::optional<std::int32_t> ButtonCommand(QObject* watched) const;
    /// Stops the motion of the command where it was started; false when none runs.
    bool StopHeld(std::int32_t command, std::int32_t speed);
    /// Switches a light, wiper or auto pan; false when the device refused or the window cannot steer.
    std::optional<bool> SwitchToggle(const Toggle& toggle);
    /// The device's refusal, with its reason.
    void TellFailure();
    void ClickToggle(const Toggle& toggle);
    void UpdateToggle(const Toggle& toggle);
    void Blink(const Toggle& toggle);
    int Speed() const;

    struct HeldMotions;

    std::unique_ptr<CPTZControlClassEx> m_pForm;
    QTimer* m_pLightTimer;
    QTimer* m_pWiperTimer;
    /// The motions that run until their button or key is released, each with the channel it turns.
    std::unique_ptr<HeldMotions> m_pHeld;
};

}  // namespace Vorlane
