#pragma once

#include "core/context/PresentationModel.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

class AppConfigModel;
class Event;
class GlobalViewManager;
class IRepProfileModel;
class ISocialProfileRepModel;
class LanguageModel;

// The model of the PIN set-up screen (RepLockView): what the keypad shows on each activation,
// the confirmed PIN with the two PIN settings, the current PIN checked before a change, and the
// screen that follows. The ways in:
//
//     end of the first sign-in, forgot-PIN recovery, password re-check: set-up with skip link;
//     settings (openFrom "SettingsView"): set-up without skip link;
//     settings' edit link (editPin 1): current PIN first, then a new screen in the edit flow
//     (editPinCliked 1), which a completed change leaves set.
//
// After a first set-up in a market that offers the find-a-representative opt-in, a
// web-ordering representative stays here only when the set-up completion has just raised the
// opt-in offer and the offer applies; otherwise the web ordering view opens.
class RepLockPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    // The screen's navigation data, read once the model is wired.
    Q_PROPERTY(QVariant navData MEMBER m_navData)
    // Set by the lock pop-over, whose forgot-PIN path this model relays: a set-up screen lying
    // under the lock must not open a second new one.
    Q_PROPERTY(bool relaysForgotPin MEMBER m_relaysForgotPin)
    Q_PROPERTY(int editPin READ editPin NOTIFY configured)
    Q_PROPERTY(int editPinCliked READ editPinCliked NOTIFY configured)
    Q_PROPERTY(QString openFrom READ openFrom NOTIFY configured)
    Q_PROPERTY(bool editFlow READ editFlow NOTIFY configured)
    Q_PROPERTY(bool cancellable READ cancellable NOTIFY configured)
    Q_PROPERTY(QString barTitle READ barTitle NOTIFY configured)
    Q_PROPERTY(QString pageName READ pageName NOTIFY configured)
    Q_PROPERTY(QString section READ section NOTIFY configured)
    Q_PROPERTY(QVariantMap pageData READ pageData NOTIFY configured)
    Q_PROPERTY(QString keypadMode READ keypadMode NOTIFY activated)
    Q_PROPERTY(QString headerText READ headerText NOTIFY activated)
    Q_PROPERTY(QString messageText READ messageText NOTIFY activated)
    Q_PROPERTY(QString confirmationText READ confirmationText NOTIFY activated)
    Q_PROPERTY(QString forgotPinText READ forgotPinText NOTIFY activated)
    Q_PROPERTY(QString skipPinText READ skipPinText NOTIFY activated)
    Q_PROPERTY(bool backKeyActive READ backKeyActive NOTIFY activated)
public:
    static inline const QString REP_CREATE_PIN_PAGE = QStringLiteral("Launch:RepCreatePin");
    static inline const QString REP_REPOPTIN_KEY = QStringLiteral("repOptInForFirstTime");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    // Configures the screen from its navigation data.
    void setUp() override;

    int editPin() const;
    int editPinCliked() const;
    QString openFrom() const { return m_openFrom; }
    bool editFlow() const { return editPinCliked() == 1; }
    // A set-up the settings screen asked for can be left without a PIN, as the edit flow can.
    bool cancellable() const;
    QString barTitle() const;
    QString pageName() const { return m_pageName; }
    QString section() const { return m_section; }
    QVariantMap pageData() const { return m_pageData; }
    QString keypadMode() const { return m_keypadMode; }
    QString headerText() const { return m_headerText; }
    QString messageText() const { return m_messageText; }
    QString confirmationText() const { return m_confirmationText; }
    QString forgotPinText() const { return m_forgotPinText; }
    QString skipPinText() const { return m_skipPinText; }
    bool backKeyActive() const { return m_backKeyActive; }

    // Once the screen is made, before its first activation: the caller tag and the page.
    void configure(const QVariant& navData);
    // Each time the screen becomes active: what the keypad shows.
    Q_INVOKABLE void activate();
    // The inline error the keypad shows on a wrong PIN.
    Q_INVOKABLE QString pinErrorText() const;
    // The edit flow's back button.
    Q_INVOKABLE void back();
    // The screens this screen opens on the bus's navigation events.
    Q_INVOKABLE void showScreen(const QString& viewClass) const;

Q_SIGNALS:
    void configured();
    void activated();

private:
    void showScreenWith(const QString& viewClass, ViewNavigator::Transition transition) const;
    bool returnToSettingsBeneath() const;
    void onSetPin(const Event& event);
    void onEditPin(const Event& event);
    void onNewPinView();
    void completeFirstSetUp();
    void openFirstScreen(bool waitForOptIn);
    bool isWebOrdering() const;
    int optValue() const;
    QString text(const QString& key) const;

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    QPointer<GlobalViewManager> m_views;
    IRepProfileModel* m_repProfile = nullptr;
    ISocialProfileRepModel* m_socialProfile = nullptr;
    QVariant m_navData;
    bool m_relaysForgotPin = false;
    QString m_openFrom;
    QString m_pageName = REP_CREATE_PIN_PAGE;
    QString m_section = QStringLiteral("Launch");
    QVariantMap m_pageData;
    QString m_keypadMode;
    QString m_headerText;
    QString m_messageText;
    QString m_confirmationText;
    QString m_forgotPinText;
    QString m_skipPinText;
    bool m_backKeyActive = false;
    // Set while the set-up completion runs, and whether it raised the opt-in offer meanwhile.
    bool m_completingSetUp = false;
    bool m_optInRaised = false;
};
