#pragma once

#include "SettingsPresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class Event;
class ISelfAppointmentModel;
class ISocialProfileRepModel;

// The model of the representative's settings screen (RepSettingsView): the own profile row,
// the PIN lock switched off through the validation pop-over and on through the PIN set-up
// screen, the PIN change, the push block and the reset, which is the representative's logout.
//
// The switch's last position is kept: a right PIN stores it as the lock setting, a cancel of
// the pop-over puts the switch back on without storing anything.
class RepSettingsPresentationModel : public SettingsPresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pinChangeShown READ pinChangeShown NOTIFY built)
    Q_PROPERTY(bool pinSwitchOn READ pinSwitchOn NOTIFY pinChanged)
    Q_PROPERTY(bool resetPinShown READ resetPinShown NOTIFY pinChanged)
    Q_PROPERTY(bool pushShown READ pushShown NOTIFY built)
    Q_PROPERTY(int enableGenericPushNotification READ enableGenericPushNotification NOTIFY built)
    Q_PROPERTY(bool newCampaignsShown READ newCampaignsShown NOTIFY built)
    Q_PROPERTY(QString profileName READ profileName NOTIFY built)
    Q_PROPERTY(QString profilePhoto READ profilePhoto NOTIFY built)
public:
    static inline const QString VIEW = QStringLiteral("RepSettingsView");
    static inline const QString PAGE = QStringLiteral("Settings:RepLanding");
    static inline const QString REP_LOCK_VIEW = QStringLiteral("RepLockView");

    using SettingsPresentationModel::SettingsPresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    bool pinChangeShown() const { return m_pinChangeShown; }
    bool pinSwitchOn() const { return m_switchOn; }
    bool resetPinShown() const { return m_resetPinShown; }
    bool pushShown() const;
    int enableGenericPushNotification() const;
    bool newCampaignsShown() const;
    QString profileName() const;
    QString profilePhoto() const;

    // Each time the screen becomes the active one.
    Q_INVOKABLE void activate();
    // The user moved the PIN switch.
    Q_INVOKABLE void pinSwitchMoved(bool selected);
    Q_INVOKABLE void openProfile();
    // The reset button: the become-a-representative form data goes whatever follows.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void onRepLogout();

Q_SIGNALS:
    void pinChanged();

protected:
    QString viewName() const override { return VIEW; }
    QString pageName() const override { return PAGE; }
    SettingsRules::ReportButton reportButton(const AppConfigVO& settings) const override;

private:
    void onValidatePin(const Event& event);
    void onValidationCancelled();
    void changePin();
    QVariant socialProfile() const;

    ISelfAppointmentModel* m_selfAppointment = nullptr;
    ISocialProfileRepModel* m_socialProfile = nullptr;
    bool m_pinChangeShown = false;
    bool m_resetPinShown = false;
    bool m_switchOn = false;
    // The validation pop-over was opened from here and has not answered yet.
    bool m_validating = false;
};
