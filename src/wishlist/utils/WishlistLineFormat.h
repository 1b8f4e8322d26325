#pragma once

#include "core/utils/Money.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

class QQmlEngine;
class QJSEngine;

// What the bag's rows and pop-overs show that QML cannot work out itself: amounts in the
// market's currency format, and the address of a line's large picture.
class WishlistLineFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static WishlistLineFormat* create(QQmlEngine*, QJSEngine*) { return new WishlistLineFormat; }

    // Unit price times quantity, exactly, in the market's currency format.
    Q_INVOKABLE static QString lineTotal(const Money& price, int quantity);
    Q_INVOKABLE static QString currency(double amount);
    // A bag line's page as its rows and pop-overs show it: the prefix, a blank and the printed
    // page of the stored pageNumber; "" for a line of no page (none given, or below 0).
    Q_INVOKABLE static QString pageLabel(const QString& prefix, const QVariant& storedPage);
    // The address an image shows a stored picture from: an "app-storage:" address or an
    // absolute path becomes a "file:" address; anything else is handed on as it is.
    Q_INVOKABLE static QString pictureSource(const QString& path);
    // The "file:" address of a stored large picture (an absolute path or an "app-storage:"
    // address). The path comes from a database row, so
    // only a file that resolves (links followed) inside app storage's "images/" folder is
    // opened; anything else gives "" and is logged.
    Q_INVOKABLE static QString largePictureUrl(const QString& path);
    // A product picture's address from the market's template: the first "<PRODUCT_FSC>" takes
    // the line's number and the first "<WIDTH>" the width. The template is a setting, so only
    // an https address with a host, holding both placeholders, is used, or a packaged path (as
    // the demonstration's settings name it) as the packaged file's URL; otherwise "" (and a
    // line number of -1 means the line has no picture of its own).
    Q_INVOKABLE static QString productImageUrl(const QString& urlTemplate, int fSC, int width);
};
