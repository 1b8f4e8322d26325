/*
 * Takes the place of the push controller in tests: handleNotificationByEmail appends each payload
 * to a list the test can read, and the other methods do nothing or return false or an empty
 * string.
 */
#pragma once

#include "core/context/Bean.h"
#include "push/model/IPushController.h"

#include <QList>
#include <QVariantMap>

// The push controller as the in-box reaches it: records the payloads it is handed.
class RecordingPush : public Bean, public IPushController {
public:
    void init() override {}
    void checkAppRegistration() override {}
    bool notificationPaused() const override { return false; }
    void resumePushFlow() override {}
    bool bexaGlimraPaused() const override { return false; }
    void setBexaGlimraPaused(bool) override {}
    void resumeBexaGlimraFlow() override {}
    QString glimraAppMrkt() const override { return {}; }
    QString glimraAppLang() const override { return {}; }
    void handleNotificationByEmail(const QVariantMap& payload) override { routed.append(payload); }

    // In the order of the calls; stays empty when nothing was routed.
    QList<QVariantMap> routed;
};
