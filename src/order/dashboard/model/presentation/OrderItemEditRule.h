#pragma once

#include "order/model/model/vo/OrderItemVO.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// The line edit pop-over's state and rules: the quantity entry with its restore on keypad
// close, the save rule (texts compared, not numbers), the personal-use value and the picked
// customer, and the data a save reports. The personal-use value is kept here and reaches the
// line only with a save, so a cancelled choice is never sent later.
class OrderItemEditRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool built READ built NOTIFY changed)
    Q_PROPERTY(QString quantityText READ quantityText WRITE setQuantityText NOTIFY changed)
    Q_PROPERTY(QString customerText READ customerText NOTIFY changed)
    Q_PROPERTY(bool customerEnabled READ customerEnabled NOTIFY changed)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)
    Q_PROPERTY(bool personalUseShown READ personalUseShown NOTIFY changed)
    Q_PROPERTY(bool personalUseEnabled READ personalUseEnabled NOTIFY changed)
    Q_PROPERTY(QString personalUseValue READ personalUseValue NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
public:
    // What the opening screen gives before the pop-over opens.
    struct Setup {
        OrderItemVO line;
        bool showBrochurePrice = false;
        // enableAgrmntIndOnSubmit of the market.
        bool showPersonalUse = false;
        // showCustNameForMyOrder of the market: the customer field is shown but inert.
        bool customerLocked = false;
        // {txtSave, txtCancel, txtPage, txtQty, title, itemPrefix, personalUseLabel}.
        QVariantMap texts;
    };

    using QObject::QObject;

    void setUp(const Setup& setup);
    // The content, once the opening slide has finished.
    Q_INVOKABLE void build();
    Q_INVOKABLE void setQuantityText(const QString& text);
    // However the keypad closed: an empty or non-positive quantity shows the opening one; true
    // when it did.
    Q_INVOKABLE bool keypadClosed();
    Q_INVOKABLE void showOpeningQuantity();
    // value: "Y" or "N", the box's new value.
    Q_INVOKABLE void setPersonalUse(const QString& value);
    Q_INVOKABLE void tapCustomer();
    // customer: a CustomerDetailsVO as a map or gadget; its displayName fills the field.
    void pickCustomer(const QVariant& customer);
    Q_INVOKABLE void enableSaveButton();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

    bool built() const { return m_built; }
    QString quantityText() const { return m_quantityText; }
    QString customerText() const { return m_customerText; }
    bool customerEnabled() const { return !m_setup.customerLocked; }
    bool saveEnabled() const { return m_saveEnabled; }
    bool personalUseShown() const { return m_setup.showPersonalUse; }
    bool personalUseEnabled() const { return m_setup.line.greyedOut != u"Y"; }
    QString personalUseValue() const { return m_personalUse; }
    bool hasPickedCustomer() const { return !m_customerId.isEmpty(); }
    QVariantMap texts() const;
    const OrderItemVO& line() const { return m_setup.line; }

Q_SIGNALS:
    void changed();
    // {ordDetlId, qty, [custId], [prsnlInd]}.
    void updateSavedOrderItem(const QVariantMap& data);
    // {VO: the line}.
    void showAllCustomerList(const QVariantMap& data);
    void closeRequested();

private:
    int quantityValue() const;

    Setup m_setup;
    bool m_built = false;
    bool m_saveEnabled = false;
    bool m_closing = false;
    QString m_openingQuantity;
    QString m_openingCustomer;
    QString m_quantityText;
    QString m_customerText;
    QString m_personalUse = QStringLiteral("N");
    QString m_customerId;
};
