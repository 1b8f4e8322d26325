#pragma once

#include "platform/device/KeyStoreChoice.h"

#include <QMap>
#include <QString>

// The session's secret service as the key store sees it: entries per service name, and the
// ways the real one fails. A read that times out, a refused call and a machine with no secret
// service at all each answer as the real store maps them; nothing is kept while it fails.
class FakeSecretService {
public:
    enum class Mode { Answers, TimesOut, Refuses, Missing };

    // Opens the service under a name, as DesktopDeviceFeatures asks for it.
    KeyStoreChoice::SecretServiceFactory factory();

    Mode mode = Mode::Answers;
    // Service name -> entry name ("group/key", or the key in the app's own group) -> value.
    QMap<QString, QMap<QString, QString>> entries;
    // The calls made, as "find" or "set" with the service name.
    QStringList calls;
};
