#pragma once

#include "PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

class CustomerDetailsModel;
class Event;
class CustomerModel;
class LanguageModel;

// The add-customer pop-over's rules, so far for the customer that the up-sync could not send:
// the gateway's field errors by form field (the field name with its first letter in lower
// case) and the error that names no field, after the form's general error text; saving the
// corrected customer as an ordinary save of its row, which replaces the customer in the book
// once the gateway took it (a refusal shows its errors again); and dropping that customer
// (confirmed when the form was edited), after which the up-sync goes on with the customers
// still unsent. Each correction acts on its own customer: the next refused one follows once
// this one is done.
class AddCustomerPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY errorsChanged)
    Q_PROPERTY(QString globalError READ globalError NOTIFY errorsChanged)
public:
    explicit AddCustomerPresentationModel(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    // Saves the form's values (flat, as the form shows them) as the corrected customer; the
    // form is left once the gateway took it.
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
    void readErrors(const QString& message);
    void onSaved();
    void onSaveFailed(const Event& event);
    void finish();
    QString text(const QString& key) const;

    CustomerModel* m_customerModel = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
    LanguageModel* m_language = nullptr;
    QVariantMap m_fieldErrors;
    QString m_globalError;
    bool m_saving = false;
};
