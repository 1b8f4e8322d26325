#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The table of every text the app shows: the named texts, each holding its built-in default
// until a market's translation replaces it, and the further keys that only a translation brings
// (langResourceNonMapObjects), which have no default.
//
// The named keys and their defaults come from LanguageResourceDefaults.json beside this file.
// A default may name a setting as %{settingKey} (the maker's web addresses and e-mail), which
// is filled when a table is created.
class LanguageResourceVO {
public:
    // The member of the stored form that holds the other keys.
    static inline const QString NON_MAP_OBJECTS = QStringLiteral("langResourceNonMapObjects");

    // Every named text at its default, no other keys.
    LanguageResourceVO();

    // The named keys, in the order of the defaults file. Matched exactly, case included.
    static const QStringList& namedKeys();
    static bool isNamedKey(const QString& key);
    static QString defaultText(const QString& key);

    // A named text; a null text when the key is not named or its translation was null.
    QString text(const QString& key) const { return m_texts.value(key); }
    const QHash<QString, QString>& texts() const { return m_texts; }
    // Only named keys take a text; false for any other key.
    bool setText(const QString& key, const QString& text);

    // The other keys and their texts.
    QHash<QString, QString> langResourceNonMapObjects;

    // One member per named key with its current text, and NON_MAP_OBJECTS with the other keys.
    QVariantMap toStored() const;

    bool operator==(const LanguageResourceVO&) const = default;

private:
    QHash<QString, QString> m_texts;
};
