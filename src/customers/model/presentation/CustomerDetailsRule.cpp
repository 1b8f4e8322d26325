/*
 * Runs one customer details screen on its own copy of the selected customer, which setUp takes and
 * the lines, icons and contact entries are worked out from. A deletion goes from confirmDeletion
 * to onDeleteConfirmed, which splits by the PIN setting. One way leads through the password popup
 * and the sign-in model, the other through pinWanted, pinPopOverOpened and a VALIDATE_PIN event,
 * and both end in deleteCustomer. The answers come back over the shared bus, where other screens'
 * answers pass too, so each handler first tests a mark this model set earlier: the caller key, the
 * pending PIN flag or m_deletingOutsideBook.
 */
#include "CustomerDetailsRule.h"

#include "account/model/ILoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/PasswordReentryPopup.h"
#include "core/time/Scheduler.h"
#include "customers/events/CustomerModelEvent.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/CustomerModel.h"
#include "customers/utils/CustomerDetailLines.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/PasswordRecheck.h"

namespace {
const QString CUSTOMER_TYPE_AN = QStringLiteral("AN");
const QString BROCHURES = QStringLiteral("Brochures");
const QString BROCHURE_VIEW = QStringLiteral("BrochureView");
const QString CONTACT_NAME = QStringLiteral("contactName");
} // namespace

CustomerDetailsRule::CustomerDetailsRule(QObject* parent)
    : PresentationModel(parent)
{}

void CustomerDetailsRule::wire(Context& context)
{
    m_customers = context.get<CustomerDetailsModel>();
    m_customerModel = context.get<CustomerModel>();
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_login = context.get<ILoginModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
}

void CustomerDetailsRule::subscribe(EventBus& bus)
{
    // The two password handlers take no event, so nothing in the answer itself tells whose check
    // it was; they go by the caller mark on the sign-in model instead.
    bus.on(AppDataEvent::PASSWORD_VALIDATION_SUCCESS, this, &CustomerDetailsRule::onPasswordValid);
    bus.on(AppDataEvent::PASSWORD_VALIDATION_FAILURE, this,
           &CustomerDetailsRule::onPasswordInvalid);
    bus.on(RepScreenLockEvent::VALIDATE_PIN, this, &CustomerDetailsRule::onValidatePin);
    bus.on(CustomerModelEvent::CUSTOMER_DELETED, this, &CustomerDetailsRule::onDeleted);
}

// Taken once: a later change of the selection is shown when the screen is made again.
void CustomerDetailsRule::setUp()
{
    // With no model, no selection or a value of another type the copy becomes an empty record, so
    // a customer from an earlier setUp does not stay on screen.
    const QVariant selected = m_customers ? m_customers->selectedCustomer() : QVariant();
    m_customer = selected.canConvert<CustomerDetailsVO>() ? selected.value<CustomerDetailsVO>()
                                                          : CustomerDetailsVO();
    // The lines, both icons and userActionType share this one signal, so a change of the settings
    // alone does not make the screen read them again.
    emit customerChanged();
}

void CustomerDetailsRule::tearDown()
{
    if (m_pinPopOver)
        m_pinPopOver->deleteLater();
    // deleteLater leaves the pop-over alive until the event loop runs again. Clearing the pointer
    // now makes pinDeletionPending false at once, and a late close of the old pop-over no longer
    // matches in the handler connected by pinPopOverOpened.
    m_pinPopOver.clear();
}

// ---- Lines, icons, contact bar -------------------------------------------------------------

QVariant CustomerDetailsRule::customer() const
{
    return QVariant::fromValue(m_customer);
}

QString CustomerDetailsRule::originText() const
{
    // Type "AN" reads as created by the representative; every other type, an empty one included,
    // reads as created by the customer.
    return text(m_customer.custTyp == CUSTOMER_TYPE_AN ? QStringLiteral("cp_created_by_rep")
                                                       : QStringLiteral("cp_created_by_cust"));
}

QString CustomerDetailsRule::addressText() const
{
    return CustomerDetailLines::addressText(m_customer.addressVO);
}

QString CustomerDetailsRule::mobileLine() const
{
    return CustomerDetailLines::phoneLine(m_customer.mobileStdPhonCd, m_customer.mobileNo);
}

QString CustomerDetailsRule::dayLine() const
{
    return CustomerDetailLines::phoneLine(m_customer.dytmStdPhonCd, m_customer.dayPhoneNumber);
}

// The member pointer picks which setting to read, so one null-checked path serves them all. The
// fallback stands in when the configuration, its settings or the full ordering block is absent; a
// block that is there wins even when its value is 0.
int CustomerDetailsRule::fullOrderingValue(int FullRepOrderingVO::*field, int fallback) const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? block->*field : fallback;
}

bool CustomerDetailsRule::showEdit() const
{
    return CustomerDetailLines::showsEdit(
        fullOrderingValue(&FullRepOrderingVO::allowCustInfoUpdate, 0), m_customer.custTyp);
}

bool CustomerDetailsRule::showDelete() const
{
    // The fallbacks differ on purpose of the call: without the block, the info update setting
    // counts as 0 and the digital delete setting as 1.
    return CustomerDetailLines::showsDelete(
        fullOrderingValue(&FullRepOrderingVO::allowCustInfoUpdate, 0),
        fullOrderingValue(&FullRepOrderingVO::allowDigitalCustDelete, 1), m_customer.custTyp);
}

QString CustomerDetailsRule::userActionType() const
{
    // Without a configuration the user counts as not a representative, which gives "CusttoRep".
    const bool rep = m_config && m_config->userVO().isRep != 0;
    return rep ? QStringLiteral("ReptoCust") : QStringLiteral("CusttoRep");
}

QVariantList CustomerDetailsRule::contactEntries() const
{
    return CustomerDetailLines::contactEntries(m_customer);
}

QVariant CustomerDetailsRule::editRecord() const
{
    // Looked up at each call with the setUp copy as the key; without the customers' model the
    // pop-over gets an empty record.
    return m_customers ? QVariant::fromValue(m_customers->getCustomerVO(m_customer))
                       : QVariant::fromValue(CustomerVO());
}

// ---- Navigation ----------------------------------------------------------------------------

QUrl CustomerDetailsRule::screenUrl(const QString& name) const
{
    return ScreenRegistry::instance().resolve(name).url;
}

void CustomerDetailsRule::pushScreen(const QString& name) const
{
    // The navigator is asked for at each call and not kept; when there is none, the push is
    // dropped without a message.
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(name);
}

void CustomerDetailsRule::popScreen() const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}

void CustomerDetailsRule::trackStartOrder()
{
    track(QStringLiteral("CustomerList"), QStringLiteral("CustomerDetailsView"),
          QStringLiteral("pageLoad"),
          {{QStringLiteral("pageName"), QStringLiteral("StartOrderModal")}});
}

// ---- Deletion ------------------------------------------------------------------------------

void CustomerDetailsRule::confirmDeletion()
{
    QVariantMap page{{QStringLiteral("viewPageName"), QStringLiteral("Brochure:Rep:DeleteContact")},
                     {QStringLiteral("pageName"), QStringLiteral("ContactDeleteView")}};
    // An empty name is left out of this page load, while the click tracked in onDeleteConfirmed
    // carries the name even when it is empty.
    if (!m_customer.displayName.isEmpty())
        page.insert(CONTACT_NAME, m_customer.displayName);
    // Only the Delete button gets a listener. No field has changed by this point, so Cancel has
    // nothing to undo here.
    AlertManager::showAlert(text(QStringLiteral("mddc_body")), text(QStringLiteral("mddc_header")),
                            text(QStringLiteral("mddc_btn_delete")),
                            AlertListener(this, [this] { onDeleteConfirmed(); }), true, {}, true,
                            text(QStringLiteral("mddc_btn_cancel")));
    track(BROCHURES, BROCHURE_VIEW, QStringLiteral("pageLoad"), page);
}

void CustomerDetailsRule::onDeleteConfirmed()
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Only a setting of exactly 0 leads to the password. A value of 1, or settings that are not
    // there, leads to the PIN pop-over, which the screen opens on pinWanted.
    if (settings && settings->enableDisablePin == 0) {
        AlertManager::closeAlert();
        // The confirmation is closed first and the popup follows 100 ms later, so the two are not
        // swapped within the same call.
        Scheduler::current().after(PASSWORD_POPUP_DELAY_MS, this, [this] { showPasswordPopup(); });
    } else {
        emit pinWanted();
    }
    track(BROCHURES, BROCHURE_VIEW, QStringLiteral("trackClick"),
          {{QStringLiteral("linkName"), QStringLiteral("Brochure:Rep:Delete:Contact")},
           {QStringLiteral("pageName"), BROCHURE_VIEW},
           {QStringLiteral("eventType"), QStringLiteral("Brochure:Delete:Contact")},
           {CONTACT_NAME, m_customer.displayName}});
}

void CustomerDetailsRule::showPasswordPopup()
{
    PasswordReentryPopup::Texts texts =
        PasswordRecheck::texts([this](const QString& key) { return text(key); });
    // Replaces the wrong-password text among the shared ones, so it has to stand after the call
    // that fills them and before show.
    texts.wrongPassword = text(QStringLiteral("error_100"));
    PasswordReentryPopup::show(
        texts,
        WeakHandler<const QString&>(this, [this](const QString& typed) { checkPassword(typed); }),
        WeakHandler<>(this, [this] { openForgotPassword(); }));
}

void CustomerDetailsRule::checkPassword(const QString& password)
{
    if (!m_login || !m_config)
        return;
    // The mark is set before the request, so that an answer arriving while validatePassword still
    // runs is already recognised as this screen's.
    m_login->setCallFrom(CALLER_KEY);
    m_login->validatePassword(m_config->userVO().userId, password);
}

void CustomerDetailsRule::onPasswordValid()
{
    if (!m_login || m_login->callFrom() != CALLER_KEY)
        return;
    // Dropping the mark before going on makes a repeated success event stop at the test above, so
    // one check leads to one deletion.
    m_login->setCallFrom(QString());
    PasswordReentryPopup::checkPassed();
    deleteCustomer();
}

void CustomerDetailsRule::onPasswordInvalid()
{
    if (!m_login || m_login->callFrom() != CALLER_KEY)
        return;
    // The next attempt sets the mark again in checkPassword; until then, further password answers
    // are ignored here.
    m_login->setCallFrom(QString());
    PasswordReentryPopup::checkFailed();
}

void CustomerDetailsRule::openForgotPassword()
{
    if (bus())
        PasswordRecheck::openForgotPassword(*bus(),
                                            [this](const QString& key) { return text(key); });
}

// The pop-over's own close, by any path, ends the deletion it was opened for.
void CustomerDetailsRule::pinPopOverOpened(QQuickItem* popOver)
{
    // A null item or one of another type gives null here, which leaves no deletion pending.
    auto* pin = qobject_cast<PopOverView*>(popOver);
    // A different earlier pop-over is discarded, but the same one reported again is kept.
    if (m_pinPopOver && m_pinPopOver != pin)
        m_pinPopOver->deleteLater();
    m_pinPopOver = pin;
    m_pinPopOverForDeletion = pin != nullptr;
    if (pin)
        connect(pin, &PopOverView::isOpenChanged, this, [this, pin] {
            // A replaced pop-over can still report its closing before it is destroyed. Comparing
            // it with the current one keeps that from ending the newer deletion, and the flag test
            // keeps a close after an accepted PIN from signalling a second time.
            if (pin == m_pinPopOver && !pin->isOpen() && m_pinPopOverForDeletion) {
                m_pinPopOverForDeletion = false;
                emit pinDeletionChanged();
            }
        });
    emit pinDeletionChanged();
}

// Only the PIN of the pop-over this screen opened for a deletion: another keypad's PIN is its
// own feature's to judge, so no mismatch error is sent to it from here.
void CustomerDetailsRule::onValidatePin(const Event& event)
{
    if (!pinDeletionPending())
        return;
    bool number = false;
    const int entered = RepScreenLockEvent::passwordOf(event).toInt(&number);
    const int pin = m_config ? m_config->userVO().pin : -1;
    // Both sides are compared as numbers, so "0042" matches a PIN of 42. The number flag is needed
    // because a failed conversion gives 0, which would otherwise equal a PIN of 0.
    if (!number || entered != pin) {
        if (bus())
            bus()->dispatch(ViewEvent(ViewEvent::SHOW_PINCODE_ERROR, true));
        // The deletion stays pending after a mismatch, so the PIN can be typed again in the same
        // pop-over.
        return;
    }
    // Cleared before close, because the close handler takes a closing with the flag still set as
    // the end of the deletion and would signal again. It also makes a second VALIDATE_PIN event
    // stop at the pending test.
    m_pinPopOverForDeletion = false;
    emit pinDeletionChanged();
    m_pinPopOver->close();
    deleteCustomer();
}

void CustomerDetailsRule::deleteCustomer()
{
    if (!m_customerModel)
        return;
    const CustomerVO record = m_customers ? m_customers->getCustomerVO(m_customer) : CustomerVO();
    // Decided before the request, since by the time the deletion is reported the list model may
    // already have removed the record. An id of 0 with an empty custId means the book does not
    // hold the customer; an id of 7, or an id of 0 with a custId of "A1", means it does.
    m_deletingOutsideBook = record.id <= 0 && record.custId.isEmpty();
    // Nothing in this class takes the loader down again; CustomerListPresentationModel hides it on
    // both the deleted and the failed event.
    LoadingManager::showBusyLoader();
    m_customerModel->deleteCustomer(m_customer);
}

// The book removes its own customers and tells the screens; for one it does not hold (the
// own entry, a customer of a pending order) there is nothing to remove, and the screen closes.
void CustomerDetailsRule::onDeleted()
{
    if (!m_deletingOutsideBook)
        return;
    // Reset before the signal, so that a further deletion event does not ask the screen to close
    // twice.
    m_deletingOutsideBook = false;
    emit closeWanted();
}

void CustomerDetailsRule::track(const QString& section, const QString& view, const QString& action,
                                const QVariantMap& data) const
{
    if (m_tracker)
        m_tracker->track(section, view, action, data);
}

QString CustomerDetailsRule::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
