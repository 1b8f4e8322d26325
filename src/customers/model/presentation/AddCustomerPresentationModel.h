#pragma once

#include "PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

class CustomerDetailsModel;
class CustomerModel;
class LanguageModel;

// The add-customer pop-over's rules, so far for the customer that the up-sync could not send:
// the gateway's field errors by form field (the field name with its first letter in lower
// case) and the error that names no field, after the form's general error text; sending the
// corrected customer again; and dropping that customer (confirmed when the form was edited),
// after which the up-sync goes on with the customers still unsent.
class AddCustomerPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY errorsChanged)
    Q_PROPERTY(QString globalError READ globalError NOTIFY errorsChanged)
public:
    explicit AddCustomerPresentationModel(QObject* parent = nullptr);

    void wire(Context& context) override;
    void setUp() override;

    // Sends the form's values as the corrected customer; then the form is left.
    Q_INVOKABLE void saveSyncCustomer(const QVariantMap& form);
    // Leaving without saving: an edited form asks first. Dropping the customer ends in left().
    Q_INVOKABLE void cancelSyncCustomer(bool formEdited);
    // Out of the customer list and its table; then SyncModelEvent::START_CUSTOMER_SYNC.
    Q_INVOKABLE void abandonSyncCustomer();

    QVariantMap fieldErrors() const { return m_fieldErrors; }
    QString globalError() const { return m_globalError; }

Q_SIGNALS:
    void errorsChanged();
    // The form is done with: the screen closes.
    void left();

private:
    void readSyncErrors();
    QString text(const QString& key) const;

    CustomerModel* m_customerModel = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
    LanguageModel* m_language = nullptr;
    QVariantMap m_fieldErrors;
    QString m_globalError;
};
