#pragma once

#include "SettingsPresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// The model of the customer's settings screen (CustomerSettingsView), read once when the
// screen is made: the own representative's row, the push block, the reset (the only way to
// another market or language) and the way to the representative sign-in.
class CustomerSettingsPresentationModel : public SettingsPresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pushShown READ pushShown NOTIFY built)
    Q_PROPERTY(bool repRowShown READ repRowShown NOTIFY built)
    Q_PROPERTY(QString repName READ repName NOTIFY built)
    Q_PROPERTY(QString repPhoto READ repPhoto NOTIFY built)
public:
    static inline const QString VIEW = QStringLiteral("CustomerSettingsView");
    static inline const QString PAGE = QStringLiteral("Settings:CustomerLanding");

    using SettingsPresentationModel::SettingsPresentationModel;

    void setUp() override;

    bool pushShown() const { return m_pushShown; }
    bool repRowShown() const;
    QString repName() const;
    QString repPhoto() const;

    Q_INVOKABLE void openRepProfile();
    // The reset button.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void onReset();
    Q_INVOKABLE void login();

protected:
    QString viewName() const override { return VIEW; }
    QString pageName() const override { return PAGE; }
    SettingsRules::ReportButton reportButton(const AppConfigVO& settings) const override;

private:
    QVariant selectedRep() const;

    bool m_pushShown = false;
};
