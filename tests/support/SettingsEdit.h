#pragma once

#include "configuration/model/AppConfigModel.h"

// A test's change of several market settings at once: fields are written on a copy, which
// becomes the model's record (announced once) by apply(), or when the edit goes out of scope
// unapplied. Writes after apply() are not taken over.
class SettingsEdit {
public:
    explicit SettingsEdit(AppConfigModel& config)
        : m_config(config)
        , m_next(config.settings() ? *config.settings() : AppConfigVO())
    {}
    ~SettingsEdit()
    {
        if (!m_applied)
            apply();
    }
    SettingsEdit(const SettingsEdit&) = delete;
    SettingsEdit& operator=(const SettingsEdit&) = delete;

    AppConfigVO* operator->() { return &m_next; }
    AppConfigVO& operator*() { return m_next; }
    // The full ordering block of the copy; nullptr while the market sent none.
    FullRepOrderingVO* ordering() { return m_next.fullRepOrderingBlock(); }
    void apply()
    {
        m_applied = true;
        m_config.setSettings(m_next);
    }

private:
    AppConfigModel& m_config;
    AppConfigVO m_next;
    bool m_applied = false;
};
