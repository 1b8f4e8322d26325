#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "ProductListRowRule.h"

#include <QStringList>

// The rules of a representative's product row, beyond the customer's: the customer the line
// is for, the order type under full ordering (a choice shared by every open representative
// row through one question-and-answer event pair), the maximum quantity, the personal-use
// choice, and the checks and the item of Add. The personal-use choice and the out-of-range
// state belong to the row like its quantity; the order-type position is taken anew from the
// list's default with each product.
class ProductListRepRowRule : public ProductListRowRule {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString maxQtyErrorText MEMBER maxQtyErrorText NOTIFY dataChanged)
    Q_PROPERTY(QString quickAddCustomer MEMBER quickAddCustomer NOTIFY dataChanged)
    Q_PROPERTY(QString prsnlIndLabel MEMBER prsnlIndLabel NOTIFY dataChanged)
    Q_PROPERTY(bool isEnablePrsnlIndicator MEMBER isEnablePrsnlIndicator NOTIFY dataChanged)
    Q_PROPERTY(bool isDemoBrochure MEMBER isDemoBrochure NOTIFY dataChanged)
    Q_PROPERTY(bool showCustomerList MEMBER showCustomerList NOTIFY dataChanged)
    Q_PROPERTY(QVariant repDummyCustVO MEMBER repDummyCustVO NOTIFY dataChanged)
    Q_PROPERTY(bool fullOrdering READ fullOrdering NOTIFY dataChanged)
    Q_PROPERTY(QString pickerText READ pickerText NOTIFY dataChanged)
    Q_PROPERTY(QStringList orderTypeLabels READ orderTypeLabels NOTIFY dataChanged)
    // The order types as records, for the drop-down.
    Q_PROPERTY(QVariantList orderTypeItems READ orderTypeItems NOTIFY dataChanged)
    Q_PROPERTY(int orderTypeIndex READ orderTypeIndex NOTIFY orderTypeChanged)
    Q_PROPERTY(int previousIndex READ previousIndex NOTIFY orderTypeChanged)
    Q_PROPERTY(int maxQuantity READ maxQuantity NOTIFY dataChanged)
    Q_PROPERTY(QString maxQtyError READ maxQtyError NOTIFY dataChanged)
    Q_PROPERTY(bool outOfRange READ outOfRange NOTIFY stateChanged)
    Q_PROPERTY(bool showErrorLine READ showErrorLine NOTIFY stateChanged)
    Q_PROPERTY(QString checkboxTicked READ checkboxTicked NOTIFY stateChanged)
    Q_PROPERTY(QString greyedOut READ greyedOut NOTIFY stateChanged)
public:
    using ProductListRowRule::ProductListRowRule;

    // Full ordering: the market's setting, as the app holds it.
    bool fullOrdering() const;
    QString pickerText() const;
    QStringList orderTypeLabels() const;
    QVariantList orderTypeItems() const;
    const QList<OrderTypeVO>& orderTypes() const { return m_orderTypes; }
    int orderTypeIndex() const { return m_orderTypeIndex; }
    int previousIndex() const { return m_previousIndex; }
    // -1 when the product sets no maximum or full ordering is off.
    int maxQuantity() const;
    QString maxQtyError() const;
    bool outOfRange() const { return m_outOfRange; }
    // The field's error line shows while the value is above the maximum.
    bool showErrorLine() const;
    QString checkboxTicked() const { return m_checkboxTicked; }
    QString greyedOut() const { return m_greyedOut; }

    // A pick in the drop-down: asks the panel, and every representative row, with
    // CHECK_ORDER_TYPE.
    Q_INVOKABLE void pickOrderType(int index);
    // SET_ORDER_TYPE: an index outside the row's own entries is ignored.
    Q_INVOKABLE void setOrderTypeSelection(int index);
    // After a customer pick: the quantity and the field's prompt back to "1".
    Q_INVOKABLE void resetProdQtyOnCustUpdate();
    // CHECK_ITEM_CLICK of the personal-use box.
    Q_INVOKABLE void checkItemClicked(bool selected);
    // A tap on the customer picker.
    Q_INVOKABLE void showCustomerPicker();

    Q_INVOKABLE void onAddClicked() override;
    double collapsedHeight(double texts) const override;
    double expandedHeight(double texts, double field, double add, double picker,
                          double check) const override;

    QString maxQtyErrorText = QStringLiteral("[Maximum Qty]");
    QString quickAddCustomer = QStringLiteral("[Customer Name]");
    QString prsnlIndLabel = QStringLiteral("[This product will be for personal use.]");
    bool isEnablePrsnlIndicator = false;
    bool isDemoBrochure = false;
    bool showCustomerList = true;
    QVariant repDummyCustVO;

Q_SIGNALS:
    void orderTypeChanged();

protected:
    void showProduct() override;
    void updateAddState() override;

private:
    bool customerMissing() const;
    bool quantityRefused() const;
    QVariantMap repItem() const;

    QList<OrderTypeVO> m_orderTypes;
    int m_orderTypeIndex = 0;
    int m_previousIndex = 0;
    bool m_outOfRange = false;
    QString m_checkboxTicked = QStringLiteral("N");
    QString m_greyedOut = QStringLiteral("N");
};
