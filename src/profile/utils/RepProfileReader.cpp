/*
 * Copies the profile answer into a record that the caller owns, through separate steps that each
 * take the same JSON data. No step reads a field that another one filled, so they do not depend on
 * one another's results. Most fields are written only when their key is present, which lets a
 * later answer update a record in part. Some are set on every call, though, and fall back to a
 * fixed value when the key is missing. The helpers at the top convert single amounts, addresses
 * and lists, and leave the checks of form to ProfileJson.
 */
#include "RepProfileReader.h"

#include "core/records/JsConv.h"
#include "ProfileJson.h"

#include <QVariantMap>

namespace {
// An absent key leaves the earlier amount standing, so a missing balance is not turned into zero.
void amountIfPresent(const QJsonObject& data, const QString& key, Money* field)
{
    if (data.contains(key))
        *field = Money::fromJson(data.value(key));
}

// Grouping and decimal marks alike go: "1'234,50" reads as 123450.
void cleanedAmountIfPresent(const QJsonObject& data, const QString& key, Money* field)
{
    if (!data.contains(key))
        return;
    // Points are left in place, so "1,234.50" becomes "1234.50" before it is parsed.
    QString text = JsConv::toText(data.value(key));
    text.remove(QLatin1Char(' ')).remove(QLatin1Char(',')).remove(QLatin1Char('\''));
    *field = Money::fromDecimalText(text);
}

// Builds one address from an entry already known to be an object. Keys the entry lacks leave the
// defaults of the new address.
RepProfileAddressVO addressOf(const QJsonObject& entry,
                              const std::function<QString(const QString&)>& locationLabel)
{
    RepProfileAddressVO address;
    ProfileJson::textIfPresent(entry, QStringLiteral("addrCityNm"), &address.addrCityNm);
    ProfileJson::textIfPresent(entry, QStringLiteral("addrCntryCd"), &address.addrCntryCd);
    ProfileJson::textIfPresent(entry, QStringLiteral("addrLocTyp"), &address.addrLocTyp);
    ProfileJson::textIfPresent(entry, QStringLiteral("addrStCd"), &address.addrStCd);
    ProfileJson::textIfPresent(entry, QStringLiteral("addrZipCd"), &address.addrZipCd);
    ProfileJson::textIfPresent(entry, QStringLiteral("cntyNm"), &address.cntyNm);
    ProfileJson::textIfPresent(entry, QStringLiteral("addrPrvncNm"), &address.addrPrvncNm);
    // Pointers to the eight line fields in order, so that one loop can pair them with the numbered
    // keys: index 0 reads addrLine1Txt and index 7 reads addrLine8Txt. The array and the loop
    // bound must change together.
    QString* const lines[] = {&address.addrLine1Txt, &address.addrLine2Txt, &address.addrLine3Txt,
                              &address.addrLine4Txt, &address.addrLine5Txt, &address.addrLine6Txt,
                              &address.addrLine7Txt, &address.addrLine8Txt};
    for (int i = 0; i < 8; ++i)
        ProfileJson::textIfPresent(entry, QStringLiteral("addrLine%1Txt").arg(i + 1), lines[i]);
    // Has to follow the reading of addrLocTyp, from which the label is made. Without a label
    // function the code itself is shown.
    address.addrLocTypLbl = locationLabel ? locationLabel(address.addrLocTyp) : address.addrLocTyp;
    return address;
}

// Type and status must match within the same entry: a "QP" entry with another status does not
// count, even beside an "E" of a different type. The search stops at the first match, so entries
// after it are not checked for their form.
bool enrolledInQuickPay(const QJsonArray& enrolments)
{
    for (const QJsonValue& item : enrolments) {
        const QJsonObject entry = ProfileJson::objectOf(item, QStringLiteral("repEnrlments"));
        if (JsConv::toText(entry.value(u"enrldTyp")) == QLatin1String("QP") &&
            JsConv::toText(entry.value(u"enrlmtStusCd")) == QLatin1String("E"))
            return true;
    }
    return false;
}

QVariantList clubTypesOf(const QJsonArray& entries)
{
    QVariantList types;
    for (const QJsonValue& item : entries) {
        const QJsonObject entry = ProfileJson::objectOf(item, QStringLiteral("repClubTypes"));
        QVariantMap type;
        for (const QString key :
             {QStringLiteral("repClubTypCd"), QStringLiteral("prsdntClubInd")}) {
            // Only these two keys are taken over, with their JSON types kept. An entry with
            // neither still adds an empty map, so the result has as many elements as the answer's
            // list.
            if (entry.contains(key))
                type.insert(key, entry.value(key).toVariant());
        }
        types.append(type);
    }
    return types;
}

// A missing holder, or one that is no object, counts as no lines, and so does a holder without
// lineNrList. A lineNrList that is present but no array throws.
QVariantList segmentedLinesOf(const QJsonObject& data)
{
    const QJsonValue holder = data.value(u"othrSgmntdLineNr");
    if (!holder.isObject())
        return {};
    return ProfileJson::listOf(holder.toObject(), QStringLiteral("lineNrList")).toVariantList();
}
} // namespace

void RepProfileReader::readAccount(const QJsonObject& data, RepProfileVO* record)
{
    ProfileJson::textIfPresent(data, QStringLiteral("acctTyp"), &record->acctTyp);
    ProfileJson::textIfPresent(data, QStringLiteral("acctStusCd"), &record->acctStusCd);
    ProfileJson::textIfPresent(data, QStringLiteral("shpngFcltyCd"), &record->shpngFcltyCd);
    const QJsonValue zant = data.value(u"isZantREP");
    // Set on every call, so an answer without the key resets an earlier value to "N"; a given "y"
    // is stored as "Y".
    record->isZantREP = zant.isUndefined() ? QStringLiteral("N") : JsConv::toText(zant).toUpper();
}

void RepProfileReader::readAddresses(const QJsonObject& data, RepProfileVO* record,
                                     const std::function<QString(const QString&)>& locationLabel)
{
    // Without the key the addresses already held stay; with it they are replaced as a whole, and
    // an empty list empties them.
    if (!data.contains(u"addresses"))
        return;
    // Cleared before the entries are checked, so if one of them throws, the record holds only the
    // new addresses read before it.
    record->addresses.clear();
    for (const QJsonValue& item : ProfileJson::listOf(data, QStringLiteral("addresses")))
        record->addresses.append(
            addressOf(ProfileJson::objectOf(item, QStringLiteral("addresses")), locationLabel));
}

void RepProfileReader::readCampaigns(const QJsonObject& data, RepProfileVO* record)
{
    // Same rule as for the addresses: an absent key keeps the campaigns, a present one replaces
    // them all.
    if (!data.contains(u"campaigns"))
        return;
    record->campaigns.clear();
    for (const QJsonValue& item : ProfileJson::listOf(data, QStringLiteral("campaigns"))) {
        const QJsonObject entry = ProfileJson::objectOf(item, QStringLiteral("campaigns"));
        CampaignsVO campaign;
        ProfileJson::textIfPresent(entry, QStringLiteral("cmpgnNr"), &campaign.cmpgnNr);
        ProfileJson::textIfPresent(entry, QStringLiteral("cmpgnYrNr"), &campaign.cmpgnYrNr);
        record->campaigns.append(campaign);
    }
}

void RepProfileReader::readPlainTexts(const QJsonObject& data, RepProfileVO* record)
{
    // Pairs each JSON key with its target field. The names agree except for mobilePhonStdCd, which
    // fills mobileSTDCode. Several phone keys differ only in the order of their parts, such as
    // dytmStdPhonCd and dytmPhonStdCd, and go to separate fields.
    const std::pair<const char*, QString*> texts[] = {
        {"custPrfrdNm", &record->custPrfrdNm},
        {"custCmntTxt", &record->custCmntTxt},
        {"dytmStdPhonCd", &record->dytmStdPhonCd},
        {"dytmPhonNr", &record->dytmPhonNr},
        {"evngPhonNr", &record->evngPhonNr},
        {"mobilePhonNr", &record->mobilePhonNr},
        {"mobilePhonStdCd", &record->mobileSTDCode},
        {"mobileStdPhonCd", &record->mobileStdPhonCd},
        {"repClubLvlCd", &record->repClubLvlCd},
        {"titlCd", &record->titlCd},
        {"dytmPhonStdCd", &record->dytmPhonStdCd},
        {"acctNr", &record->acctNr},
        {"currSlsCmpgnNr", &record->currSlsCmpgnNr},
        {"currSlsYrNr", &record->currSlsYrNr},
        {"emailAddrTxt", &record->emailAddrTxt},
        {"frstNm", &record->frstNm},
        {"lastNm", &record->lastNm},
        {"loaNr", &record->loaNr},
        {"repClubTypCd", &record->repClubTypCd},
        {"repStusCd", &record->repStusCd},
        {"timeZoneCd", &record->timeZoneCd},
        {"topSlrInd", &record->topSlrInd},
    };
    for (const auto& [key, field] : texts)
        ProfileJson::textIfPresent(data, QString::fromLatin1(key), field);
    // The check keeps an earlier end date when the key is absent or empty; dateOf would return an
    // invalid date there and overwrite it.
    if (!JsConv::toText(data.value(u"campaignEndDt")).isEmpty())
        record->campaignEndDt = ProfileJson::dateOf(data, QStringLiteral("campaignEndDt"));
}

void RepProfileReader::readAmounts(const QJsonObject& data, RepProfileVO* record)
{
    amountIfPresent(data, QStringLiteral("currBalAmt"), &record->currBalAmt);
    amountIfPresent(data, QStringLiteral("dueBalAmt"), &record->dueBalAmt);
    amountIfPresent(data, QStringLiteral("lastPymtAmt"), &record->lastPymtAmt);
    amountIfPresent(data, QStringLiteral("pastDueBalAmt"), &record->pastDueBalAmt);
    amountIfPresent(data, QStringLiteral("pendngCrdtsAmt"), &record->pendngCrdtsAmt);
    // The key maxCrdtAmt and the field maxCreditAmt are spelled differently.
    amountIfPresent(data, QStringLiteral("maxCrdtAmt"), &record->maxCreditAmt);
    amountIfPresent(data, QStringLiteral("repPnltyAmt"), &record->repPnltyAmt);
    // These two amounts are read as text that may hold grouping marks, so they are stripped before
    // parsing, while the amounts above go to Money as JSON values.
    cleanedAmountIfPresent(data, QStringLiteral("balAmt"), &record->balAmt);
    cleanedAmountIfPresent(data, QStringLiteral("amtDueAmt"), &record->amtDueAmt);
}

void RepProfileReader::readAccountServices(const QJsonObject& data, RepProfileVO* record,
                                           const QDateTime& now)
{
    const QJsonArray clubTypes = ProfileJson::listOf(data, QStringLiteral("repClubTypes"));
    // Appends without clearing first, unlike the addresses and campaigns, which are replaced.
    record->repClubTypes.append(clubTypesOf(clubTypes));
    // Assigned on every call: without repEnrlments the list is empty and the status becomes false.
    // The PIN flag below likewise becomes false when its key is missing.
    record->repQPEnrlmntStatus =
        enrolledInQuickPay(ProfileJson::listOf(data, QStringLiteral("repEnrlments")));
    record->pymtPinStusCdAvlblty =
        JsConv::toText(data.value(u"pymtPinStusCd")) == QLatin1String("A");
    const QDateTime current = ProfileJson::dateOf(data, QStringLiteral("currentDtTime"));
    // An absent or empty time gives an invalid date, and the caller's now takes its place.
    record->currentDtTime = current.isValid() ? current : now;
    ProfileJson::textIfPresent(data, QStringLiteral("amtDueCmp"), &record->amtDueCmp);
    ProfileJson::textIfPresent(data, QStringLiteral("payByChkStusCd"), &record->payByChkStusCd);
    const QVariantList segmented = segmentedLinesOf(data);
    // An empty result does not erase segmented lines that the record already holds.
    if (!segmented.isEmpty())
        record->sgmntdLineNrArray = segmented;
    if (data.contains(u"tevarAvailable"))
        record->tevarAvailable = JsConv::toInt32(data.value(u"tevarAvailable"));
    if (data.contains(u"homeDlvryInd"))
        record->homeDlvryInd = JsConv::toFlag(data.value(u"homeDlvryInd"));
    ProfileJson::textIfPresent(data, QStringLiteral("cashOnDlvryInd"), &record->cashOnDlvryInd);
    ProfileJson::textIfPresent(data, QStringLiteral("pickUpPointInd"), &record->pickUpPointInd);
}
