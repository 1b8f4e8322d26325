/*
 * Decides which search inputs a market offers, sends what was entered to the representative search
 * and pushes the view that follows. Both search buttons pass through startTap, which clears the
 * old error and search, and keep their input in m_lastSearch before the request goes out, because
 * showNoResult hands that map to the e-mail view. The visibility getters read the settings afresh
 * on each call and answer false without them. They share one signal, screenChanged, which setUp
 * raises once the base class is ready and each tap raises again.
 */
#include "FindMyRepPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/utils/SoftKeyboard.h"
#include "core/utils/Utils.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/model/FindRepModel.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QStringList>

namespace {
const QString WRONG_FIELDS = QStringLiteral("find_my_rep_wrong_fields");
const QString BACK_VIEW = QStringLiteral("backView");
const QString FIND_A_REP_VIEW = QStringLiteral("FindARepView");
const QString BY_EMAIL_VIEW = QStringLiteral("FindMyRepByCustEmailView");

// A setting that reads as the number 0 ("0" or nothing) hides its field.
bool readsAsZero(const QString& value)
{
    // Blanks around the value don't count. "", " 0 " and "0.0" all read as zero, while "1" and a
    // text that is no number, such as "yes", do not.
    const QString trimmed = value.trimmed();
    bool number = false;
    const double read = trimmed.toDouble(&number);
    return trimmed.isEmpty() || (number && read == 0);
}
} // namespace

void FindMyRepPresentationModel::wire(Context& context)
{
    RepSearchPresentationModel::wire(context);
    m_config = context.get<AppConfigModel>();
    m_tracker = context.get<IPageLoadTracker>();
}

void FindMyRepPresentationModel::setUp()
{
    RepSearchPresentationModel::setUp();
    // The getters take their values straight from the settings, so bindings made before this point
    // need a signal to read them again.
    Q_EMIT screenChanged();
}

EventKey FindMyRepPresentationModel::foundEvent() const
{
    return ViewEvent::SHOW_REP_RESULTS;
}

EventKey FindMyRepPresentationModel::notFoundEvent() const
{
    return ViewEvent::FIND_A_REP;
}

// ---- The searches --------------------------------------------------------------------------

QString FindMyRepPresentationModel::searchTextOf(const QString& firstName, const QString& lastName,
                                                 const QString& city, const QString& nickName,
                                                 const QString& repEmail,
                                                 const QString& phoneNumber)
{
    QString text;
    // The name counts only as a pair: a first or last name alone is left out of the text.
    if (!firstName.isEmpty() && !lastName.isEmpty())
        text += firstName + QLatin1Char(' ') + lastName + QLatin1Char(',');
    // Each part brings its own comma: "Ann", "Lee" and the city "Oslo" give "Ann Lee, Oslo,"
    // before the last character is cut.
    for (const QString& value : {city, nickName, repEmail, phoneNumber}) {
        if (!value.isEmpty())
            text += QLatin1Char(' ') + value + QLatin1Char(',');
    }
    // Drops the last comma. With nothing entered the text is empty and chop leaves it so.
    text.chop(1);
    return text;
}

void FindMyRepPresentationModel::findARep(const QString& firstName, const QString& lastName,
                                          const QString& city, const QString& nickName,
                                          const QString& repEmail, const QString& phoneNumber)
{
    if (!checkOnline())
        return;
    const QString first = Utils::trimSpaces(firstName);
    const QString last = Utils::trimSpaces(lastName);
    const QString town = Utils::trimSpaces(city);
    const QString nick = Utils::trimSpaces(nickName);
    const QString email = Utils::trimSpaces(repEmail);
    // A search by name needs first name, last name and city together, while nickname, e-mail or
    // phone number is enough alone. "Ann" and "Lee" without a city and with nothing else end in
    // the validation event, and no request is made.
    const bool byName = !first.isEmpty() && !last.isEmpty() && !town.isEmpty();
    if (!byName && nick.isEmpty() && email.isEmpty() && phoneNumber.isEmpty()) {
        bus()->raise(ViewEvent::FIELD_VALIDATION_ERROR);
        return;
    }
    if (!model())
        return;
    // Shown only after the last early return, so a refused search leaves no loader on the screen.
    LoadingManager::showBusyLoader();
    // The keys are the request's own field names. All six go along, the empty ones too.
    const QVariantMap fields{
        {QStringLiteral("frstNm"), first},       {QStringLiteral("lastNm"), last},
        {QStringLiteral("addrPart"), town},      {QStringLiteral("vanityName"), nick},
        {QStringLiteral("emailAddrTxt"), email}, {QStringLiteral("phoneNr"), phoneNumber}};
    setSearchAddress(searchTextOf(first, last, town, nick, email, phoneNumber));
    model()->getRepresentativeList({}, {}, fields);
}

void FindMyRepPresentationModel::getMyRepList(const QVariantMap& record)
{
    if (!checkOnline())
        return;
    QStringList values;
    // QVariantMap runs in key order, not in the order of the form: {lastNm: "Lee", addrPart:
    // "Oslo"} gives "Oslo,Lee". The keys themselves stay out of the text.
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        values.append(it.value().toString());
    setSearchAddress(values.join(QLatin1Char(',')));
    if (!model())
        return;
    LoadingManager::showBusyLoader();
    model()->getRepresentativeList({}, {}, record);
}

void FindMyRepPresentationModel::openPrivacyStatement()
{
    bus()->raise(AppEvent::OPEN_PRIVACY_STATEMENTS);
}

// ---- The screen ----------------------------------------------------------------------------

void FindMyRepPresentationModel::startTap()
{
    // Clearing the error already raises screenChanged, but the mode and the last search change
    // after it, hence the second signal below.
    setErrorText({});
    m_lastSearch.clear();
    m_repSearchMode = MODE;
    Q_EMIT screenChanged();
    track(OmnitureConstants::TARGET_FIND_REP);
}

void FindMyRepPresentationModel::findTapped(const QVariantMap& fields)
{
    startTap();
    // A key missing from the map gives an invalid QVariant, whose text is empty, so callers may
    // leave fields out.
    const auto value = [&fields](const char* key) {
        return fields.value(QLatin1String(key)).toString();
    };
    // Copies just these six keys, as entered and untrimmed; other keys in the map are dropped. The
    // copy is made before the search because its outcome may need it.
    for (const char* key : {"firstName", "lastName", "city", "nickName", "phoneNumber", "repEmail"})
        m_lastSearch.insert(QLatin1String(key), value(key));
    // The signals from startTap went out while the last search was still empty.
    Q_EMIT screenChanged();
    findARep(value("firstName"), value("lastName"), value("city"), value("nickName"),
             value("repEmail"), value("phoneNumber"));
}

void FindMyRepPresentationModel::findByFormTapped(bool valid, const QVariantMap& data)
{
    startTap();
    // An invalid form ends here with the tap already tracked, the last search empty and no request
    // sent.
    if (!valid) {
        setErrorText(WRONG_FIELDS);
        return;
    }
    m_lastSearch = data;
    Q_EMIT screenChanged();
    // Unlike the fixed fields, the form's data goes to the search under its own keys and without
    // trimming.
    getMyRepList(data);
}

void FindMyRepPresentationModel::footerTapped(const QString& backView)
{
    // The link name is put together from the view name, a colon and the link's own name.
    track(OmnitureConstants::VIEW_FIND_MY_REP + OmnitureConstants::COLON +
          OmnitureConstants::LINKNAME_NEW_TO_BEXA);
    pushFindARep(backView);
}

void FindMyRepPresentationModel::showResults()
{
    // The result view gets everything through its navigation data, including the mode, which is
    // empty until the first tap on a search button.
    push(QStringLiteral("RepResultView"),
         {{QStringLiteral("list"), repProfileList()},
          {QStringLiteral("type"), OmnitureConstants::SECTION_FIND_MY_REP},
          {QStringLiteral("isFindARepResult"), isFindARepResult()},
          {QStringLiteral("repSearchMode"), m_repSearchMode}});
}

void FindMyRepPresentationModel::showNoResult(const QString& backView)
{
    // Settings and their ordering block may each be absent; both cases lead to the default of 1
    // below.
    const FullRepOrderingVO* ordering =
        m_config && m_config->settings() ? m_config->settings()->fullRepOrderingBlock() : nullptr;
    // The market's default when it sent no block.
    const int notOptedIn = ordering ? ordering->showNotOptedInRepsInFMR : 1;
    // Only 1 leads to the e-mail search, with the last search as its data. A block holding 0, for
    // instance, opens the find-a-representative screen instead.
    if (notOptedIn == 1) {
        push(BY_EMAIL_VIEW, m_lastSearch);
        return;
    }
    pushFindARep(backView);
}

void FindMyRepPresentationModel::pushFindARep(const QString& backView)
{
    // Shared by the footer link and the no-result path, so the target view sees the same origin
    // for both. The caller's back view is passed through unchanged.
    push(FIND_A_REP_VIEW,
         {{QStringLiteral("openFrom"), QStringLiteral("find_my_rep_view")}, {BACK_VIEW, backView}});
}

void FindMyRepPresentationModel::showFieldError()
{
    setErrorText(WRONG_FIELDS);
}

qreal FindMyRepPresentationModel::heightWithKeyboard(qreal storedHeight, qreal keyboardHeight)
{
    return SoftKeyboard::heightWithKeyboard(storedHeight, keyboardHeight);
}

void FindMyRepPresentationModel::track(const QString& linkName)
{
    // Tracking is optional: without a tracker the tap still does its work.
    if (m_tracker)
        m_tracker->track(
            SECTION, OmnitureConstants::VIEW_FIND_MY_REP, OmnitureConstants::TRACK_CLICK,
            {{QStringLiteral("viewPageName"), PAGE_NAME}, {QStringLiteral("linkName"), linkName}});
}

void FindMyRepPresentationModel::setErrorText(const QString& key)
{
    // Takes a translation key, not a message. The text is looked up once and kept, and an empty
    // key clears it.
    m_errorText = key.isEmpty() ? QString() : text(key);
    Q_EMIT screenChanged();
}

bool FindMyRepPresentationModel::fromMenu() const
{
    return m_config && m_config->isFindRepViewFromMenu;
}

bool FindMyRepPresentationModel::formShown() const
{
    // Any value but 0 chooses the configurable form, which also hides the four fixed groups
    // through fieldShown.
    return m_config && m_config->settings() && m_config->settings()->allowFindMyRepByFieldList != 0;
}

QVariantList FindMyRepPresentationModel::formFields() const
{
    QVariantList fields;
    if (!m_config || !m_config->settings())
        return fields;
    // Each entry is wrapped as a QVariant so that QML can read the list; the order of the settings
    // is kept.
    for (const FieldItemVO& field : m_config->settings()->findMyRepFieldList)
        fields.append(QVariant::fromValue(field));
    return fields;
}

bool FindMyRepPresentationModel::fieldShown(QString AppConfigVO::*setting) const
{
    // The fixed fields and the configurable form exclude each other, so a field's own setting
    // counts only while the form is off.
    if (!m_config || !m_config->settings() || formShown())
        return false;
    // The member pointer picks the setting to read, which lets one rule serve all four groups.
    return !readsAsZero(m_config->settings()->*setting);
}

bool FindMyRepPresentationModel::emailShown() const
{
    return fieldShown(&AppConfigVO::fmrRepEmailAvailable);
}

bool FindMyRepPresentationModel::phoneShown() const
{
    return fieldShown(&AppConfigVO::fmrRepPhoneAvailable);
}

bool FindMyRepPresentationModel::nicknameShown() const
{
    return fieldShown(&AppConfigVO::fmrNicknameAvailable);
}

bool FindMyRepPresentationModel::nameAddrShown() const
{
    return fieldShown(&AppConfigVO::fmrNameAddrAvailable);
}

// No separator stands before the search button: without the name group the last shown of the
// other three loses its own.
bool FindMyRepPresentationModel::emailSeparatorShown() const
{
    // With only e-mail and phone shown, e-mail keeps its separator because phone follows, and
    // phone has none because neither nickname nor name group comes after it.
    return emailShown() && (nameAddrShown() || phoneShown() || nicknameShown());
}

bool FindMyRepPresentationModel::phoneSeparatorShown() const
{
    return phoneShown() && (nameAddrShown() || nicknameShown());
}

bool FindMyRepPresentationModel::nicknameSeparatorShown() const
{
    // Only the name group can follow the nickname, so it alone decides here.
    return nicknameShown() && nameAddrShown();
}
