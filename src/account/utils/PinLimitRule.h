#pragma once

#include "configuration/utils/PinAttemptLimit.h"
#include "PinKeypadRule.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The rule of the PIN pad that compares an entry with the stored PIN itself and counts wrong
// tries against the market's limit (the lock and the confirmations before guarded steps). The
// count is app-wide and kept with the user record, so neither a new pad nor a restart gives
// fresh tries; a match, or the right password in the pad's own dialog, clears it. Set-up and
// edit entries are handled as by the keypad, except that a confirmed set-up always sets the PIN.
// Each entry is checked once, whether by the delayed check or the host's save button. The pad's
// instance name decides its links and, with the host's flags, its compact form.
class PinLimitRule : public PinKeypadRule {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString instanceName READ instanceName WRITE setInstanceName NOTIFY formChanged)
    Q_PROPERTY(bool callFromRepOrderSubmission READ callFromRepOrderSubmission WRITE
                   setCallFromRepOrderSubmission NOTIFY formChanged)
    Q_PROPERTY(bool hasForgotPinLink READ hasForgotPinLink NOTIFY formChanged)
    Q_PROPERTY(bool hasSkipLink READ hasSkipLink NOTIFY formChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY formChanged)
public:
    static inline const QString SCREEN_LOCK_NAME = QStringLiteral("screenLock");
    static inline const QString SKIP_PIN_NAME = QStringLiteral("skipPin");
    static constexpr int DEFAULT_LIMIT = PinAttemptLimit::DEFAULT_LIMIT;

    explicit PinLimitRule(QObject* parent = nullptr);

    void setUp() override;

    QString instanceName() const { return m_instanceName; }
    void setInstanceName(const QString& name);
    bool callFromRepOrderSubmission() const { return m_callFromRepOrderSubmission; }
    void setCallFromRepOrderSubmission(bool on);
    bool hasForgotPinLink() const;
    bool hasSkipLink() const;
    bool compact() const;
    // This pad's skip is announced for the PIN set-up screen, not taken as the controller's.
    void skipPin() override;

Q_SIGNALS:
    void formChanged();

protected:
    void checkEntry(const QString& pin) override;
    void setUpConfirmed(const QString& pin) override;
    QString setUpMismatchCode() const override;
    QString passwordCheckMark() const override;
    void passwordConfirmed() override;

private:
    void compare(const QString& pin);
    int limit() const;
    bool limitReached(int count) const;
    void setCount(int count);
    void announce(const EventKey& key);

    QString m_instanceName;
    bool m_callFromRepOrderSubmission = false;
    // The boxes' entry was checked; a save tap or a late check does not hand it on again.
    bool m_entryChecked = false;
};
