#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// One row of the slide-out menu. The menu lists and the panel hold rows in their map form,
// whose member names are those the rows are known by everywhere ("Label", "view", "Type",
// "isNotification", "image"); optional members are left out when not set.
struct MenuEntry {
    static inline const QString LABEL = QStringLiteral("Label");
    static inline const QString VIEW = QStringLiteral("view");
    static inline const QString TYPE = QStringLiteral("Type");
    static inline const QString IS_NOTIFICATION = QStringLiteral("isNotification");
    static inline const QString IMAGE = QStringLiteral("image");

    QString Label;
    QString view;
    // Empty: no type.
    QString Type;
    bool isNotification = false;
    // The photo address of a profile row; an invalid value means no image member at all, which
    // the row shows differently from an empty address.
    QVariant image;

    QVariantMap toMap() const;
    static MenuEntry fromMap(const QVariantMap& map);

    bool operator==(const MenuEntry&) const = default;
};
