#pragma once

#include "core/context/PresentationModel.h"
#include "core/utils/Money.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class AppConfigModel;
class Event;
class IPaymentModel;
class IRepProfileModel;
class LanguageModel;
class NetworkManager;

// The make-a-payment screen's model, one per screen: the balance or another amount, the
// confirmation sheet, the payment's registration (one at a time) and the payment page.
class PaymentPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool choicesVisible READ choicesVisible NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString balanceNote READ balanceNote NOTIFY changed)
    Q_PROPERTY(bool balanceEnabled READ balanceEnabled NOTIFY changed)
    Q_PROPERTY(bool otherSelected READ otherSelected NOTIFY changed)
    Q_PROPERTY(bool sheetVisible READ sheetVisible NOTIFY changed)
    Q_PROPERTY(QString sheetText READ sheetText NOTIFY changed)
    Q_PROPERTY(Money amountToPay READ amountToPay NOTIFY changed)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void loadRepProfile();
    Q_INVOKABLE void chooseBalance();
    Q_INVOKABLE void chooseOther();
    Q_INVOKABLE void submit(const QString& otherText);
    Q_INVOKABLE void cancelSheet();
    Q_INVOKABLE void agree();

    bool choicesVisible() const { return m_choicesVisible; }
    QString balanceText() const;
    QString balanceNote() const;
    bool balanceEnabled() const;
    bool otherSelected() const { return m_otherSelected; }
    bool sheetVisible() const { return m_sheetVisible; }
    QString sheetText() const { return m_sheetText; }
    Money amountToPay() const { return m_amountToPay; }

Q_SIGNALS:
    void changed();

private:
    QString text(const QString& key) const;
    void alert(const QString& message);
    void showChoices();
    void onPaymentSuccess(const Event& event);
    void onPaymentFailure(const Event& event);
    void onNetworkFailure();

    IRepProfileModel* m_profile = nullptr;
    IPaymentModel* m_payment = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;

    bool m_choicesVisible = false;
    bool m_otherSelected = false;
    bool m_sheetVisible = false;
    // A payment was sent and its outcome has not come.
    bool m_paying = false;
    // The last payment's outcome is unknown: the balance is loaded again before another.
    bool m_reloadBeforePaying = false;
    QString m_sheetText;
    Money m_amountToPay;
};
