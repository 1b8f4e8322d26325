/*
 * Holds the table of app texts behind LanguageResourceVO. The packaged defaults file is read once,
 * on first use, into one shared Defaults object, and the table's constructor and static queries
 * answer from it. A new table starts as a copy of those defaults with the setting placeholders
 * filled. After that setText() replaces single texts, and toStored() turns the table into the
 * nested map that is stored.
 */
#include "LanguageResourceVO.h"

#include "core/config/Settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {
const QString DEFAULTS_FILE =
    QStringLiteral(":/qt/qml/Bexa/Configuration/model/vo/LanguageResourceDefaults.json");

// One pass over the file fills all three members together. The list keeps the file's order, which
// the hash doesn't, while the hash answers lookups by key.
struct Defaults {
    QStringList keys;
    QHash<QString, QString> texts;
    // The keys whose default names a setting.
    QStringList fromSettings;
};

const QRegularExpression& settingPattern()
{
    // Group 1 is the bare setting key, so %{siteUrl} captures siteUrl. A key may hold letters,
    // digits and underscores; with a dot or a dash in the braces there is no match and the text
    // stays as written.
    static const QRegularExpression pattern(QStringLiteral("%\\{(\\w+)\\}"));
    return pattern;
}

// The defaults file is packaged with the library; a missing or malformed one is a build fault,
// so it stops the app at once rather than showing a table of empty texts.
Defaults readDefaults()
{
    QFile file(DEFAULTS_FILE);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Text defaults %s cannot be opened", qPrintable(DEFAULTS_FILE));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        qFatal("Text defaults %s are malformed: %s", qPrintable(DEFAULTS_FILE),
               qPrintable(error.errorString()));
    Defaults defaults;
    // An entry is a pair of key and text, such as ["title", "Welcome"].
    for (const QJsonValue& entry : document.array()) {
        const QString key = entry[0].toString();
        const QString text = entry[1].toString();
        defaults.keys.append(key);
        defaults.texts.insert(key, text);
        if (text.contains(settingPattern()))
            defaults.fromSettings.append(key);
    }
    return defaults;
}

const Defaults& defaults()
{
    // A function-local static is built on the first call and lives until the app ends, so the
    // references handed out by namedKeys() stay valid.
    static const Defaults instance = readDefaults();
    return instance;
}

QString withSettings(const QString& text)
{
    QString filled;
    qsizetype from = 0;
    // For "a %{x} b" the match covers 2 to 6: "a " is copied, the setting x is added, from becomes
    // 6 and the tail " b" follows the loop. Filled values are not scanned again, so a placeholder
    // inside a setting's value stays literal.
    QRegularExpressionMatchIterator matches = settingPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        filled += text.mid(from, match.capturedStart() - from);
        filled += Settings::string(match.captured(1));
        from = match.capturedEnd();
    }
    return filled + text.mid(from);
}
} // namespace

LanguageResourceVO::LanguageResourceVO()
    : m_texts(defaults().texts)
{
    // Writing to m_texts detaches it from the shared defaults, which keep their placeholders for
    // the next table. The settings are read now, so a table made earlier doesn't follow a later
    // change of a setting.
    for (const QString& key : defaults().fromSettings)
        m_texts[key] = withSettings(m_texts.value(key));
}

const QStringList& LanguageResourceVO::namedKeys()
{
    return defaults().keys;
}

bool LanguageResourceVO::isNamedKey(const QString& key)
{
    return defaults().texts.contains(key);
}

QString LanguageResourceVO::defaultText(const QString& key)
{
    // A key that is not named gives a null text. The placeholders are filled anew on each call,
    // unlike the texts of an existing table.
    const QString text = defaults().texts.value(key);
    return defaults().fromSettings.contains(key) ? withSettings(text) : text;
}

bool LanguageResourceVO::setText(const QString& key, const QString& text)
{
    // The index operator below would insert an unknown key, so this test keeps the keys of m_texts
    // equal to the named keys.
    if (!isNamedKey(key))
        return false;
    m_texts[key] = text;
    return true;
}

QVariantMap LanguageResourceVO::toStored() const
{
    QVariantMap stored;
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        stored.insert(it.key(), it.value());
    // The other keys go into a map of their own, so one that equals a named key can't overwrite
    // that key's text. The member is present even when there are no other keys.
    QVariantMap others;
    for (auto it = langResourceNonMapObjects.cbegin(); it != langResourceNonMapObjects.cend(); ++it)
        others.insert(it.key(), it.value());
    stored.insert(NON_MAP_OBJECTS, others);
    return stored;
}
