/*
 * Turns the JSON of promotions, TEVAR and brochure pack answers into plain records, one object at
 * a time and without keeping state. An offer is first checked for the lists it must carry, then
 * its fields, first-language texts and item lines are copied, and availability is set last because
 * it depends on fields read before. An offer that cannot be listed leaves as an exception for the
 * caller to catch. Packs take a separate path that joins a brochure's campaign with one of its
 * line details.
 */
#include "OfferReader.h"

#include "offers/constants/OfferConstants.h"
#include "offers/utils/OfferValues.h"

#include <QJsonArray>

#include <stdexcept>

namespace {
const QString OFFER_LANGUAGE = QStringLiteral("offerLanguage");
const QString OFFER_ITEM = QStringLiteral("offerItem");

using V = OfferValues;

// The first entry of a language list, or nothing when there is none.
QJsonObject firstLanguage(const QJsonObject& object, const QString& listKey)
{
    // A missing key, or a value that is no array, gives an empty list here and so an empty object,
    // in which takeText finds no key.
    const QJsonArray list = object.value(listKey).toArray();
    return list.isEmpty() ? QJsonObject() : list.first().toObject();
}

// Each text is taken only when the language entry holds its key.
void takeText(const QJsonObject& language, const QString& key, QString* field)
{
    // Without the key the record keeps its starting value, rather than whatever the conversion
    // gives for an absent entry.
    if (language.contains(key))
        *field = V::asSent(language, key);
}

void requireList(const QJsonObject& offer, const QString& key)
{
    // An empty array passes; a missing key, a null or a single object throws. For offerItem the
    // message reads "A promotion has no offerItem list".
    if (!offer.value(key).isArray())
        throw std::runtime_error(
            QStringLiteral("A promotion has no %1 list").arg(key).toStdString());
}

void readTexts(const QJsonObject& offer, OfferVO* record)
{
    const QJsonObject language = firstLanguage(offer, OFFER_LANGUAGE);
    takeText(language, QStringLiteral("offrDescTxt"), &record->offrDescTxt);
    takeText(language, QStringLiteral("offrSdescTxt"), &record->offrSdescTxt);
    takeText(language, QStringLiteral("buyPartlQlfdOffrMsgTxt"), &record->buyPartlQlfdOffrMsgTxt);
    takeText(language, QStringLiteral("getPartlQlfdOffrMsgTxt"), &record->getPartlQlfdOffrMsgTxt);
    takeText(language, QStringLiteral("offrTitlTxt"), &record->offrTitlTxt);
}
} // namespace

OfferVO OfferReader::offerFrom(const QJsonObject& offer, Source source)
{
    // Both lists are checked before any field is read. A TEVAR offer skips the check: without the
    // lists it keeps its starting texts and gets no item lines.
    if (source == Source::Promotions) {
        requireList(offer, OFFER_LANGUAGE);
        requireList(offer, OFFER_ITEM);
    }
    OfferVO record;
    record.offrId = V::asSent(offer, QStringLiteral("offrId"));
    record.offrTyp = V::asSent(offer, QStringLiteral("offrTyp"));
    // Read only when sent, so that an offer without the key keeps the record's default.
    if (offer.contains(QStringLiteral("frcOffrInd")))
        record.frcOffrInd = V::integer(offer, QStringLiteral("frcOffrInd"));
    record.offrItemBuyTyp = V::asSent(offer, QStringLiteral("offrItemBuyTyp"));
    record.offrFromDt = V::date(offer, QStringLiteral("offrFromDt"));
    record.offrToDt = V::date(offer, QStringLiteral("offrToDt"));
    record.strtCmpgnYrNr = V::number(offer, QStringLiteral("cmpgnYrNr"));
    record.strtCmpgnNr = V::number(offer, QStringLiteral("cmpgnNr"));
    record.offrClsfctnTyp = V::asSent(offer, QStringLiteral("offrClsfctnTyp"));
    record.offrItemGetQty = V::number(offer, QStringLiteral("offrItemGetQty"));
    record.offrItemBuyAmt = V::number(offer, QStringLiteral("offrItemBuyAmt"));
    record.offrPriortyNr = V::integer(offer, QStringLiteral("offrPriortyNr"));
    record.offrInetPriortyNr = V::integer(offer, QStringLiteral("offrInetPriortyNr"));
    record.offrSmImgPathTxt = V::asSent(offer, QStringLiteral("offrSmImgPathTxt"));
    record.offrLgImgPathTxt = V::asSent(offer, QStringLiteral("offrLgImgPathTxt"));
    record.offrSctnId = V::asSent(offer, QStringLiteral("offrSctnId"));
    record.dsplaySoldOutInd = V::integer(offer, QStringLiteral("dsplaySoldOutInd"));
    record.offrPrcAmt = V::money(offer, QStringLiteral("offrPrcAmt"));
    record.offrActvInd = V::integer(offer, QStringLiteral("offrActvInd"));
    record.pymtTyp = V::integer(offer, QStringLiteral("pymtTyp"));
    record.endCmpgnNr = V::number(offer, QStringLiteral("endCmpgnNr"));
    record.endCmpgnYrNr = V::number(offer, QStringLiteral("endCmpgnYrNr"));
    record.tsActTyp = V::number(offer, QStringLiteral("tsActTyp"));
    readTexts(offer, &record);
    for (const QJsonValue& item : offer.value(OFFER_ITEM).toArray())
        record.offerItems.append(itemFrom(item.toObject()));
    // This test needs offrSctnId and offrClsfctnTyp, so it has to follow their reading. Other
    // offers keep the default of isAvailable until an availability answer raises it in
    // OffersModel.
    if (isAvailableOnLoad(record))
        record.isAvailable = OfferVO::AVAILABLE;
    return record;
}

OfferItemVO OfferReader::itemFrom(const QJsonObject& item)
{
    OfferItemVO line;
    line.offrId = V::asSent(item, QStringLiteral("offrId"));
    line.offrDetlId = V::asSent(item, QStringLiteral("offrDetlId"));
    line.offrDetlTyp = V::asSent(item, QStringLiteral("offrDetlTyp"));
    line.lineNr = V::asSent(item, QStringLiteral("lineNr"));
    line.cmpgnYrNr = V::number(item, QStringLiteral("cmpgnYrNr"));
    line.cmpgnNr = V::number(item, QStringLiteral("cmpgnNr"));
    line.itemFscNr = V::number(item, QStringLiteral("itemFscNr"));
    line.offrItemPrcAmt = V::money(item, QStringLiteral("offrItemPrcAmt"));
    line.itemImgUrl = V::asSent(item, QStringLiteral("itemImgUrl"));
    takeText(firstLanguage(item, QStringLiteral("offerItemLanguage")),
             QStringLiteral("lineDescTxt"), &line.lineDescTxt);
    line.shpngFcltyCd = V::integer(item, QStringLiteral("shpngFcltyCd"));
    return line;
}

bool OfferReader::isAvailableOnLoad(const OfferVO& offer)
{
    // A store offer needs section and class together: one in the store section with another class
    // is not available on load. OffersModel also uses this test to pick the offers a segmented
    // answer may raise.
    return offer.offrSctnId == OfferConstants::SECTION_BROCHURE ||
           (offer.offrSctnId == OfferConstants::SECTION_STORE &&
            offer.offrClsfctnTyp == OfferConstants::CLASS_STORE);
}

BrochurePackVO OfferReader::packFrom(const QJsonObject& brochure, const QJsonObject& detail)
{
    BrochurePackVO pack;
    // The campaign belongs to the brochure entry, not to its line details, so every pack of one
    // brochure repeats it.
    pack.cmpgnNr = OfferValues::asSent(brochure, QStringLiteral("cmpgnNr"));
    pack.cmpgnNrYr = OfferValues::asSent(brochure, QStringLiteral("cmpgnYrNr"));
    pack.lineDesc = OfferValues::asSent(detail, QStringLiteral("lineDesc"));
    pack.lineNr = OfferValues::asSent(detail, QStringLiteral("lineNr"));
    // A detail may leave these keys out and the pack then keeps its defaults, whereas lineDesc and
    // lineNr above are assigned in either case.
    const auto textIfPresent = [&detail](const QString& key, QString* field) {
        if (detail.contains(key))
            *field = OfferValues::asSent(detail, key);
    };
    textIfPresent(QStringLiteral("coverImageUrl"), &pack.coverImageUrl);
    textIfPresent(QStringLiteral("brochureCampaignNum"), &pack.brochureCampaignNum);
    textIfPresent(QStringLiteral("itemOrderCampaignNum"), &pack.itemOrderCampaignNum);
    textIfPresent(QStringLiteral("brochureCampaignYear"), &pack.brochureCampaignYear);
    textIfPresent(QStringLiteral("itemOrderCampaignYear"), &pack.itemOrderCampaignYear);
    textIfPresent(QStringLiteral("langCd"), &pack.langCd);
    if (detail.contains(QStringLiteral("itemCount")))
        pack.itemCount = OfferValues::number(detail, QStringLiteral("itemCount"));
    if (detail.contains(QStringLiteral("defaultValue")))
        pack.defaultValue = OfferValues::number(detail, QStringLiteral("defaultValue"));
    return pack;
}
