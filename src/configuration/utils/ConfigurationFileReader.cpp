#include "ConfigurationFileReader.h"

#include "core/records/RecordType.h"
#include "core/utils/Utils.h"

#include <QDomDocument>

namespace {
struct Entry {
    const char* element;
    const char* field;
};

// In the order of the shipped file; the misspelled element names are the file's own.
constexpr Entry ENTRIES[] = {
    {"device_type", "device"},
    {"service_mode", "serviceMode"},
    {"app_type", "appType"},
    {"show_live_market", "showLiveMarket"},
    {"server_ip_address", "serverIPAdress"},
    {"service_url", "serviceURL"},
    {"service_url_version", "serviceURLVersion"},
    {"qvs_config_version", "qvsConfigVersion"},
    {"andriod_app_url", "androidAppURL"},
    {"ios_app_url", "iosAppURL"},
    {"lock_time_interval", "lockTimeInterval"},
    {"glimra_app_id", "glimraAppId"},
    {"glimra_app_schema", "glimraAppSchema"},
    {"glimra_andriod_app_url", "glimraAndroidAppURL"},
    {"glimra_ios_app_url", "glimraIosAppURL"},
};

// Trimmed: the file is edited by hand, and the indentation around a value is never part of it.
QString text(const QDomElement& settings, const char* name)
{
    return settings.firstChildElement(QString::fromLatin1(name)).text().trimmed();
}
} // namespace

ConfigurationFileReader::Keys ConfigurationFileReader::apply(const QDomDocument& file,
                                                             AppConfigVO& settings)
{
    const QDomElement values = file.documentElement().firstChildElement(QStringLiteral("settings"));
    const RecordType& type = RecordType::of<AppConfigVO>();
    for (const Entry& entry : ENTRIES)
        type.field(QString::fromLatin1(entry.field))->write(&settings, text(values, entry.element));
    settings.appIdentifier = text(values, "app_identifier") + QLatin1Char('.') + Utils::getAppId();
    return Keys{text(values, "qvs_device_key"), text(values, "config_device_key"),
                text(values, "brazil_zant_secret_key")};
}
