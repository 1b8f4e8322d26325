#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class GlobalViewManager;
class IPageLoadTracker;
class LanguageModel;

// The texts of the deals confirmation screen, worked out once from the confirmation summary
// when it is set: the heading and message with the purchase's local date and time, the totals,
// the refused lines in their two boxes ("SOLD OUT" exactly, and any other status), the page
// name and the page-load data; and the continue link back to the deals on the bought deal's
// tab.
class DealsConfirmationRule : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant summary READ summary WRITE setSummary NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool showsTotals READ showsTotals NOTIFY changed)
    Q_PROPERTY(QString totalProducts READ totalProducts NOTIFY changed)
    Q_PROPERTY(QString totalUnits READ totalUnits NOTIFY changed)
    Q_PROPERTY(QString totalPrice READ totalPrice NOTIFY changed)
    Q_PROPERTY(QStringList soldOutLines READ soldOutLines NOTIFY changed)
    Q_PROPERTY(QStringList quantityLines READ quantityLines NOTIFY changed)
    Q_PROPERTY(QString pageName READ pageName NOTIFY changed)
    Q_PROPERTY(QVariantMap viewData READ viewData NOTIFY changed)
public:
    static inline const QString SECTION = QStringLiteral("Deal Central");
    static inline const QString SOLD_OUT = QStringLiteral("SOLD OUT");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    QVariant summary() const { return m_summary; }
    void setSummary(const QVariant& summary);
    QString heading() const { return m_heading; }
    QString message() const { return m_message; }
    bool showsTotals() const { return m_showsTotals; }
    QString totalProducts() const { return m_totalProducts; }
    QString totalUnits() const { return m_totalUnits; }
    QString totalPrice() const { return m_totalPrice; }
    QStringList soldOutLines() const { return m_soldOutLines; }
    QStringList quantityLines() const { return m_quantityLines; }
    QString pageName() const { return m_pageName; }
    QVariantMap viewData() const { return m_viewData; }

    Q_INVOKABLE QString text(const QString& key) const;
    // The continue link: a new deals screen on the bought deal's tab, and its click.
    Q_INVOKABLE void continueShopping();

Q_SIGNALS:
    void changed();

private:
    void buildDateTexts(QString* date, QString* time) const;
    void buildLines(const QVariantMap& summary);

    LanguageModel* m_language = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;
    QVariant m_summary;
    QString m_heading;
    QString m_message;
    bool m_showsTotals = false;
    QString m_totalProducts;
    QString m_totalUnits;
    QString m_totalPrice;
    QStringList m_soldOutLines;
    QStringList m_quantityLines;
    QString m_pageName = SECTION + QStringLiteral(":Confirmation");
    QVariantMap m_viewData;
};
