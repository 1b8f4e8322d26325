#pragma once

#include "configuration/model/AppConfigModel.h"
#include "core/records/Records.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// What each settingsChanged of the model brought: the names of the fields that differ from the
// record before it, one entry per announcement. A write that announces nothing leaves no entry.
class SettingsWatch {
public:
    explicit SettingsWatch(AppConfigModel& config)
        : m_config(config)
        , m_last(snapshot())
    {
        m_connection = QObject::connect(&config, &AppConfigModel::settingsChanged, [this] {
            const QVariantMap now = snapshot();
            QStringList changed;
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                if (m_last.value(it.key()) != it.value())
                    changed.append(it.key());
            }
            m_changes.append(changed);
            m_last = now;
        });
    }
    ~SettingsWatch() { QObject::disconnect(m_connection); }
    SettingsWatch(const SettingsWatch&) = delete;
    SettingsWatch& operator=(const SettingsWatch&) = delete;

    const QList<QStringList>& changes() const { return m_changes; }
    // The announcements that changed any of these fields, each with the fields it changed.
    QList<QStringList> changesOf(const QStringList& fields) const
    {
        QList<QStringList> found;
        for (const QStringList& changed : m_changes) {
            QStringList named;
            for (const QString& field : changed) {
                if (fields.contains(field))
                    named.append(field);
            }
            if (!named.isEmpty())
                found.append(named);
        }
        return found;
    }

private:
    QVariantMap snapshot() const
    {
        return m_config.settings() ? Records::toMap(*m_config.settings()) : QVariantMap();
    }

    AppConfigModel& m_config;
    QVariantMap m_last;
    QList<QStringList> m_changes;
    QMetaObject::Connection m_connection;
};
