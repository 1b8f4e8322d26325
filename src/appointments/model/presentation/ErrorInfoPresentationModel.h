#pragma once

#include "core/context/PresentationModel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

class AppConfigModel;
class GlobalViewManager;
class IFieldAppointmentModel;
class ISelfAppointmentModel;
class LanguageModel;

// The model of the two appointment result screens (ErrorInfoView for the self appointment,
// FieldAppointmentInfoView for the field appointment): it turns the outcome record the form
// pushed into the header, the body and the controls to offer, and leaves the screen by back
// (to the form step, its entries kept) or by Home (the form's saved steps emptied).
class ErrorInfoPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    // Which flow the screen ends; set by the screen before show().
    Q_PROPERTY(bool fieldAppointment MEMBER m_field NOTIFY outcomeChanged)
    Q_PROPERTY(QString header READ header NOTIFY outcomeChanged)
    Q_PROPERTY(QString body READ body NOTIFY outcomeChanged)
    Q_PROPERTY(bool backVisible READ backVisible NOTIFY outcomeChanged)
    Q_PROPERTY(bool homeVisible READ homeVisible NOTIFY outcomeChanged)
    Q_PROPERTY(QString homeLabel READ homeLabel NOTIFY outcomeChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // The outcome of record: the confirmation without errCd, else its code's row.
    Q_INVOKABLE void show(const QVariantMap& record);
    // "Become a Rep", or its confirmation page for a record with isSubmited true.
    Q_INVOKABLE QString pageNameOf(const QVariantMap& record) const;
    Q_INVOKABLE void back();
    Q_INVOKABLE void home();

    QString header() const { return m_header; }
    QString body() const { return m_body; }
    bool backVisible() const { return m_backVisible; }
    bool homeVisible() const { return m_homeVisible; }
    QString homeLabel() const;

Q_SIGNALS:
    void outcomeChanged();

private:
    QString prefix() const;
    QString text(const QString& key, const QString& fallback) const;
    QString errorText(const QVariantMap& record) const;
    QString contactNumber() const;

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    ISelfAppointmentModel* m_selfAppointment = nullptr;
    IFieldAppointmentModel* m_fieldAppointment = nullptr;
    QPointer<GlobalViewManager> m_views;
    bool m_field = false;
    QString m_header;
    QString m_body;
    bool m_backVisible = false;
    bool m_homeVisible = false;
};
