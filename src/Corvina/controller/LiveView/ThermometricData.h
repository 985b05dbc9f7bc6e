#pragma once

#include "Medora/Thermometry.h"

#include <QMap>
#include <QObject>
#include <QPolygon>

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

/// The measurements that a thermal camera sends along with its pictures: the outlines of its rules and their
/// temperatures. The data arrive on the player's thread; the signal reaches its receivers queued.
class CThermometricData : public QObject {
    Q_OBJECT

public:
    using Block = Medora::ThermometricBlock;
    static constexpr int RuleCount = static_cast<int>(std::tuple_size_v<decltype(Block::rules)>);

    struct RuleTemperature {
        std::array<float, 4> region{};  ///< Highest, lowest, average and difference; three for a line.
        float point = 0;
        int unit = 0;
        bool noData = false;
        int ruleType = 0;
    };

    CThermometricData();
    ~CThermometricData() override;

    /// Keeps one block of data and signals its outlines. A shorter block counts as zero beyond its end.
    void SetData(const std::byte* data, std::size_t length);
    RuleTemperature GetRuleTemperature(int index) const;

    void SetPictureSize(int width, int height);

signals:
    void SignalRealRect(const QMap<int, QPolygon>& outlines);

private:
    QMap<int, QPolygon> Outlines() const;

    mutable std::mutex m_lock;
    std::unique_ptr<Block> m_pData;
    int m_width = 0;
    int m_height = 0;
    bool m_bNoData = false;
};
