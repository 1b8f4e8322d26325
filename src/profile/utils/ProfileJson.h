#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <stdexcept>

// Reading the profile answer's values with their form checked: a value of the wrong form ends
// the parse with a std::runtime_error that names it.
class ProfileJson {
public:
    static std::runtime_error wrongForm(const QString& key);
    static QJsonObject objectOf(const QJsonValue& value, const QString& key);
    // The list under key; an empty list when the key is absent.
    static QJsonArray listOf(const QJsonObject& object, const QString& key);
    // The value's text form into field, only when the key is present.
    static void textIfPresent(const QJsonObject& object, const QString& key, QString* field);
    // A gateway date-time text read as local time; invalid when absent or empty.
    static QDateTime dateOf(const QJsonObject& object, const QString& key);
};
