#include "AddCustomerPresentationModel.h"

#include "AlertManager.h"
#include "CustomerDetailsModel.h"
#include "CustomerModel.h"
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

void AddCustomerPresentationModel::setUp()
{
    readSyncErrors();
}

// "message:fieldName|message": each pair goes to its field; a piece without a field name is
// the general error.
void AddCustomerPresentationModel::readSyncErrors()
{
    if (!m_customerModel)
        return;
    m_fieldErrors.clear();
    m_globalError.clear();
    const QStringList pieces = m_customerModel->errorMessage.split(u'|', Qt::SkipEmptyParts);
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
    if (m_customerModel)
        m_customerModel->resendCustomer(form);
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
        m_customers->removeCustomer(m_customerModel->saveCustomerVO.id);
    emit left();
    if (events)
        events->dispatch(SyncModelEvent(SyncModelEvent::START_CUSTOMER_SYNC));
}

QString AddCustomerPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
