#include "Corvina/controller/LiveView/LiveManualThermometryData.h"

#include "Corvina/controller/LiveView/ThermometryValues.h"
#include "Fundal/Error.h"
#include "Fundal/Log.h"
#include "Ortelink/Sdk.h"
#include "zelvokorr/ICamera.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

using namespace Corvina::Thermometry;
using Ortelink::Command;
using Ortelink::PicturePoint;
using Ortelink::PictureRegion;
using Ortelink::ThermometryCond;
using Ortelink::ThermometryRuleType;

namespace {

constexpr std::size_t MaxRegionPoints = std::tuple_size_v<decltype(PictureRegion::points)>;
constexpr int MaxRuleID = 255;

/// A device may announce more points than the record holds.
std::span<const PicturePoint> PointsOf(const PictureRegion& region)
{
    return std::span(region.points).first(std::min<std::size_t>(region.pointCount, MaxRegionPoints));
}

bool IsOrigin(const PicturePoint& point)
{
    return IsZero(point.x) && IsZero(point.y);
}

}  // namespace

CLiveManualThermometryData::CLiveManualThermometryData()
{
    qRegisterMetaType<Outlines>();
    qRegisterMetaType<std::vector<Record>>();
}

CLiveManualThermometryData::~CLiveManualThermometryData()
{
    StopGetRules();
}

void CLiveManualThermometryData::SetPictureSize(int width, int height)
{
    const std::scoped_lock lock(m_lock);
    m_width = width;
    m_height = height;
}

bool CLiveManualThermometryData::StartGetRules(const zelvokorr::ICamera* camera)
{
    StopGetRules();
    if (!camera)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    {
        // What a stopped download had half delivered belongs to no list.
        const std::scoped_lock lock(m_lock);
        m_received.clear();
        m_outlines.clear();
    }
    const ThermometryCond condition{.channel = static_cast<std::uint32_t>(camera->GetChannelNo())};
    const Ortelink::Handle download = Ortelink::NET_DVR_StartRemoteConfig(
        camera->GetLoginID(), Command::GetThermometryRules, Ortelink::BytesOf(condition), &OnRecord, this);
    if (download < 0) {
        {
            const std::scoped_lock lock(m_lock);
            m_bStarted = false;
        }
        return Failed();
    }
    const std::scoped_lock lock(m_lock);
    m_download = download;
    m_bStarted = true;
    return true;
}

bool CLiveManualThermometryData::StopGetRules()
{
    Ortelink::Handle download = Ortelink::NoHandle;
    {
        const std::scoped_lock lock(m_lock);
        download = std::exchange(m_download, Ortelink::NoHandle);
        m_bStarted = false;
    }
    return download != Ortelink::NoHandle && Ortelink::NET_DVR_StopRemoteConfig(download);
}

bool CLiveManualThermometryData::IsStarted() const
{
    const std::scoped_lock lock(m_lock);
    return m_bStarted;
}

std::uint32_t CLiveManualThermometryData::GetLastError() const
{
    const std::scoped_lock lock(m_lock);
    return m_lastError;
}

bool CLiveManualThermometryData::Failed()
{
    const std::uint32_t error = Ortelink::NET_DVR_GetLastError();
    {
        const std::scoped_lock lock(m_lock);
        m_lastError = error;
    }
    return Fundal::Error::Fail(Fundal::Error::DeviceError(error));
}

void CLiveManualThermometryData::OnRecord(std::uint32_t /*dataType*/, Ortelink::InBytes record, void* user)
{
    if (user && record.data())
        static_cast<CLiveManualThermometryData*>(user)->HandleRecord(record);
}

void CLiveManualThermometryData::HandleRecord(Ortelink::InBytes bytes)
{
    std::unique_lock lock(m_lock);
    m_bNoData = bytes.size() != sizeof(Record);
    if (m_bNoData)
        return;
    std::memcpy(&m_current, bytes.data(), sizeof(Record));
    const Record& record = m_current;
    const Rule& rule = record.rule;

    if (rule.ruleID == 0) {
        m_pending.clear();
        lock.unlock();
        emit SignalManualThermometryData({});
        return;
    }

    const auto toPixels = [this](const PicturePoint& point) {
        return QPoint(static_cast<int>(point.x * static_cast<float>(m_width)),
                      static_cast<int>(point.y * static_cast<float>(m_height)));
    };
    // A point rule at the origin is one that the device has not placed; it is left out, but it may still end the
    // download, which otherwise would never complete.
    const bool unplaced = rule.type == ThermometryRuleType::Point && IsOrigin(rule.point);
    if (!unplaced) {
        QPolygon outline;
        if (rule.type == ThermometryRuleType::Point) {
            outline << toPixels(rule.point);
        } else if (rule.type == ThermometryRuleType::Region || rule.type == ThermometryRuleType::Line) {
            for (const PicturePoint& point : PointsOf(rule.region))
                if (!IsOrigin(point))
                    outline << toPixels(point);
        }
        if (!outline.isEmpty())
            m_outlines.insert(rule.ruleID, {record, outline});
        m_received.push_back(record);
    }

    if (record.position != Ortelink::LastThermometryRecord)
        return;
    const Outlines outlines = std::exchange(m_outlines, {});
    m_pending = std::exchange(m_received, {});
    const std::vector<Record> pending = m_pending;
    lock.unlock();
    emit SignalManualThermometryRect(outlines);
    emit SignalManualThermometryData(pending);
}

bool CLiveManualThermometryData::AddRuleFromShape(int x1, int y1, int x2, int y2, ShapeType shape,
                                                  const zelvokorr::ICamera* camera)
{
    float width = 0;
    float height = 0;
    {
        const std::scoped_lock lock(m_lock);
        width = static_cast<float>(m_width);
        height = static_cast<float>(m_height);
    }
    if (!camera || width == 0 || height == 0)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    const PicturePoint first{static_cast<float>(x1) / width, static_cast<float>(y1) / height};
    const PicturePoint second{static_cast<float>(x2) / width, static_cast<float>(y2) / height};
    std::vector<PicturePoint> points;
    if (shape == ShapeType::Point)
        points = {first};
    else if (shape == ShapeType::Rectangle)
        points = {first, {second.x, first.y}, second, {first.x, second.y}};
    return AddRule(points, camera);
}

bool CLiveManualThermometryData::AddRule(const std::vector<PicturePoint>& points, const zelvokorr::ICamera* camera)
{
    {
        const std::scoped_lock lock(m_lock);
        if (m_download == Ortelink::NoHandle)
            return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    }
    // The record has room for ten points; a longer outline is refused rather than cut into another shape.
    if (!camera || points.empty() || points.size() > MaxRegionPoints)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);

    Record record{.channel = static_cast<std::uint32_t>(camera->GetChannelNo())};
    Rule& rule = record.rule;
    rule.added = 1;
    if (points.size() == 1) {
        rule.type = ThermometryRuleType::Point;
        rule.point = points.front();
    } else {
        // Two points make a line, which the device measures like a region.
        rule.type = points.size() == 2 ? ThermometryRuleType::Line : ThermometryRuleType::Region;
        rule.region.pointCount = static_cast<std::uint32_t>(points.size());
        std::ranges::copy(points, rule.region.points.begin());
    }
    return SendRule(*camera, record);
}

bool CLiveManualThermometryData::SendRule(const zelvokorr::ICamera& camera, const Record& record)
{
    const auto channel = static_cast<std::uint32_t>(camera.GetChannelNo());
    if (!Ortelink::NET_DVR_SetSTDConfig(camera.GetLoginID(), Command::SetThermometryRule, Ortelink::BytesOf(channel),
                                        Ortelink::BytesOf(record)))
        return Failed();
    return true;
}

bool CLiveManualThermometryData::SendPendingRules(const zelvokorr::ICamera* camera)
{
    if (!camera)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    std::vector<Record> pending;
    {
        const std::scoped_lock lock(m_lock);
        pending = m_pending;
    }
    for (Record record : pending) {
        record.size = sizeof(Record);
        record.rule.added = 0;
        if (!SendRule(*camera, record))
            return false;
    }
    return ClearPendingRules();
}

bool CLiveManualThermometryData::ClearPendingRules()
{
    const std::scoped_lock lock(m_lock);
    m_pending.clear();
    return true;
}

bool CLiveManualThermometryData::DeleteRule(const zelvokorr::ICamera* camera, int ruleID)
{
    // The device numbers rules in a byte; any other number would name some other rule.
    if (!camera || ruleID < 1 || ruleID > MaxRuleID)
        return Fundal::Error::Fail(Fundal::Error::InvalidParameter);
    const ThermometryCond condition{.channel = static_cast<std::uint32_t>(camera->GetChannelNo()),
                                    .ruleID = static_cast<std::uint8_t>(ruleID)};
    if (!Ortelink::NET_DVR_STDControl(camera->GetLoginID(), Command::DeleteThermometryRule,
                                      Ortelink::BytesOf(condition)))
        return Failed();
    LOG_DEBUG("Deleted manual thermometry rule %d.", ruleID);
    emit SignalManualThermometryCancelID(ruleID);
    return true;
}

CLiveManualThermometryData::RuleTemperature CLiveManualThermometryData::QueryRuleTemperature(const Rule& query) const
{
    const std::scoped_lock lock(m_lock);
    RuleTemperature result;
    if (m_bNoData) {
        result.noData = true;
        return result;
    }
    const auto matches = [&query](const Record& record) {
        const Rule& rule = record.rule;
        switch (query.type) {
        case ThermometryRuleType::Point:
            return PointsEqual(rule.point.x, rule.point.y, query.point.x, query.point.y);
        case ThermometryRuleType::Region:
            return PointListsEqual(rule.region, query.region);
        default:
            return false;
        }
    };
    const auto found = std::ranges::find_if(m_pending, matches);
    if (found == m_pending.end())
        return result;

    const Rule& rule = found->rule;
    const auto& temperatures = rule.regionTemperatures;
    result.ruleNo = found->ruleNo;
    result.ruleType = static_cast<int>(rule.type);
    switch (rule.type) {
    case ThermometryRuleType::Point:
        result.point = Rounded(rule.pointTemperature);
        break;
    case ThermometryRuleType::Region:
        std::ranges::transform(temperatures, result.region.begin(), Rounded);
        break;
    default:
        std::transform(temperatures.begin(), temperatures.begin() + 3, result.region.begin(), Rounded);
        break;
    }
    return result;
}

bool CLiveManualThermometryData::PointsEqual(float x1, float y1, float x2, float y2)
{
    return IsZero(x1 - x2) && IsZero(y1 - y2);
}

bool CLiveManualThermometryData::PointListsEqual(const PictureRegion& first, const PictureRegion& second)
{
    if (first.pointCount != second.pointCount)
        return false;
    const auto firstPoints = PointsOf(first);
    return std::ranges::equal(firstPoints, PointsOf(second), [](const PicturePoint& a, const PicturePoint& b) {
        return PointsEqual(a.x, a.y, b.x, b.y);
    });
}

#include "moc_LiveManualThermometryData.cpp"
