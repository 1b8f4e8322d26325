#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "core/context/PresentationModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantMap>

class AppConfigModel;
class IBrochureProfile;
class IPendingOrderTypes;

// The rules of the line edit pop-over, for both layouts: the customer's (quantity only) and the
// representative's (order type, quantity within the product-type limit, personal use and the
// customer). The line is the bag's own record; nothing is written into it before Save, so a
// Cancel leaves it exactly as it was. The personal-use choice is held here until Save too.
class WishlistItemEditPopupPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool repLayout READ repLayout NOTIFY changed)
    Q_PROPERTY(bool fullOrdering READ fullOrdering NOTIFY changed)
    Q_PROPERTY(QString qtyInfo READ qtyInfo NOTIFY changed)
    Q_PROPERTY(QString quantityText READ quantityText NOTIFY changed)
    Q_PROPERTY(bool quantityOverLimit READ quantityOverLimit NOTIFY changed)
    Q_PROPERTY(QStringList orderTypeLabels READ orderTypeLabels NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(int brochureIndex READ brochureIndex NOTIFY changed)
    Q_PROPERTY(int previousIndex READ previousIndex NOTIFY changed)
    Q_PROPERTY(bool orderTypeShown READ orderTypeShown NOTIFY changed)
    Q_PROPERTY(bool customerShown READ customerShown NOTIFY changed)
    Q_PROPERTY(QString customerName READ customerName NOTIFY changed)
    Q_PROPERTY(QString selectedCustomerName READ selectedCustomerName NOTIFY changed)
    Q_PROPERTY(bool personalUseShown READ personalUseShown NOTIFY changed)
    Q_PROPERTY(bool personalUseLocked READ personalUseLocked NOTIFY changed)
    Q_PROPERTY(QString selectedPrsnlInd READ selectedPrsnlInd NOTIFY changed)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)
    // The new-order question's texts, set by the pop-over.
    Q_PROPERTY(QString questionTitle MEMBER m_questionTitle)
    Q_PROPERTY(QString questionBody MEMBER m_questionBody)
    Q_PROPERTY(QString questionYes MEMBER m_questionYes)
    Q_PROPERTY(QString questionNo MEMBER m_questionNo)

public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    bool repLayout() const { return m_rep; }
    bool fullOrdering() const { return m_full; }
    QString qtyInfo() const { return m_qtyInfo; }
    QString quantityText() const { return m_quantityText; }
    bool quantityOverLimit() const;
    QStringList orderTypeLabels() const;
    int selectedIndex() const { return m_selectedIndex; }
    int brochureIndex() const { return m_brochureIndex; }
    int previousIndex() const { return m_previousIndex; }
    bool orderTypeShown() const { return m_rep && m_full && m_repHeaderIndex != 1; }
    bool customerShown() const { return m_rep && m_repHeaderIndex != 3; }
    QString customerName() const { return m_customerVO.displayName; }
    QString selectedCustomerName() const { return m_selectedCustomerName; }
    bool personalUseShown() const;
    bool personalUseLocked() const;
    QString selectedPrsnlInd() const { return m_selectedPrsnlInd; }
    bool saveEnabled() const { return m_saveEnabled; }

    // "20" + a two-digit year, or a four-digit year, then "_" and the campaign; "" otherwise.
    static QString campaignKey(const QString& campaignYear, const QString& campaignID);

    // Takes the line (a WishlistItemPtr) with the opener's inputs and computes the state.
    Q_INVOKABLE void activate(const QVariant& line, int index, int isRep, int repHeaderIndex = 0,
                              int maxQnty = -1, const QVariant& groupIndex = {});
    // Every change of the quantity field.
    Q_INVOKABLE void setQuantityText(const QString& text);
    // The keypad closed: an empty or non-positive quantity goes back to the opening one.
    Q_INVOKABLE void keypadClosed();
    // A choice in the order-type drop-down; asks the new-order question when the
    // representative has no pending order of that kind.
    Q_INVOKABLE void chooseOrderType(int index);
    Q_INVOKABLE void onSetOrderType();
    Q_INVOKABLE void onCancelOrderType();
    // A picked customer (a CustomerDetailsVO or a map of its fields).
    Q_INVOKABLE void setCustomer(const QVariant& customer);
    Q_INVOKABLE void enableSaveButton();
    Q_INVOKABLE void onPrsnlIndicatorChange(bool ticked);
    // Writes the changes into the line and gives UPDATE_WISHLIST_ITEM's data; an empty map
    // while save is disabled or after the first save.
    Q_INVOKABLE QVariantMap save();

Q_SIGNALS:
    void changed();

private:
    int quantity() const;
    void computeSave();
    const OrderTypeVO* selectedType() const;

    AppConfigModel* m_appConfig = nullptr;
    IBrochureProfile* m_profile = nullptr;
    IPendingOrderTypes* m_pending = nullptr;

    WishlistItemPtr m_line;
    int m_index = -1;
    QVariant m_groupIndex;
    bool m_rep = false;
    bool m_full = false;
    int m_repHeaderIndex = 0;
    int m_maxQnty = -1;
    QString m_qtyInfo;
    QString m_quantityText;
    QList<OrderTypeVO> m_types;
    int m_selectedIndex = -1;
    int m_brochureIndex = 0;
    int m_previousIndex = 0;
    CustomerDetailsVO m_customerVO;
    QString m_selectedCustomerName;
    QString m_selectedPrsnlInd = QStringLiteral("N");
    bool m_saveEnabled = false;
    bool m_saved = false;
    QString m_questionTitle;
    QString m_questionBody;
    QString m_questionYes;
    QString m_questionNo;
};
