#pragma once

#include "core/utils/Money.h"
#include "search/model/vo/SubstituteItemVO.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantMap>

// The choice made on the product options screen for one out-of-stock line: which options it
// offers, which is ticked, the substitute's quantity and total, and whether the choice may be
// sent. The quantity field stays disabled until the substitute is chosen, so nothing can be
// sent without a choice.
class SubstituteChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY changed)
    // The line's fields by name, for the screen's texts.
    Q_PROPERTY(QVariantMap fields READ fields NOTIFY changed)
    Q_PROPERTY(bool substituteShown READ substituteShown NOTIFY changed)
    Q_PROPERTY(bool keepShown READ keepShown NOTIFY changed)
    Q_PROPERTY(QString selectionMethod READ selectionMethod NOTIFY changed)
    Q_PROPERTY(bool quantityEnabled READ quantityEnabled NOTIFY changed)
    Q_PROPERTY(QString quantityText READ quantityText NOTIFY changed)
    Q_PROPERTY(int maxQnty READ maxQnty NOTIFY changed)
    Q_PROPERTY(bool updateEnabled READ updateEnabled NOTIFY changed)
    Q_PROPERTY(QString unitPriceText READ unitPriceText NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString substitutePriceText READ substitutePriceText NOTIFY changed)
    Q_PROPERTY(QString substituteTotalText READ substituteTotalText NOTIFY changed)
public:
    using QObject::QObject;

    QVariant item() const { return QVariant::fromValue(m_item); }
    // The line shown; a kept line that may be kept opens with keep chosen.
    void setItem(const QVariant& value);
    const SubstituteItemVO& line() const { return m_item; }
    QVariantMap fields() const;

    bool substituteShown() const { return !m_item.substituteLineNr.isEmpty(); }
    bool keepShown() const { return m_item.retainShortedProduct; }
    QString selectionMethod() const { return m_method; }
    bool quantityEnabled() const { return m_quantityEnabled; }
    QString quantityText() const { return m_quantity; }
    int maxQnty() const { return m_item.qty; }
    bool updateEnabled() const { return m_updateEnabled; }
    QString unitPriceText() const;
    QString totalText() const;
    QString substitutePriceText() const;
    QString substituteTotalText() const;

    // "replaceProduct", "keepProduct" or "deleteProduct"; the quantity goes back to "0".
    Q_INVOKABLE void choose(const QString& method);
    // The quantity field's text changed; ignored while the field is disabled.
    Q_INVOKABLE void setQuantity(const QString& text);
    // {selectionMethod, item, and substituteItemQty for a substitute of a typed quantity}.
    Q_INVOKABLE QVariantMap choice() const;

Q_SIGNALS:
    void changed();
    // The quantity went back to "0": the field shows it.
    void quantityReset();

private:
    void applyQuantity(const QString& text);

    SubstituteItemVO m_item;
    QString m_method;
    QString m_quantity = QStringLiteral("0");
    bool m_quantityEnabled = false;
    bool m_updateEnabled = false;
    Money m_substituteTotal;
};
