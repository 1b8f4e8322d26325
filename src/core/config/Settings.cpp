#include "Settings.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {
std::optional<QVariantMap> loaded;
QVariantMap overrides;

QVariantMap readJsonFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning().noquote() << "Settings: ignoring unreadable" << path << error.errorString();
        return {};
    }
    return doc.object().toVariantMap();
}
} // namespace

const QVariantMap& Settings::values()
{
    if (!loaded) {
        QVariantMap merged = readJsonFile(QStringLiteral(":/assets/settings.json"));
        const QString extra = qEnvironmentVariable("BEXA_SETTINGS_FILE");
        if (!extra.isEmpty())
            merged.insert(readJsonFile(extra));
        loaded = merged;
    }
    return *loaded;
}

QVariant Settings::value(const QString& key, const QVariant& fallback)
{
    if (overrides.contains(key))
        return overrides.value(key);
    return values().value(key, fallback);
}

QString Settings::string(const QString& key, const QString& fallback)
{
    return value(key, fallback).toString();
}

int Settings::integer(const QString& key, int fallback)
{
    bool ok = false;
    const int result = value(key, fallback).toInt(&ok);
    return ok ? result : fallback;
}

void Settings::setOverride(const QString& key, const QVariant& value)
{
    overrides.insert(key, value);
}

void Settings::clearOverrides()
{
    overrides.clear();
}

void Settings::reload()
{
    loaded.reset();
}
