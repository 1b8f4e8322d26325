#pragma once

#include "Bean.h"
#include "IPushServiceModel.h"

#include <QVariantMap>

class Event;

// The push preferences service as far as the shell needs it so far: it takes the preferences of
// PushEvent::REGISTER and UN_REGISTER (all "N" unregisters the device, all "Y" registers it) and
// always answers, so a reset waiting for the unregistration goes on. The request to the push
// preferences service comes with the push feature.
class PushServiceModel : public Bean, public IPushServiceModel {
    Q_OBJECT
    Q_PROPERTY(bool isNetworkFailure MEMBER isNetworkFailure)
public:
    static inline const QString PUSH_YES = QStringLiteral("Y");
    static inline const QString PUSH_NO = QStringLiteral("N");

    using Bean::Bean;

    void subscribe(EventBus& bus) override;

    // The next registration starts from the stored preferences.
    Q_INVOKABLE void dropCachedPreferences() override { m_cachedPreferences.clear(); }
    QVariantMap cachedPreferences() const { return m_cachedPreferences; }

    void setNetworkFailure(bool failed) override { isNetworkFailure = failed; }

    bool isNetworkFailure = false;

private:
    void onPreferences(const Event& event);

    EventBus* m_bus = nullptr;
    QVariantMap m_cachedPreferences;
};
