#pragma once

#include "core/context/PresentationModel.h"
#include "core/utils/Money.h"

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class Event;
class GlobalViewManager;
class IPageLoadTracker;
class IQuickPayModel;
class IRepProfileModel;
class LanguageModel;
class NetworkManager;

// The quick pay screen's model, one per screen: the options from the held profile, the kept
// PIN (in memory only, never in a QML property), the submit checks, the payment, the reload
// after it and the count of wrong-PIN refusals. The screen shows what it says and reacts to the
// ViewEvents it raises.
class QuickPayPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool optionsVisible READ optionsVisible NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString balanceNote READ balanceNote NOTIFY changed)
    Q_PROPERTY(bool balanceEnabled READ balanceEnabled NOTIFY changed)
    Q_PROPERTY(QString amountDueText READ amountDueText NOTIFY changed)
    Q_PROPERTY(QString amountDueNote READ amountDueNote NOTIFY changed)
    Q_PROPERTY(bool amountDueEnabled READ amountDueEnabled NOTIFY changed)
    Q_PROPERTY(QString selected READ selected NOTIFY changed)
    Q_PROPERTY(bool hasPin READ hasPin NOTIFY changed)
    Q_PROPERTY(bool sheetVisible READ sheetVisible NOTIFY changed)
    Q_PROPERTY(QString sheetText READ sheetText NOTIFY changed)
    Q_PROPERTY(int validationFailCount READ validationFailCount NOTIFY changed)
    Q_PROPERTY(Money totalAmtToPay READ totalAmtToPay NOTIFY changed)
    Q_PROPERTY(QString quickPayMethod READ quickPayMethod NOTIFY changed)
public:
    static inline const QString AMOUNT_DUE = QStringLiteral("amount due");
    static inline const QString BALANCE = QStringLiteral("balance");
    static inline const QString OTHER_OPTION = QStringLiteral("other option");
    static inline const QString LOAD_REP_PROFILE = QStringLiteral("LOAD_REP_PROFILE");
    static inline const QString LOAD_ON_SUCCESS =
        QStringLiteral("LOAD_REP_PROFILE_ON_PAYMENT_SUCCESS");
    static inline const QString WRONG_PIN_CODE = QStringLiteral("10512");
    static inline const QString NO_AMOUNT_CODE = QStringLiteral("10526");
    static constexpr int SIGN_OUT_AFTER = 2;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void loadRepProfile();
    Q_INVOKABLE void choose(const QString& method);
    // The PIN pop-over's four digits ("" clears the kept PIN).
    Q_INVOKABLE void keepPin(const QString& digits);
    // otherText: the other-amount field's text, read only while that option is chosen.
    Q_INVOKABLE void submit(const QString& otherText);
    Q_INVOKABLE void cancelSheet();
    Q_INVOKABLE void agree();
    // The failure alert went, however it was dismissed.
    Q_INVOKABLE void failureAlertDismissed();
    // The screen's header: a new order dashboard, whatever lies below.
    Q_INVOKABLE void back();
    // After the payment: the confirmation with the paid amount.
    Q_INVOKABLE void openConfirmation();
    Q_INVOKABLE QUrl screenUrl(const QString& name) const;
    // The screen leaves: nothing of the payment survives it.
    Q_INVOKABLE void leave();

    bool optionsVisible() const { return m_optionsVisible; }
    QString balanceText() const;
    QString balanceNote() const;
    bool balanceEnabled() const;
    QString amountDueText() const;
    QString amountDueNote() const;
    bool amountDueEnabled() const;
    QString selected() const { return m_selected; }
    bool hasPin() const { return !m_pin.isEmpty(); }
    bool sheetVisible() const { return m_sheetVisible; }
    QString sheetText() const { return m_sheetText; }
    int validationFailCount() const { return m_validationFailCount; }
    Money totalAmtToPay() const { return m_totalAmtToPay; }
    QString quickPayMethod() const { return m_quickPayMethod; }

Q_SIGNALS:
    void changed();

protected:
    void tearDown() override;

private:
    QString text(const QString& key) const;
    void alert(const QString& message);
    void showQuickPay();
    void onProfileLoadEnded(bool loaded);
    void onPaymentSuccess();
    void onPaymentFailure(const Event& event);
    void onOutcomeUnknown();
    void quickPayment();
    void signOut();
    void push(const QString& screen, const QVariant& data = {});

    IRepProfileModel* m_profile = nullptr;
    IQuickPayModel* m_quickPay = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;

    QString m_currAction;
    bool m_optionsVisible = false;
    bool m_paying = false;
    bool m_sheetVisible = false;
    QString m_sheetText;
    QString m_selected;
    QString m_pin;
    Money m_totalAmtToPay;
    QString m_quickPayMethod;
    int m_validationFailCount = 0;
    QMetaObject::Connection m_alertClosed;
};
