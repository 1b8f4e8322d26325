#include "AddCustomerPresentationModel.h"

#include "AlertManager.h"
#include "CustomerDetailsModel.h"
#include "CustomerModel.h"
#include "CustomerModelEvent.h"
#include "EventBus.h"
#include "LanguageModel.h"
#include "SyncModelEvent.h"

AddCustomerPresentationModel::AddCustomerPresentationModel(QObject* parent)
    : PresentationModel(parent)
{}

void AddCustomerPresentationModel::wire(Context& context)
{
    m_customerModel = context.get<CustomerModel>();
    m_customers = context.get<CustomerDetailsModel>();
    m_language = context.get<LanguageModel>();
}

void AddCustomerPresentationModel::subscribe(EventBus& bus)
{
    bus.on(CustomerModelEvent::CUSTOMER_DATA_SAVE, this, &AddCustomerPresentationModel::onSaved);
    bus.on(CustomerModelEvent::CUSTOMER_DATA_FAIL, this,
           &AddCustomerPresentationModel::onSaveFailed);
}

void AddCustomerPresentationModel::setUp()
{
    readSyncErrors();
}

// "message:fieldName|message": each pair goes to its field; a piece without a field name is
// the general error.
void AddCustomerPresentationModel::readSyncErrors()
{
    if (m_customerModel)
        readErrors(m_customerModel->errorMessage);
}

void AddCustomerPresentationModel::readErrors(const QString& message)
{
    m_fieldErrors.clear();
    m_globalError.clear();
    const QStringList pieces = message.split(u'|', Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        const qsizetype colon = piece.lastIndexOf(u':');
        QString field = colon < 0 ? QString() : piece.mid(colon + 1);
        if (field.isEmpty()) {
            m_globalError = text(QStringLiteral("customer_add_global_error")) + u'\n' + piece;
            continue;
        }
        field[0] = field.at(0).toLower();
        m_fieldErrors.insert(field, piece.left(colon));
    }
    emit errorsChanged();
}

void AddCustomerPresentationModel::saveSyncCustomer(const QVariantMap& form)
{
    if (!m_customerModel || m_saving)
        return;
    // The form nests the address fields under "addr", as the customer model takes them.
    QVariantMap data;
    QVariantMap address;
    const QMetaObject& addressFields = AddressVO::staticMetaObject;
    for (auto field = form.cbegin(); field != form.cend(); ++field) {
        const QByteArray name = field.key().toLatin1();
        if (field.key() == QLatin1String("id") || field.key() == QLatin1String("uid"))
            continue;
        if (addressFields.indexOfProperty(name.constData()) >= 0)
            address.insert(field.key(), field.value());
        if (CustomerVO::staticMetaObject.indexOfProperty(name.constData()) >= 0)
            data.insert(field.key(), field.value());
    }
    data.insert(QStringLiteral("addr"), address);
    m_saving = true;
    m_customerModel->addCustomer(data, QString(), m_customerModel->saveCustomerVO.id);
}

// The corrected customer replaces its row in the book, whether the gateway took it or it was
// kept unsent for want of a network.
void AddCustomerPresentationModel::onSaved()
{
    if (!m_saving)
        return;
    m_saving = false;
    if (m_customers && m_customerModel)
        m_customers->addAndUdateCustomerList(m_customerModel->saveCustomerVO);
    finish();
}

void AddCustomerPresentationModel::onSaveFailed(const Event& event)
{
    if (!m_saving)
        return;
    m_saving = false;
    readErrors(event.data().toMap().value(QStringLiteral("message")).toString());
}

void AddCustomerPresentationModel::finish()
{
    if (m_customerModel)
        m_customerModel->correctionDone();
    emit left();
}

void AddCustomerPresentationModel::cancelSyncCustomer(bool formEdited)
{
    if (!formEdited) {
        abandonSyncCustomer();
        return;
    }
    // The second button only closes the alert: the form stays.
    AlertManager::showAlert(text(QStringLiteral("mdec_body")), text(QStringLiteral("mdec_header")),
                            text(QStringLiteral("mdec_btn_yes")),
                            AlertListener(this, [this] { abandonSyncCustomer(); }), false, {}, true,
                            text(QStringLiteral("mddc_btn_cancel")));
}

void AddCustomerPresentationModel::abandonSyncCustomer()
{
    // Taken first: the screen may go with this model once it is left.
    EventBus* events = bus();
    if (m_customerModel && m_customers)
        m_customers->deleteAndUdateCustomerList(m_customerModel->saveCustomerVO);
    finish();
    if (events)
        events->dispatch(SyncModelEvent(SyncModelEvent::START_CUSTOMER_SYNC));
}

QString AddCustomerPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
