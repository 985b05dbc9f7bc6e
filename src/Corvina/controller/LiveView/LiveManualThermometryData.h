#pragma once

#include "Ortelink/Camera.h"
#include "Ortelink/Types.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPolygon>

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace zelvokorr {
class ICamera;
}

/// The manual thermometry rules of a thermal camera, kept on the device: while a download runs the device sends the
/// rules with their temperatures again and again, and rules can be added and deleted. The download's records arrive
/// on a thread of the device SDK; the signals reach their receivers queued.
class CLiveManualThermometryData : public QObject {
    Q_OBJECT

public:
    using Record = Ortelink::NET_SDK_MANUAL_THERMOMETRY;
    using Rule = Ortelink::ThermometryRule;

    /// A rule and its outline in the pixels of the picture.
    struct LiveManualStruct {
        Record record;
        QPolygon outline;
    };
    using Outlines = QMap<int, LiveManualStruct>;

    /// The shapes that an operator draws, by their numbers in the player.
    enum class ShapeType { Point = 2, Rectangle = 3 };

    struct RuleTemperature {
        std::array<float, 4> region{};  ///< Of a region, in the device's order; three for a line.
        float point = 0;
        int ruleNo = 0;
        int ruleType = 0;
        bool noData = false;
    };

    CLiveManualThermometryData();
    ~CLiveManualThermometryData() override;

    /// The size of the picture in which the outlines are drawn.
    void SetPictureSize(int width, int height);

    /// Starts the download of the camera's rules, after stopping one that runs.
    bool StartGetRules(const zelvokorr::ICamera* camera);
    /// False when no download runs. Once it returns no more records arrive, so the lock must not be held.
    bool StopGetRules();
    bool IsStarted() const;
    /// The device SDK's code of the last failure.
    std::uint32_t GetLastError() const;

    /// A point, or the rectangle spanned by two corners, in pixels of the picture.
    bool AddRuleFromShape(int x1, int y1, int x2, int y2, ShapeType shape, const zelvokorr::ICamera* camera);
    /// Adds a rule of one to ten points, as fractions of the picture. Only while a download runs.
    bool AddRule(const std::vector<Ortelink::PicturePoint>& points, const zelvokorr::ICamera* camera);
    /// Sends the rules of the last complete download to the device again, and forgets them once all went through.
    bool SendPendingRules(const zelvokorr::ICamera* camera);
    bool ClearPendingRules();
    bool DeleteRule(const zelvokorr::ICamera* camera, int ruleID);

    /// The temperatures of the known rule at the same place as the query.
    RuleTemperature QueryRuleTemperature(const Rule& query) const;

    static bool PointsEqual(float x1, float y1, float x2, float y2);
    static bool PointListsEqual(const Ortelink::PictureRegion& first, const Ortelink::PictureRegion& second);

signals:
    void SignalManualThermometryRect(const CLiveManualThermometryData::Outlines& outlines);
    void SignalManualThermometryData(const std::vector<Ortelink::NET_SDK_MANUAL_THERMOMETRY>& rules);
    void SignalManualThermometryCancelID(int ruleID);

private:
    static void OnRecord(std::uint32_t dataType, Ortelink::InBytes record, void* user);
    void HandleRecord(Ortelink::InBytes bytes);
    /// Stores the failure of the device SDK's last call; false.
    bool Failed();
    bool SendRule(const zelvokorr::ICamera& camera, const Record& record);

    mutable std::mutex m_lock;
    Record m_current{};
    std::vector<Record> m_pending;   ///< The device's rules after the last complete download.
    std::vector<Record> m_received;  ///< Of the download in progress.
    Ortelink::Handle m_download = Ortelink::NoHandle;
    int m_width = 0;
    int m_height = 0;
    bool m_bNoData = false;
    Outlines m_outlines;
    std::uint32_t m_lastError = 0;
    bool m_bStarted = false;
};

Q_DECLARE_METATYPE(CLiveManualThermometryData::Outlines)
Q_DECLARE_METATYPE(std::vector<Ortelink::NET_SDK_MANUAL_THERMOMETRY>)
