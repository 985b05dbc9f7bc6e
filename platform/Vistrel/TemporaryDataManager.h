#pragma once

#include "Vistrel/Singleton.h"

#include <QVariant>

namespace Vistrel {

/// Values that dialogs remember while the client runs. They are never written anywhere.
class CTemporaryDataManager : public CUiSingleton<CTemporaryDataManager> {
public:
    QVariant GetValue(const QString& key, const QVariant& fallback = {}) const { return m_values.value(key, fallback); }
    void SetValue(const QString& key, const QVariant& value) { m_values.insert(key, value); }

private:
    QVariantMap m_values;
};

}  // namespace Vistrel
