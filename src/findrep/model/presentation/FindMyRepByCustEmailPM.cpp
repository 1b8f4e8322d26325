/*
 * Runs a representative search keyed on a customer's email address, with optional details from a
 * form record. A tap on continue drops the old error text, then the connection and the email are
 * checked before the request goes to the search model. The two event methods name what a hit and a
 * miss lead to, and the show methods push the matching view.
 */
#include "FindMyRepByCustEmailPM.h"

#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/Utils.h"
#include "findrep/model/FindRepModel.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/events/ViewEvent.h"

#include <utility>

EventKey FindMyRepByCustEmailPM::foundEvent() const
{
    return ViewEvent::SHOW_REP_RESULTS;
}

EventKey FindMyRepByCustEmailPM::notFoundEvent() const
{
    return ViewEvent::FIND_A_REP;
}

QVariantMap FindMyRepByCustEmailPM::searchFieldsOf(const QVariantMap& record,
                                                   const QString& customerEmail)
{
    static const std::pair<const char*, const char*> known[] = {
        {"firstName", "frstNm"},    {"lastName", "lastNm"},     {"city", "addrPart"},
        {"nickName", "vanityName"}, {"phoneNumber", "phoneNr"}, {"repEmail", "emailAddrTxt"}};
    // The result has the customer's email even when the record is empty. A record of firstName
    // "Ann" and an unlisted key "age" adds only frstNm "Ann".
    QVariantMap fields{{QStringLiteral("custEmailAddrTxt"), customerEmail}};
    for (const auto& [from, to] : known) {
        const QString key = QLatin1String(from);
        // Tests for presence, not content: a key with a blank value is still sent, as an empty
        // string.
        if (record.contains(key))
            fields.insert(QLatin1String(to), record.value(key).toString());
    }
    return fields;
}

void FindMyRepByCustEmailPM::findARep(const QString& email, const QVariantMap& record)
{
    if (!checkOnline())
        return;
    const QString address = Utils::trimSpaces(email);
    if (address.isEmpty()) {
        bus()->raise(ViewEvent::FIELD_VALIDATION_ERROR);
        return;
    }
    if (!model())
        return;
    // Shown only after the checks above, so an early return leaves no loader running.
    LoadingManager::showBusyLoader();
    setSearchAddress(QLatin1Char(' ') + address);
    model()->getRepresentativeList({}, {}, searchFieldsOf(record, address));
}

void FindMyRepByCustEmailPM::continueTapped(const QString& email, const QVariantMap& record)
{
    m_errorText.clear();
    Q_EMIT errorTextChanged();
    findARep(email, record);
}

void FindMyRepByCustEmailPM::showResults()
{
    push(QStringLiteral("RepResultView"),
         {{QStringLiteral("list"), repProfileList()},
          {QStringLiteral("type"), OmnitureConstants::SECTION_FIND_MY_REP},
          {QStringLiteral("isFindARepResult"), isFindARepResult()},
          {QStringLiteral("repSearchMode"), QStringLiteral("findMyRep")}});
}

void FindMyRepByCustEmailPM::showNoResult()
{
    push(QStringLiteral("FindARepView"));
}

void FindMyRepByCustEmailPM::showFieldError()
{
    m_errorText = text(QStringLiteral("find_my_rep_wrong_fields"));
    Q_EMIT errorTextChanged();
}
