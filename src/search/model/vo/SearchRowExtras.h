#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The fields a search row takes beyond its declared ones, one map to whoever reads them whole.
// The name the row shows ("productName"), which nearly every row has, is held apart from the
// map: a map of its own costs each of thousands of rows two allocations.
class SearchRowExtras {
public:
    static inline const QString NAME = QStringLiteral("productName");

    void insert(const QString& key, const QVariant& value)
    {
        if (!isName(key)) {
            m_others.insert(key, value);
            return;
        }
        m_named = true;
        m_name = value;
    }
    // An invalid variant when the field is not there, as a map's value().
    QVariant value(const QString& key) const
    {
        if (!isName(key))
            return m_others.value(key);
        return m_named ? m_name : QVariant();
    }
    QVariantMap toMap() const
    {
        QVariantMap map = m_others;
        if (m_named)
            map.insert(NAME, m_name);
        return map;
    }
    static SearchRowExtras fromMap(const QVariantMap& map)
    {
        SearchRowExtras extras;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            extras.insert(it.key(), it.value());
        return extras;
    }

private:
    static bool isName(const QString& key) { return key == NAME; }

    bool m_named = false;
    QVariant m_name;
    QVariantMap m_others;
};
