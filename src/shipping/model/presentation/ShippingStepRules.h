/*
 * Publishes a flat set of values for QML to bind to, and takes the user's choices back as
 * invokable calls or property writes. A pass starts at activate, goes on when the arrival notice
 * leads to onShippingDataArrived, and leaves through onReviewOrderClicked or back. In between, the
 * private show helpers fill the members behind the properties, and one shared signal tells the
 * screen to read them again. No member holds a copy of the order: order() and its neighbours hand
 * it out on request. The ShippingViewPM is assigned from QML and has to be in place before the
 * load can start.
 */
#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "core/context/PresentationModel.h"
#include "shipping/model/vo/DeliveryAddressVO.h"
#include "shipping/model/vo/ShippingAddressVO.h"
#include "ShippingViewPM.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Forward declarations are enough here because these types appear as pointers, references or
// declared return types. OrderTypeVO and DeliveryAddressVO are included instead, since one is held
// by value in a member and the other sits in a default argument.
class Event;
class GlobalViewManager;
class ISelectedOrderShipping;

struct AppConfigVO;
struct FullRepOrderingVO;
struct RepPendingOrderVO;
struct RepProfileVO;

// The delivery step screen's state and rules, one per screen: the step counter, the delivery
// type or date, the order types, the market RO lines, the time slots, which tabs the edit
// pop-over offers, the address or the pick-up request, the order options with their checks and
// stored answers, the market PL payment choice, and the way on to the review screen. It reads
// the models through the screen's ShippingViewPM; the screen only draws what it holds.
//
// The order's delivery record is written back whole through the pending orders; the answers
// object of AppConfigModel is replaced on each continue, never edited in place.
class ShippingStepRules : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShippingViewPM* shippingViewPM MEMBER m_pm NOTIFY changed)

    Q_PROPERTY(bool showSteps MEMBER m_showSteps NOTIFY changed)
    Q_PROPERTY(QString stepCounter MEMBER m_stepCounter NOTIFY changed)
    Q_PROPERTY(bool filled MEMBER m_filled NOTIFY changed)

    Q_PROPERTY(bool deliveryTypeShown MEMBER m_deliveryTypeShown NOTIFY changed)
    Q_PROPERTY(QStringList deliveryTypeLabels MEMBER m_deliveryTypeLabels NOTIFY changed)
    Q_PROPERTY(int deliveryTypeIndex MEMBER m_deliveryTypeIndex NOTIFY changed)
    Q_PROPERTY(bool dateShown MEMBER m_dateShown NOTIFY changed)
    Q_PROPERTY(QString dateInfo MEMBER m_dateInfo NOTIFY changed)
    Q_PROPERTY(QStringList calendarLabels MEMBER m_calendarLabels NOTIFY changed)
    Q_PROPERTY(int calendarIndex MEMBER m_calendarIndex NOTIFY changed)
    Q_PROPERTY(QString dateMessage MEMBER m_dateMessage NOTIFY changed)

    Q_PROPERTY(bool orderTypeShown MEMBER m_orderTypeShown NOTIFY changed)
    Q_PROPERTY(bool orderTypeListShown MEMBER m_orderTypeListShown NOTIFY changed)
    Q_PROPERTY(QStringList orderTypeLabels MEMBER m_orderTypeLabels NOTIFY changed)
    Q_PROPERTY(int orderTypeIndex MEMBER m_orderTypeIndex NOTIFY changed)
    Q_PROPERTY(QString deliveryType MEMBER m_deliveryType NOTIFY changed)
    Q_PROPERTY(bool isRestricted MEMBER m_isRestricted NOTIFY changed)

    Q_PROPERTY(bool roShown MEMBER m_roShown NOTIFY changed)
    Q_PROPERTY(QString roDaysText MEMBER m_roDaysText NOTIFY changed)
    Q_PROPERTY(QString roChargeText MEMBER m_roChargeText NOTIFY changed)

    Q_PROPERTY(bool timeSlotShown MEMBER m_timeSlotShown NOTIFY changed)
    Q_PROPERTY(QStringList timeSlotLabels MEMBER m_timeSlotLabels NOTIFY changed)
    Q_PROPERTY(int timeSlotIndex MEMBER m_timeSlotIndex NOTIFY changed)

    Q_PROPERTY(bool addressShown MEMBER m_addressShown NOTIFY changed)
    Q_PROPERTY(QString addressHeading MEMBER m_addressHeading NOTIFY changed)
    Q_PROPERTY(QString nameLine MEMBER m_nameLine NOTIFY changed)
    Q_PROPERTY(QString addressText MEMBER m_addressText NOTIFY changed)
    Q_PROPERTY(bool addressTextShown MEMBER m_addressTextShown NOTIFY changed)
    Q_PROPERTY(bool editIconShown MEMBER m_editIconShown NOTIFY changed)
    Q_PROPERTY(bool editIconEnabled MEMBER m_editIconEnabled NOTIFY changed)
    Q_PROPERTY(bool pickUpShown MEMBER m_pickUpShown NOTIFY changed)
    Q_PROPERTY(QString pickUpText MEMBER m_pickUpText NOTIFY changed)
    Q_PROPERTY(QString pickUpButtonText MEMBER m_pickUpButtonText NOTIFY changed)
    Q_PROPERTY(bool pickUpError MEMBER m_pickUpError NOTIFY changed)
    Q_PROPERTY(bool continueEnabled MEMBER m_continueEnabled NOTIFY changed)

    // Order options: shown flags, typed values (written by the screen), error texts.
    Q_PROPERTY(bool personalNrShown MEMBER m_personalNrShown NOTIFY changed)
    Q_PROPERTY(bool emailShown MEMBER m_emailShown NOTIFY changed)
    Q_PROPERTY(bool numCustShown MEMBER m_numCustShown NOTIFY changed)
    Q_PROPERTY(bool proofShown MEMBER m_proofShown NOTIFY changed)
    Q_PROPERTY(bool refundShown MEMBER m_refundShown NOTIFY changed)
    Q_PROPERTY(bool paymentRowsShown MEMBER m_paymentRowsShown NOTIFY changed)
    Q_PROPERTY(QString personalNr MEMBER m_personalNr NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString numCust MEMBER m_numCust NOTIFY changed)
    Q_PROPERTY(QString pymtAmt MEMBER m_pymtAmt NOTIFY changed)
    Q_PROPERTY(QString pymtDt MEMBER m_pymtDt NOTIFY changed)
    Q_PROPERTY(QString pymtRefNr MEMBER m_pymtRefNr NOTIFY changed)
    Q_PROPERTY(QString refund MEMBER m_refund NOTIFY changed)
    Q_PROPERTY(QString personalNrError MEMBER m_personalNrError NOTIFY changed)
    Q_PROPERTY(QString emailError MEMBER m_emailError NOTIFY changed)
    Q_PROPERTY(QString numCustError MEMBER m_numCustError NOTIFY changed)
    Q_PROPERTY(QString refundError MEMBER m_refundError NOTIFY changed)
    Q_PROPERTY(int pymntMode MEMBER m_pymntMode NOTIFY changed)
    // The yes/no answers: 1 yes, 2 no, 0 neither.
    Q_PROPERTY(bool custLeadsShown MEMBER m_custLeadsShown NOTIFY changed)
    Q_PROPERTY(bool replaceProdShown MEMBER m_replaceProdShown NOTIFY changed)
    Q_PROPERTY(bool potentialCustShown MEMBER m_potentialCustShown NOTIFY changed)
    Q_PROPERTY(bool sendReceiptShown MEMBER m_sendReceiptShown NOTIFY changed)
    Q_PROPERTY(int custLeads MEMBER m_custLeads NOTIFY changed)
    Q_PROPERTY(int replaceProd MEMBER m_replaceProd NOTIFY changed)
    Q_PROPERTY(int potentialCust MEMBER m_potentialCust NOTIFY changed)
    Q_PROPERTY(int sendReceipt MEMBER m_sendReceipt NOTIFY changed)

    // Market PL payment choice.
    Q_PROPERTY(bool plPaymentShown MEMBER m_plPaymentShown NOTIFY changed)
    Q_PROPERTY(bool cashRowShown MEMBER m_cashRowShown NOTIFY changed)
    Q_PROPERTY(bool creditRowShown MEMBER m_creditRowShown NOTIFY changed)
    Q_PROPERTY(bool rowsTappable MEMBER m_rowsTappable NOTIFY changed)
    Q_PROPERTY(bool codNoteShown MEMBER m_codNoteShown NOTIFY changed)
    Q_PROPERTY(bool pymtErrorShown MEMBER m_pymtErrorShown NOTIFY changed)
    Q_PROPERTY(QString pymtType READ pymtType NOTIFY changed)
    Q_PROPERTY(QString cashLabel MEMBER m_cashLabel NOTIFY changed)
    Q_PROPERTY(QString creditLabel MEMBER m_creditLabel NOTIFY changed)
    Q_PROPERTY(bool updating MEMBER m_updating NOTIFY changed)
public:
    // These codes are compared and stored as text, so spelling and case count. As inline statics
    // they are built during static initialisation, so another file's static initialiser can't rely
    // on them being ready.
    static inline const QString EXPRESS_PUP = QStringLiteral("XPUP");
    static inline const QString PICKUP_CREDIT = QStringLiteral("XPRCP");
    static inline const QString CASH = QStringLiteral("CASH");
    static inline const QString CREDIT = QStringLiteral("CRDTLMT");
    // Text, not a number: it can't be mixed up with the integer -1 with which the index members
    // start.
    static inline const QString NOT_GIVEN = QStringLiteral("-1");
    static inline const QString REVIEW_VIEW = QStringLiteral("ReviewOrderView");

    using PresentationModel::PresentationModel;

    // Runs without the screen's ShippingViewPM being guaranteed, because that one comes in through
    // a QML property and not through the context.
    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The one property declared with READ instead of MEMBER, so QML can't assign it. A change of
    // payment type has to come through the class itself, which has setPymtType for it.
    QString pymtType() const { return m_pymtType; }

    // ---- The screen's life -----------------------------------------------------------------
    // Each activation: the step counter, the toggles, then the load.
    Q_INVOKABLE void activate(const QVariant& navData);
    // On every arrival notice: the pop-over's tabs, then the filling.
    Q_INVOKABLE void onShippingDataArrived();
    // After the pop-over saved an address.
    Q_INVOKABLE void onShippingInfoUpdated();

    // ---- Choices ---------------------------------------------------------------------------
    Q_INVOKABLE void selectCalendarDate(int index);
    // The index is a position in orderTypeLabels as the screen last drew it, so labels and records
    // have to be replaced together, never one without the other.
    Q_INVOKABLE void selectOrderType(int index);
    // The payment rows outside market PL: 0 the first, 1 the second.
    Q_INVOKABLE void selectPaymentRow(int mode);
    // These two take no index, unlike selectPaymentRow: the market PL rows are told apart by a
    // payment code held in m_pymtType, the others by the number in m_pymntMode.
    Q_INVOKABLE void onPymntOptnCodSelected();
    Q_INVOKABLE void onPymntOptnCreditSelected();
    // The edit icon or the pick-up button: true when the pop-over may open (the icon is then
    // disabled until editClosed).
    Q_INVOKABLE bool onEditAddress();
    // Has to be called however the pop-over was closed, saved or cancelled. If the screen skips
    // it, the edit icon stays disabled and the address can't be opened again.
    Q_INVOKABLE void editClosed();
    Q_INVOKABLE void onReviewOrderClicked();
    Q_INVOKABLE void back();

    // ---- Operations the rules share (public for the screen's own passes) -------------------
    Q_INVOKABLE bool validatePaymentMode(bool fromSelection = false);
    // The order type is passed in, so a caller can apply the rules for a type just picked without
    // first reading it back from the order.
    Q_INVOKABLE void showRadioButtonForPL(const QString& orderTyp);
    Q_INVOKABLE void getAddressforPoland(const QString& orderTyp);
    Q_INVOKABLE void showSelectPickUp();
    Q_INVOKABLE bool validateRequiredFields();

Q_SIGNALS:
    // Shared by all properties, so one emission makes QML read every bound value again. Emit it
    // after a group of members has been set: an emission halfway lets the screen draw new flags
    // beside old texts. A QML write to a MEMBER property emits it too when the value differs.
    void changed();

private:
    // The two outcomes of the time slot update that m_updating marks as running.
    void onTimeSlotUpdateSuccess();
    void onTimeSlotUpdateFail(const Event& event);

    void setTabs();
    void showShippingInfo();
    void showDeliverySections(const RepPendingOrderVO& order);
    void showOrderTypeList(const RepPendingOrderVO& order);
    void showRoInformation(const RepPendingOrderVO& order);
    void showTimeSlots();
    void showAddressCase(const RepPendingOrderVO& order);
    // An empty optional means that the caller supplies no address, which is different from an
    // address whose fields are all blank.
    void showAddress(const std::optional<DeliveryAddressVO>& address = std::nullopt);
    void showOptions();
    void restoreAnswers();
    // Not const, unlike the lookups further down, so don't treat a call as a mere read.
    QVariantMap answers();
    // Takes a QVariant because the entries of m_calendarDates are kept in that form.
    void updateDeliveryDate(const QVariant& entry);
    void setContinue(bool enabled);
    void setPymtType(const QString& code);
    // Three flags in a fixed order that the compiler can't check: (true, false, false) stands for
    // the delivery tab alone, (false, true, false) for the pick-up tab alone.
    void setEditTabs(bool delivery, bool pickUp, bool beauty);
    void pushReview();

    // Returned by value, so editing the result leaves the order as it was; a change counts once it
    // has been written back. Empty is a possible answer and needs a test before use.
    std::optional<RepPendingOrderVO> order() const;
    std::optional<ShippingAddressVO> orderShipping() const;
    void setOrderSelectedAddr(const DeliveryAddressVO& address);
    // Unlike orderShipping(), this yields a record in every case, so callers have no empty
    // optional to handle.
    ShippingAddressVO record() const;
    // This and the next two return read-only pointers, with null as a possible result. The caller
    // doesn't own what they point to.
    const RepProfileVO* profile() const;
    const AppConfigVO* settings() const;
    const FullRepOrderingVO* ordering() const;
    // Takes an option's name as a plain C string, so a misspelt name compiles without complaint.
    bool shown(const char* option) const;
    bool required(const char* option) const;
    QString market() const;
    QString text(const QString& key) const;

    // The screen's side owns this object and may destroy it first; QPointer then turns null
    // instead of dangling. Test it before each use.
    QPointer<ShippingViewPM> m_pm;
    // Plain pointers, null until set and not owned here. Unlike m_pm they don't clear themselves
    // when the object goes away.
    GlobalViewManager* m_views = nullptr;
    ISelectedOrderShipping* m_orderShipping = nullptr;

    bool m_showSteps = false;
    QString m_stepCounter;
    bool m_filled = false;
    // Has no property, so the screen can't see it and a change needs no signal.
    bool m_wired = false;

    bool m_deliveryTypeShown = false;
    QStringList m_deliveryTypeLabels;
    // -1 is no position in any list, so it stands for nothing selected; 0 would already mean the
    // first label. The other index members start the same way.
    int m_deliveryTypeIndex = -1;
    bool m_dateShown = false;
    QString m_dateInfo;
    QStringList m_calendarLabels;
    // The entries behind m_calendarLabels, kept from QML. Position i in one has to match position
    // i in the other, or a tap on the third label (index 2) would pick another date.
    QVariantList m_calendarDates;
    int m_calendarIndex = -1;
    QString m_dateMessage;

    bool m_orderTypeShown = false;
    bool m_orderTypeListShown = false;
    QStringList m_orderTypeLabels;
    QList<OrderTypeVO> m_orderTypes;
    int m_orderTypeIndex = -1;
    // A copy of the record and not an index, so it outlives a rebuild of m_orderTypes. It may then
    // describe a type that the new list lacks.
    std::optional<OrderTypeVO> m_selectedOrderTypeVO;
    QString m_deliveryType;
    bool m_isRestricted = false;

    bool m_roShown = false;
    QString m_roDaysText;
    QString m_roChargeText;

    bool m_timeSlotShown = false;
    QStringList m_timeSlotLabels;
    // No invokable takes a time slot, so the user's choice arrives as a write to the timeSlotIndex
    // property.
    int m_timeSlotIndex = -1;

    bool m_addressShown = false;
    QString m_addressHeading;
    QString m_nameLine;
    QString m_addressText;
    // Starts true, as does m_editIconEnabled, while the section flags start false: nothing is
    // drawn until its section is shown, and then text and icon work without further setup.
    bool m_addressTextShown = true;
    bool m_editIconShown = false;
    bool m_editIconEnabled = true;
    bool m_pickUpShown = false;
    QString m_pickUpText;
    QString m_pickUpButtonText;
    bool m_pickUpError = false;
    // Starts false, so the user can't continue before the rules have allowed it.
    bool m_continueEnabled = false;

    bool m_personalNrShown = false;
    bool m_emailShown = false;
    bool m_numCustShown = false;
    bool m_proofShown = false;
    bool m_refundShown = false;
    bool m_paymentRowsShown = false;
    // Written by the screen as the user types, so refilling these from stored answers replaces
    // whatever was typed since.
    QString m_personalNr;
    QString m_email;
    QString m_numCust;
    QString m_pymtAmt;
    QString m_pymtDt;
    QString m_pymtRefNr;
    QString m_refund;
    QString m_personalNrError;
    QString m_emailError;
    QString m_numCustError;
    QString m_refundError;
    // 0 is already a choice, the first payment row. There is no value for "none" here, in contrast
    // to the index members (-1) and the yes/no answers (0).
    int m_pymntMode = 0;
    bool m_custLeadsShown = false;
    bool m_replaceProdShown = false;
    bool m_potentialCustShown = false;
    bool m_sendReceiptShown = false;
    int m_custLeads = 0;
    int m_replaceProd = 0;
    int m_potentialCust = 0;
    int m_sendReceipt = 0;

    bool m_plPaymentShown = false;
    bool m_cashRowShown = false;
    bool m_creditRowShown = false;
    bool m_rowsTappable = false;
    bool m_codNoteShown = false;
    bool m_pymtErrorShown = false;
    // Empty until a payment code is set. Change it through setPymtType, not directly.
    QString m_pymtType;
    QString m_cashLabel;
    QString m_creditLabel;
    // One time-slot update at a time; its answer pushes the review screen.
    bool m_updating = false;
};
