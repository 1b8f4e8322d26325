/*
 * Gives C++ and QML the same fixed keys: C++ reads the static strings directly, while QML reads
 * constant properties whose getters return those strings.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The target keys a feature gives the customer picker; a selection raises the customer view
// event that belongs to the key. QML reads them as StringConstants.BROCHURE_VIEW_LABEL.
class StringConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString SEARCH_VIEW_LABEL READ search_view_label CONSTANT)
    Q_PROPERTY(QString BROCHURE_VIEW_LABEL READ brochure_view_label CONSTANT)
    Q_PROPERTY(QString WISHLIST_VIEW_LABEL READ wishlist_view_label CONSTANT)
    Q_PROPERTY(QString QUICK_ADD_LABEL READ quick_add_label CONSTANT)
    Q_PROPERTY(QString ORDER_DETAIL_VIEW_LABEL READ order_detail_view_label CONSTANT)
public:
    // The properties can bear the same names as these members because Q_PROPERTY is read by moc
    // and declares no C++ member.
    static inline const QString SEARCH_VIEW_LABEL = QStringLiteral("search_view_label");
    static inline const QString BROCHURE_VIEW_LABEL = QStringLiteral("brochure_view_label");
    static inline const QString WISHLIST_VIEW_LABEL = QStringLiteral("wishlist_view_label");
    static inline const QString QUICK_ADD_LABEL = QStringLiteral("quick_add_label");
    static inline const QString ORDER_DETAIL_VIEW_LABEL = QStringLiteral("order_detail_view_label");

    using QObject::QObject;
    // Each call makes a new object without a parent; the strings are static, so every instance
    // gives equal values.
    static StringConstants* create(QQmlEngine*, QJSEngine*) { return new StringConstants; }

    // The getters back CONSTANT properties, which have no change signal, so their results must
    // stay the same while QML bindings use them.
    QString search_view_label() const { return SEARCH_VIEW_LABEL; }
    QString brochure_view_label() const { return BROCHURE_VIEW_LABEL; }
    QString wishlist_view_label() const { return WISHLIST_VIEW_LABEL; }
    QString quick_add_label() const { return QUICK_ADD_LABEL; }
    QString order_detail_view_label() const { return ORDER_DETAIL_VIEW_LABEL; }
};
