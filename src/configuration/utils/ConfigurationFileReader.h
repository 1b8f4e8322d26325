#pragma once

#include "configuration/model/vo/AppConfigVO.h"

#include <QString>

class QDomDocument;

// The shipped settings file "assets/xml/configuration.xml": root `config` with a child
// `settings` whose child elements hold the values (an element that is missing reads as "")
// and an empty `services`, which is not read.
class ConfigurationFileReader {
public:
    // The keys of the file that are kept app-wide rather than in the settings record.
    struct Keys {
        QString deviceKey;     // qvs_device_key: devKey of the services of group "BWS"
        QString deviceKeyDrux; // config_device_key: devKey of every other service group
        QString secretKey;     // brazil_zant_secret_key
    };

    // Overwrites the file's fields of settings, leaving every other field as it is.
    static Keys apply(const QDomDocument& file, AppConfigVO& settings);
};
