#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

class QQmlEngine;
class QJSEngine;

// What the drop-down field and the rows of its menu read from an item: its label, its picture
// and, in date mode, the parts of its date; and how menu rows are laid out on this device.
// Items are records (maps) or plain texts; nothing here fails on a missing field or a bad date.
class DropDownRowRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static DropDownRowRule* create(QQmlEngine*, QJSEngine*);

    // The value of labelField in a record; a text item (or a record without a label field
    // name) gives the item itself when it is a text, else "".
    Q_INVOKABLE static QString itemLabel(const QVariant& item, const QString& labelField);
    // The label as a row or the field shows it: its digits in the market's numbering system.
    Q_INVOKABLE static QString shownLabel(const QVariant& item, const QString& labelField);
    Q_INVOKABLE static bool hasField(const QVariant& item, const QString& field);
    // The picture held in imageField as a source a screen may load (a packaged picture, a web
    // or a stored one); "" when the item has none or names another kind of address.
    Q_INVOKABLE static QString itemImage(const QVariant& item, const QString& imageField);

    // A service date-time text as {month: "July", day: "4", year: "2015"}; empty when unreadable.
    Q_INVOKABLE static QVariantMap dateParts(const QString& dateTime);
    // "July 4, 2015"; an unreadable text is shown as it is.
    Q_INVOKABLE static QString dateLabel(const QString& dateTime);

    // Device pixels, never scaled again.
    Q_INVOKABLE static int minimumRowHeight(int densityClass);
    Q_INVOKABLE static int minimumRowHeight();
    // Rows run right to left only in a right-to-left market, and only while drop-downs are
    // allowed to follow it (the market and language screen turns that off while it is built).
    Q_INVOKABLE static bool rowsRightToLeft();

private:
    DropDownRowRule() = default;
};
