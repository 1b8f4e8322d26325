#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>

class QJSEngine;
class QQmlEngine;

// How a slide-out menu row looks, by its Type: which of the three renderers draws it, the icon
// of an icon row, the arrow of the current direction, and the count a badge row shows. A row
// reads the shared counters only when it is given its entry.
// QML: MenuRowRules.rendererKind(entry.Type), MenuRowRules.badgeText(entry)
class MenuRowRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Renderer kinds.
    static inline const QString LABEL_ROW = QStringLiteral("label");
    static inline const QString ICON_ROW = QStringLiteral("icon");
    static inline const QString PROFILE_ROW = QStringLiteral("profile");

    // The four counts a badge row can show, copied from the shared counters.
    struct Counts {
        int messages = 0;
        int offers = 0;
        int deals = 0;
        int orders = 0;
    };

    // "profile" for the profile row, "label" for no Type and the four badge kinds, "icon" for
    // any other Type.
    Q_INVOKABLE static QString rendererKind(const QString& type);
    // The image style of an icon row's Type; empty for a Type without one.
    Q_INVOKABLE static QString iconStyle(const QString& type);
    // "iconLeftArrow" while the app runs right to left, else "iconRightArrow".
    Q_INVOKABLE static QString arrowStyle();
    // What the profile row opens for a photo address: a packaged path ("assets/...", as the
    // demonstration answers name it) where the app keeps it, a local path as a file, an
    // address with a scheme as it is.
    Q_INVOKABLE static QUrl photoUrl(const QString& address);

    static Counts currentCounts();
    // The count of a badge row's Type; 0 for any other Type.
    static int countFor(const QString& type, const Counts& counts);
    // "999.." above 999, the number from 1 to 999, empty (no badge) at 0 or below.
    static QString badgeText(int count);
    // The badge text of an entry (a map of a menu row) against the counters of this moment;
    // empty when the entry carries no badge.
    Q_INVOKABLE static QString badgeText(const QVariant& entry);

    static MenuRowRules* create(QQmlEngine*, QJSEngine*);

private:
    MenuRowRules() = default;
};
