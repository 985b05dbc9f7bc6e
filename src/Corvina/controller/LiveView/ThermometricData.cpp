#include "Corvina/controller/LiveView/ThermometricData.h"

#include "Corvina/controller/LiveView/ThermometryValues.h"

#include <algorithm>
#include <cstring>
#include <span>

using namespace Corvina::Thermometry;

namespace {

using Rule = Medora::ThermometricRule;

constexpr float PerMille = 1000;

/// A stream may announce more points than an entry holds.
int PointCountOf(const Rule& rule)
{
    return std::clamp(rule.pointCount, 0, static_cast<int>(rule.points.size()));
}

}  // namespace

CThermometricData::CThermometricData()
    : m_pData(std::make_unique<Block>())
{
    qRegisterMetaType<QMap<int, QPolygon>>();
}

CThermometricData::~CThermometricData() = default;

void CThermometricData::SetPictureSize(int width, int height)
{
    const std::scoped_lock lock(m_lock);
    m_width = width;
    m_height = height;
}

void CThermometricData::SetData(const std::byte* data, std::size_t length)
{
    if (!data)
        return;
    QMap<int, QPolygon> outlines;
    {
        const std::scoped_lock lock(m_lock);
        *m_pData = {};
        m_bNoData = length == 0;
        if (m_bNoData)
            return;
        std::memcpy(m_pData.get(), data, std::min(length, sizeof(Block)));
        outlines = Outlines();
    }
    emit SignalRealRect(outlines);
}

QMap<int, QPolygon> CThermometricData::Outlines() const
{
    QMap<int, QPolygon> outlines;
    // A count of 0 leaves every entry to be read.
    int rulesLeft = m_pData->ruleCount;
    for (int index = 0; index < RuleCount; ++index) {
        const Rule& rule = m_pData->rules[index];
        QPolygon outline;
        for (const Rule::Point& point : std::span(rule.points).first(PointCountOf(rule))) {
            const float x = static_cast<float>(point.x) / PerMille;
            const float y = static_cast<float>(point.y) / PerMille;
            if (IsZero(x) && IsZero(y))
                continue;
            outline << QPoint(static_cast<int>(x * static_cast<float>(m_width)),
                              static_cast<int>(y * static_cast<float>(m_height)));
        }
        if (outline.isEmpty())
            continue;
        outlines.insert(index, outline);
        if (--rulesLeft == 0)
            break;
    }
    return outlines;
}

CThermometricData::RuleTemperature CThermometricData::GetRuleTemperature(int index) const
{
    const std::scoped_lock lock(m_lock);
    RuleTemperature result;
    if (m_bNoData || index < 0 || index >= RuleCount) {
        result.noData = true;
        return result;
    }
    const Rule& rule = m_pData->rules[index];
    result.unit = m_pData->unit;
    result.ruleType = static_cast<int>(rule.type);
    switch (rule.type) {
    case Medora::ThermometricRuleType::Point:
        result.noData = IsZero(rule.average);
        if (!result.noData)
            result.point = Rounded(rule.average);
        break;
    case Medora::ThermometricRuleType::Region:
        result.noData = IsZero(rule.average) && IsZero(rule.maximum) && IsZero(rule.minimum) && IsZero(rule.difference);
        if (!result.noData)
            result.region = {Rounded(rule.maximum), Rounded(rule.minimum), Rounded(rule.average),
                             Rounded(rule.difference)};
        break;
    default:
        result.noData = IsZero(rule.average) && IsZero(rule.maximum) && IsZero(rule.minimum);
        if (!result.noData)
            result.region = {Rounded(rule.maximum), Rounded(rule.minimum), Rounded(rule.average), 0};
        break;
    }
    return result;
}

#include "moc_ThermometricData.cpp"
