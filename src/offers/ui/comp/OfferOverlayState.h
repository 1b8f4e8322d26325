#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "core/context/PresentationModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

class AppConfigModel;
class BexaMobileApp;
class ICustomerDetailsModel;
class PopOverView;

// The choice held by the customer and confirmation overlays: the customer the items are for
// and, in the confirmation overlay, the order type. The overlay's controls report their taps
// here; the creator hears closeModal, showModal and addToOrder and moves the panel. Starts from
// the user record's default customer and default order type; the picker's answer on the bus is
// taken by every live overlay.
class OfferOverlayState : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool withOrderType MEMBER withOrderType NOTIFY changed)
    Q_PROPERTY(bool showCustomerList MEMBER showCustomerList NOTIFY changed)
    Q_PROPERTY(bool visibilty READ visibilty WRITE setVisibilty NOTIFY changed)
    Q_PROPERTY(bool modalShown READ isModalShown NOTIFY changed)
    Q_PROPERTY(QString customerID READ customerID NOTIFY changed)
    Q_PROPERTY(QString customerName READ customerName NOTIFY changed)
    Q_PROPERTY(QVariantList orderTypes READ orderTypeEntries NOTIFY changed)
    Q_PROPERTY(int orderTypeIndex READ orderTypeIndex NOTIFY changed)
    Q_PROPERTY(QVariant orderType READ orderTypeValue NOTIFY changed)
public:
    static constexpr int PICKER_DELAY_MS = 500;
    static constexpr double PICKER_SLIDE_S = 1;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The overlay's controls exist: take the start values.
    Q_INVOKABLE void start();
    // Each control's tap; in the confirmation overlay every tap inside the panel then also
    // hides the modal layer and raises closeModal, after the control's own handling.
    Q_INVOKABLE void customerFieldTapped();
    Q_INVOKABLE void orderTypeMenuOpened();
    // The picker's closing slide ended, with or without a pick.
    Q_INVOKABLE void pickerClosed();
    Q_INVOKABLE void orderTypeChosen(int index);
    // A tap on the panel outside its controls.
    Q_INVOKABLE void panelTapped();
    Q_INVOKABLE void confirmTapped();
    Q_INVOKABLE void cancelTapped();
    Q_INVOKABLE void modalTapped();

    bool visibilty() const { return m_visibilty; }
    void setVisibilty(bool shown);
    bool isModalShown() const { return m_modalShown; }
    QString customerID() const { return m_customerId; }
    QString customerName() const { return m_customerName; }
    // No order type when the market lists none or the default index lies outside the list.
    const std::optional<OrderTypeVO>& orderType() const { return m_orderType; }
    int orderTypeIndex() const { return m_orderTypeIndex; }

    bool withOrderType = false;
    bool showCustomerList = true;

Q_SIGNALS:
    void changed();
    void closeModal();
    void showModal();
    void addToOrder();

protected:
    void tearDown() override;

private:
    QVariantList orderTypeEntries() const;
    QVariant orderTypeValue() const;
    QList<OrderTypeVO> orderTypeList() const;
    void hideModal();
    void openPicker();
    void dropPicker();
    void onCustomerPicked();

    AppConfigModel* m_appConfig = nullptr;
    ICustomerDetailsModel* m_customers = nullptr;
    BexaMobileApp* m_app = nullptr;
    QPointer<PopOverView> m_picker;
    bool m_visibilty = false;
    bool m_modalShown = false;
    QString m_customerId;
    QString m_customerName;
    std::optional<OrderTypeVO> m_orderType;
    int m_orderTypeIndex = -1;
};
