#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class CustomerDetailsModel;
class CustomerModel;
class Event;
class ICustomerSyncMark;
class IPageLoadTracker;
class ISyncState;
class LanguageModel;
class ValidateCustomerModel;

// The add-customer pop-over's rules, one instance per pop-over. What is sent: on a
// representative's device the form's values as a new customer, as the edit of the opener's
// customer (its customer id and stored row), or, for the customer the up-sync could not send
// while that up-sync is marked as running, as a new profile under its own row; on a customer's
// device the look-up of the representatives who know her e-mail comes first, and an "AE"
// profile found there is updated instead of a new one made. What follows the answer: the
// customer book updated, or the customer's own registration (user record, push, bag e-mail,
// menu); the gateway's errors split by field. Answers are taken only for this model's own
// request and never while a full sync runs; one save at a time.
class AddCustomerPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString openFrom READ openFrom WRITE setOpenFrom NOTIFY modeChanged)
    Q_PROPERTY(QString viewOpenFrom READ viewOpenFrom WRITE setViewOpenFrom NOTIFY modeChanged)
    Q_PROPERTY(QVariantMap data READ data NOTIFY dataChanged)
    // [{name, message}] in the order of the message; names with their first letter in lower
    // case, "" for a piece that names no field.
    Q_PROPERTY(QVariantList fieldErrors READ fieldErrors NOTIFY errorsChanged)
    Q_PROPERTY(QString globalError READ globalError NOTIFY errorsChanged)
public:
    explicit AddCustomerPresentationModel(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    QString openFrom() const { return m_openFrom; }
    void setOpenFrom(const QString& tag);
    QString viewOpenFrom() const { return m_viewOpenFrom; }
    void setViewOpenFrom(const QString& tag);
    QVariantMap data() const { return m_data; }
    QVariantList fieldErrors() const { return m_fieldErrors; }
    QString globalError() const { return m_globalError; }
    // The message of the first piece on that field; "" when none.
    QString fieldError(const QString& name) const;

    // The market's customer field list.
    Q_INVOKABLE QVariant customerFields() const;
    // The opener's record (a CustomerVO, or the up-sync's flat form) as the form's fill
    // object, which also becomes data.
    Q_INVOKABLE QVariantMap takeRecord(const QVariant& record);
    // The form passed its checks: an edit carries the record's customer id and row.
    Q_INVOKABLE void save(const QVariantMap& values);
    // values: the form's read-back object (address fields under "addr").
    Q_INVOKABLE void addDataPresentationModel(const QVariantMap& values,
                                              const QString& custId = QString(), int id = 0);
    // Splits a save error message: "text:FieldName" pieces joined by "|".
    Q_INVOKABLE void showSaveError(const QString& message);
    // The up-sync's refusal of the customer being corrected.
    Q_INVOKABLE void showSyncError();
    // Leaving without saving; changes ask first.
    Q_INVOKABLE void cancel(bool formEdited);
    // The pop-over is left: leaving() first, then the refused customer is dropped and the
    // up-sync goes on, or POP_OVERVIEW_DEACTIVATED on the bus.
    Q_INVOKABLE void leave();
    // The save succeeded and the pop-over closes: its click record, then
    // POP_OVERVIEW_DEACTIVATED on the bus.
    Q_INVOKABLE void saved(bool fromWishlist);
    // The form's checks failed: the "DE2" error record.
    Q_INVOKABLE void trackInvalidForm(const QString& section, const QString& pageName);

    Q_INVOKABLE bool isSyncReentry() const;

Q_SIGNALS:
    void modeChanged();
    void dataChanged();
    void errorsChanged();
    // The pop-over closes and raises its cancel event.
    void leaving();

private:
    void onSaved();
    void onSaveFailed(const Event& event);
    void onLookedUp(const Event& event);
    void onNotFound();
    void onUnanswered();
    void send(const QString& custId = QString());
    void updateCustomerBook();
    void registerCustomer();
    bool isEditSource() const;
    bool isRep() const;
    bool isSyncing() const;
    bool isCustomerSyncing() const;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data);
    QString text(const QString& key) const;

    CustomerModel* m_customerModel = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    ValidateCustomerModel* m_validator = nullptr;
    ISyncState* m_syncState = nullptr;
    ICustomerSyncMark* m_customerSync = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    QString m_openFrom;
    QString m_viewOpenFrom;
    QVariantMap m_data;
    QVariantList m_fieldErrors;
    QString m_globalError;
    bool m_lookingUp = false;
    bool m_saving = false;
};
