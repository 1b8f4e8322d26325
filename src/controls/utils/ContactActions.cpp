/*
 * Carries out a tap on a contact button: mail, map, message or call. act routes by kind; on iOS
 * mail and messages go to the native extension, and the rest opens as a link. Entries with several
 * numbers take two steps: chooseAndOpen stores the numbers and link kind and emits chooseNumber,
 * then pickNumber opens the one picked. Mail, message and call taps are also reported to the page
 * tracker under the current userActionType.
 */
#include "ContactActions.h"

#include "ContactLinks.h"
#include "controls/events/ContactNavigatorEvent.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/controllers/ANEController.h"
#include "core/utils/AppUtils.h"
#include "core/utils/Utils.h"
#include "platform/device/DeviceFeatures.h"
#include "platform/links/UrlOpener.h"
#include "shell/managers/IPageLoadTracker.h"

#include <QVariantMap>

namespace {
const QString SECTION_AND_VIEW = QStringLiteral("CustomerView");
const QString TRACK_CLICK = QStringLiteral("trackClick");
const QString LINK_TYPE_O = QStringLiteral("o");
const QString COLON = QStringLiteral(":");
const QString LINK_EMAIL = QStringLiteral("Email");
const QString LINK_TEXT = QStringLiteral("Text");
const QString LINK_CALL = QStringLiteral("Call");

bool isIos()
{
    return AppUtils::getDeviceType() == AppUtils::DEVICE_IOS;
}

bool openLink(const QUrl& url)
{
    if (url.isEmpty())
        return false;
    UrlOpener& opener = UrlOpener::current();
    // The tel and sms links of openNumberLink pass through here, so both schemes are allowed
    // before the URL is opened.
    opener.allowScheme(QStringLiteral("tel"));
    opener.allowScheme(QStringLiteral("sms"));
    return opener.openUrl(url);
}
} // namespace

ContactActions::ContactActions(QObject* parent)
    : QObject(parent)
{}

void ContactActions::setUserActionType(const QString& type)
{
    if (m_userActionType == type)
        return;
    m_userActionType = type;
    Q_EMIT userActionTypeChanged();
}

// Repacks each button as a map, because QML reads the row by key. Order and count stay those of
// ContactLinks::buttons.
QVariantList ContactActions::buttons(const QVariantList& entries)
{
    QVariantList row;
    for (const ContactLinks::Button& button : ContactLinks::buttons(entries)) {
        row.append(QVariantMap{{QStringLiteral("kind"), button.kind},
                               {QStringLiteral("data"), button.data},
                               {QStringLiteral("separatorBefore"), button.separatorBefore},
                               {QStringLiteral("enabled"), button.enabled}});
    }
    return row;
}

int ContactActions::gap(int entryCount)
{
    return ContactLinks::gap(entryCount);
}

// Invalid data becomes an empty text, for which the handlers open nothing. A kind that matches
// none of the four is ignored.
void ContactActions::act(const QString& kind, const QVariant& data)
{
    const QString text = data.isValid() ? data.toString() : QString();
    if (kind == ContactNavigatorEvent::TYPE_EMAIL.type)
        sendMail(text);
    else if (kind == ContactNavigatorEvent::TYPE_LOCATION.type)
        showMap(text);
    else if (kind == ContactNavigatorEvent::TYPE_MSG.type)
        sendMessage(text);
    else if (kind == ContactNavigatorEvent::TYPE_PHONE.type)
        call(text);
}

void ContactActions::sendMail(const QString& address)
{
    if (address.isEmpty())
        return;
    if (isIos())
        ANEController::getInstance()->aneInstance().sendMail({}, {}, address, {}, {}, {});
    else
        openLink(ContactLinks::mailUrl(address));
    // Recorded whether or not the link opened, since the result of openLink is not used; an empty
    // address has already returned.
    recordClick(LINK_EMAIL);
}

void ContactActions::showMap(const QString& place)
{
    if (place.isEmpty())
        return;
    // The setting that supplies the base address depends on the system: iOS above version 5 uses
    // the native map's, everything else the web page's.
    const bool nativeMap = isIos() && ContactLinks::isAboveVersion5(Utils::getOSText());
    const QString base = Settings::string(nativeMap ? MAP_PAGE_IOS_SETTING : MAP_PAGE_WEB_SETTING);
    openLink(ContactLinks::mapUrl(base, place));
}

void ContactActions::sendMessage(const QString& data)
{
    // Recorded before the data is looked at, so a tap with no number counts too, unlike in
    // sendMail.
    recordClick(LINK_TEXT);
    if (!isIos()) {
        chooseAndOpen(data, ContactNavigatorEvent::TELECOM_TYPE_MSG.type);
        return;
    }
    // The composer takes all numbers at once, so no choice is offered here; the kind is still
    // remembered for pickNumber.
    m_linkKind = ContactNavigatorEvent::TELECOM_TYPE_MSG.type;
    // One message to every number, in the device's composer.
    if (!data.isEmpty())
        ANEController::getInstance()->aneInstance().sendMessage(
            ContactLinks::numbers(data).join(QLatin1Char(',')), {});
}

void ContactActions::call(const QString& data)
{
    recordClick(LINK_CALL);
    chooseAndOpen(data, ContactNavigatorEvent::TELECOM_TYPE_PHONE.type);
}

// Opens a lone number at once and otherwise asks the user. The kind is kept in m_linkKind because
// the answer arrives later, through pickNumber, which is given only an index.
void ContactActions::chooseAndOpen(const QString& data, const QString& kind)
{
    m_linkKind = kind;
    if (data.isEmpty())
        return;
    const QStringList numbers = ContactLinks::numbers(data);
    // Any count but one goes to the choice, so two numbers emit chooseNumber and open nothing yet.
    if (numbers.size() == 1) {
        openNumberLink(numbers.first());
        return;
    }
    // Stored before the signals, so a handler that calls pickNumber straight away finds the new
    // list.
    m_numbers = numbers;
    Q_EMIT numbersChanged();
    Q_EMIT chooseNumber(m_numbers);
}

void ContactActions::pickNumber(int index)
{
    // An index outside the list, such as -1 for no selection, opens nothing.
    if (index < 0 || index >= m_numbers.size())
        return;
    openNumberLink(m_numbers.at(index));
}

void ContactActions::openNumberLink(const QString& number)
{
    // Any kind other than the message kind is dialled.
    if (m_linkKind == ContactNavigatorEvent::TELECOM_TYPE_MSG.type)
        openLink(ContactLinks::smsUrl({number}));
    else
        openLink(ContactLinks::telUrl(number));
}

void ContactActions::recordClick(const QString& linkName)
{
    Context* context = Context::of(this);
    IPageLoadTracker* tracker = context ? context->get<IPageLoadTracker>() : nullptr;
    // Tracking is optional: without a context or a tracker the click is dropped and the action
    // itself goes on.
    if (!tracker)
        return;
    // With a userActionType of "orders", a call is reported as "orders:Call", both as value and as
    // linkName.
    const QString name = m_userActionType + COLON + linkName;
    tracker->track(SECTION_AND_VIEW, SECTION_AND_VIEW, TRACK_CLICK,
                   {{QStringLiteral("value"), name},
                    {QStringLiteral("linkType"), LINK_TYPE_O},
                    {QStringLiteral("linkName"), name}});
}
