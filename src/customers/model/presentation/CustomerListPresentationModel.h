#pragma once

#include "core/context/PresentationModel.h"
#include "core/events/EventKey.h"
#include "core/model/RecordListModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

class AppConfigModel;
class CustomerDetailsModel;
class Event;
class ILoginModel;
class LanguageModel;
class NetworkManager;

// The rules of the customer picker, shared by the customer list and details screens (each
// holds its own instance): selecting a customer and raising the selection event of the
// picker's target key, the reload relay, the outcome of a customer deletion and the start-order
// prompt. Every live instance handles every customers' model event, as the screens expect.
class CustomerListPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString targetView READ targetView WRITE setTargetView NOTIFY targetViewChanged)
    // Read from the user record on every access, so it is never behind it; -1 when none.
    Q_PROPERTY(int appPin READ appPin NOTIFY appPinChanged)
    Q_PROPERTY(int allowCustInfoUpdate READ allowCustInfoUpdate NOTIFY wiredChanged)
public:
    explicit CustomerListPresentationModel(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    QString targetView() const { return m_targetView; }
    void setTargetView(const QString& key);
    int appPin() const;
    // The market's fullRepOrdering.allowCustInfoUpdate; 0 without the block.
    int allowCustInfoUpdate() const;

    // The customer (a CustomerDetailsVO) becomes the selected one; then the event of the
    // target key, without data. An empty or unknown key only selects.
    Q_INVOKABLE void updateSelectedCustomer(const QVariant& customer);
    // Offline: the no-connection alert and no request.
    Q_INVOKABLE void loadCustomerList();
    // The selected customer becomes the default customer, then the start-order prompt.
    Q_INVOKABLE void openAlertPopupToSelect();
    // A new collection of the picker's rows, owned by this model: the grouped list and, in a
    // full-ordering market, the representative's own entry.
    Q_INVOKABLE RecordListModel* pickerRows();

    // The own entry goes on top when the rows are empty, start with a heading, or start with a
    // customer whose id is neither "0" nor "".
    static QList<CustomerDetailsVO> withOwnEntry(QList<CustomerDetailsVO> rows,
                                                 const std::optional<CustomerDetailsVO>& own);
    static std::optional<EventKey> selectionEventOf(const QString& targetKey);

    CustomerDetailsModel* customerDetailsModel() const { return m_customers; }
    AppConfigModel* appConfigModel() const { return m_config; }
    LanguageModel* languageModel() const { return m_language; }
    ILoginModel* loginModel() const { return m_login; }
    NetworkManager* networkManager() const { return m_network; }

Q_SIGNALS:
    void targetViewChanged();
    void appPinChanged();
    void wiredChanged();

private:
    void onDetailsLoaded();
    void onDetailsError(const Event& event);
    void onCustomerDeleted();
    void onDeletionFailed(const Event& event);
    std::optional<CustomerDetailsVO> ownEntry() const;
    QString text(const QString& key) const;

    CustomerDetailsModel* m_customers = nullptr;
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    ILoginModel* m_login = nullptr;
    NetworkManager* m_network = nullptr;
    QString m_targetView;
};
