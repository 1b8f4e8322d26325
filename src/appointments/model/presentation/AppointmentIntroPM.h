#pragma once

#include "core/context/PresentationModel.h"

#include <QPointer>
#include <QString>

class AppConfigModel;
class GlobalViewManager;
class LanguageModel;

// What the two appointment intro pages share: the header and body texts of the market, the
// picture its settings name, Continue to the form's first step and back.
class AppointmentIntroPM : public PresentationModel {
    Q_OBJECT
    Q_PROPERTY(QString header READ header NOTIFY textsChanged)
    Q_PROPERTY(QString body READ body NOTIFY textsChanged)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY textsChanged)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY textsChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // The page became active: the texts again.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void continueToForm();
    Q_INVOKABLE void back();

    QString header() const { return m_header; }
    QString body() const { return m_body; }
    QString continueLabel() const;
    // Empty when the market shows no picture.
    QString imageSource() const;

Q_SIGNALS:
    void textsChanged();

protected:
    struct Keys {
        QString header, body, formScreen;
    };
    virtual Keys keys() const = 0;
    virtual QString imageSetting(const AppConfigModel& config) const = 0;

private:
    QString text(const QString& key, const QString& fallback) const;

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    QPointer<GlobalViewManager> m_views;
    QString m_header;
    QString m_body;
};
