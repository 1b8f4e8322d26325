#pragma once

#include "core/events/EventKey.h"
#include "PinPadRule.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AlertPopupNew;
class AppConfigModel;
class ILoginModel;
class IPageLoadTracker;
class LanguageModel;

// The rule of the PIN keypad that only announces what was typed. In set-up mode it asks for
// the PIN twice and compares the entries itself; in the other modes it raises the entry
// unchecked and keeps the boxes filled until its host shows an error or closes it. Its
// forgotten-PIN dialog re-checks the account password under a caller mark of its own and acts
// only on the answers to its own check while its dialog is open.
class PinKeypadRule : public PinPadRule {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lockType READ lockType WRITE setLockType NOTIFY lockTypeChanged)
    Q_PROPERTY(QString headertext READ headertext WRITE setHeadertext NOTIFY hostTextsChanged)
    Q_PROPERTY(QString txt_pin_confirmation MEMBER m_confirmationText NOTIFY hostTextsChanged)
    Q_PROPERTY(QString openFrom MEMBER m_openFrom NOTIFY hostTextsChanged)
    Q_PROPERTY(bool skipLinkAtStart READ skipLinkAtStart NOTIFY lockTypeChanged)
public:
    static inline const QString ENTER_PIN = QStringLiteral("enter");
    static inline const QString SETUP_PIN = QStringLiteral("setup");
    static inline const QString EDIT_PIN = QStringLiteral("edit");
    static inline const QString VALIDATE_PIN = QStringLiteral("validate");

    using PinPadRule::PinPadRule;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    QString lockType() const { return m_lockType; }
    void setLockType(const QString& type);
    QString headertext() const { return m_hostHeader; }
    void setHeadertext(const QString& text);
    // The skip link shows from the start only while the PIN was never asked for.
    bool skipLinkAtStart() const { return m_skipLinkAtStart; }

    // Forgets the first set-up entry.
    Q_INVOKABLE void resetPassword();
    Q_INVOKABLE void openForgotPin();
    // The skip link: the keypad's skip ends the set-up through the application controller.
    Q_INVOKABLE virtual void skipPin();

Q_SIGNALS:
    void lockTypeChanged();
    void hostTextsChanged();

protected:
    void checkEntry(const QString& pin) override;
    void forgetEntry() override { resetPassword(); }
    // The two set-up entries; a confirmed one goes to setUpConfirmed.
    void setUpStep(const QString& pin);
    virtual void setUpConfirmed(const QString& pin);
    // The code of the analytics error after a mismatching confirmation.
    virtual QString setUpMismatchCode() const;
    // The caller mark of the dialog's password check.
    virtual QString passwordCheckMark() const;
    // The dialog's password was right and the dialog has closed.
    virtual void passwordConfirmed();
    void raise(const EventKey& key, const QString& pin);
    QString text(const QString& key) const;

    AppConfigModel* m_config = nullptr;

private:
    void checkPassword(const QString& password);
    bool isOwnCheck() const;
    void onPasswordValid();
    void onPasswordInvalid();

    LanguageModel* m_language = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    ILoginModel* m_login = nullptr;
    QString m_lockType = ENTER_PIN;
    QString m_hostHeader;
    QString m_confirmationText;
    QString m_openFrom;
    QString m_firstEntry;
    bool m_skipLinkAtStart = false;
    QPointer<AlertPopupNew> m_dialog;
};
