#include "AppConfigParser.h"

#include "AppConstants.h"
#include "FieldListParser.h"
#include "JsConv.h"
#include "Records.h"
#include "Utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

const QStringList AppConfigParser::socialFormFields{
    QStringLiteral("frstNm"),        QStringLiteral("lastNm"),
    QStringLiteral("stdPhoneCd"),    QStringLiteral("vanityName"),
    QStringLiteral("phoneNr"),       QStringLiteral("allowTextMessage"),
    QStringLiteral("emailAddrTxt"),  QStringLiteral("mrktgUrl"),
    QStringLiteral("addrLine1Txt"),  QStringLiteral("addrLine2Txt"),
    QStringLiteral("addrLine3Txt"),  QStringLiteral("addrLine4Txt"),
    QStringLiteral("addrLine5Txt"),  QStringLiteral("addrLine6Txt"),
    QStringLiteral("addrLine7Txt"),  QStringLiteral("addrLine8Txt"),
    QStringLiteral("addrCityNm"),    QStringLiteral("addrPrvncNm"),
    QStringLiteral("cntyNm"),        QStringLiteral("addrStCd"),
    QStringLiteral("addrZipCd"),     QStringLiteral("aboutMe"),
    QStringLiteral("addrInd"),       QStringLiteral("emailInd"),
    QStringLiteral("evePhoneNrInd"), QStringLiteral("dayPhoneNrInd"),
    QStringLiteral("pwpNm")};

const QStringList AppConfigParser::customerFormFields{
    QStringLiteral("titlCd"),          QStringLiteral("frstNm"),
    QStringLiteral("mddlNm"),          QStringLiteral("lastNm"),
    QStringLiteral("custAddrTxt"),     QStringLiteral("custAddr2Txt"),
    QStringLiteral("custAddr3Txt"),    QStringLiteral("custAddr4Txt"),
    QStringLiteral("custAddr5Txt"),    QStringLiteral("custAddr6Txt"),
    QStringLiteral("custAddr7Txt"),    QStringLiteral("custAddr8Txt"),
    QStringLiteral("cityNm"),          QStringLiteral("cntyNm"),
    QStringLiteral("cntyCd"),          QStringLiteral("stCd"),
    QStringLiteral("prvncNm"),         QStringLiteral("pstlCd"),
    QStringLiteral("dytmStdPhonCd"),   QStringLiteral("dytmPhonNr"),
    QStringLiteral("mobileStdPhonCd"), QStringLiteral("mobilePhonNr"),
    QStringLiteral("evngStdPhonCd"),   QStringLiteral("evngPhonNr"),
    QStringLiteral("custCmntTxt"),     QStringLiteral("custHlprInd"),
    QStringLiteral("brthdyDt"),        QStringLiteral("emailAddrTxt"),
    QStringLiteral("altCustAddrTxt"),  QStringLiteral("altCustAddr2Txt"),
    QStringLiteral("altCityNm"),       QStringLiteral("altPstlCd"),
    QStringLiteral("altCntyCd"),       QStringLiteral("altStCd")};

namespace {
using Failure = AppConfigParser::Failure;

// Ends the load at the key at fault; caught once, in parse().
struct ParseFailure {
    Failure failure;
    QString key;
};

void assign(const QJsonValue& value, int& field)
{
    field = JsConv::toInt32(value);
}
void assign(const QJsonValue& value, double& field)
{
    field = JsConv::toNumber(value);
}
void assign(const QJsonValue& value, QString& field)
{
    field = JsConv::toText(value);
}
void assign(const QJsonValue& value, QVariant& field)
{
    field = Records::fromJson(value, QMetaType::fromType<QVariant>());
}

// The script runtime's `value == ""`.
bool looselyEmptyText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString().isEmpty();
    case QJsonValue::Double:
        return value.toDouble() == 0;
    case QJsonValue::Bool:
        return !value.toBool();
    case QJsonValue::Array:
        return JsConv::toText(value).isEmpty();
    default:
        return false;
    }
}

// A JSON text of any value (a bare number or text too); nullopt when it is not valid JSON.
std::optional<QJsonValue> parseJsonText(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

// The keys of one JSON object read into fields by the read modes of the market settings.
class Reader {
public:
    explicit Reader(const QJsonObject& object)
        : m_object(object)
    {}

    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }
    QJsonValue value(const char* key) const { return m_object.value(QLatin1String(key)); }

    template <class T>
    void always(const char* key, T& field) const
    {
        assign(value(key), field);
    }
    template <class T>
    void ifPresent(const char* key, T& field) const
    {
        if (has(key))
            assign(value(key), field);
    }
    template <class T>
    void ifPresentElse(const char* key, T& field, const T& otherwise) const
    {
        if (has(key))
            assign(value(key), field);
        else
            field = otherwise;
    }
    // Skips a key whose value is false, 0, null or "" (the text "0" is taken).
    void ifTruthy(const char* key, int& field) const
    {
        if (JsConv::toFlag(value(key)))
            assign(value(key), field);
    }

    QList<FieldItemVO> fieldList(const char* key,
                                 const std::optional<QStringList>& allowed = std::nullopt) const
    {
        return parseFieldList(value(key), key, allowed);
    }
    void fieldListIfPresent(const char* key, QList<FieldItemVO>& field) const
    {
        if (has(key))
            field = fieldList(key);
    }
    void plainListIfPresent(const char* key, QVariantList& field) const
    {
        if (!has(key))
            return;
        const QJsonValue list = value(key);
        if (!list.isArray() && !list.isNull())
            throw ParseFailure{Failure::NotAList, QLatin1String(key)};
        field = Records::fromJson(list, QMetaType::fromType<QVariantList>()).toList();
    }
    // A value that may also arrive as JSON text of itself.
    void jsonIfPresent(const char* key, QVariant& field) const
    {
        if (!has(key))
            return;
        const QJsonValue raw = value(key);
        assign(raw.isString() ? parseJsonTextOrFail(raw.toString(), key) : raw, field);
    }
    // An appointment form: read only when truthy, as a list or as JSON text of a list.
    void appointmentList(const char* key, QList<FieldItemVO>& field) const
    {
        const QJsonValue raw = value(key);
        if (!JsConv::toFlag(raw))
            return;
        const QJsonValue list = raw.isArray() ? raw : parseJsonTextOrFail(JsConv::toText(raw), key);
        if (list.isArray())
            field = parseFieldList(list, key, std::nullopt);
    }
    // A sub-object read only when present; null fails the load.
    std::optional<Reader> block(const char* key) const
    {
        if (!has(key))
            return std::nullopt;
        const QJsonValue sub = value(key);
        if (sub.isNull())
            throw ParseFailure{Failure::NullBlock, QLatin1String(key)};
        return Reader(sub.toObject());
    }

    static QList<FieldItemVO> parseFieldList(const QJsonValue& list, const char* key,
                                             const std::optional<QStringList>& allowed)
    {
        FieldListParser::Failure failure = FieldListParser::Failure::None;
        QList<FieldItemVO> fields = FieldListParser::parse(list, allowed, &failure);
        if (failure == FieldListParser::Failure::NotAList)
            throw ParseFailure{Failure::NotAList, QLatin1String(key)};
        if (failure == FieldListParser::Failure::NullEntry)
            throw ParseFailure{Failure::NullEntry, QLatin1String(key)};
        return fields;
    }

private:
    static QJsonValue parseJsonTextOrFail(const QString& text, const char* key)
    {
        const std::optional<QJsonValue> parsed = parseJsonText(text);
        if (!parsed)
            throw ParseFailure{Failure::InvalidJsonText, QLatin1String(key)};
        return *parsed;
    }

    QJsonObject m_object;
};

// "d/m/y" gives "DD/MM/YYYY"; a text without exactly three "/" parts stays as sent.
QString normalisedDateFormat(const QString& format)
{
    if (!format.contains(QLatin1Char('/')))
        return format;
    QStringList parts = format.toUpper().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return format;
    for (int i = 0; i < 2; ++i) {
        if (parts[i].size() == 1)
            parts[i] = parts[i].repeated(2);
    }
    if (parts[2].size() == 1)
        parts[2] = parts[2].repeated(4);
    return parts.join(QLatin1Char('/'));
}

// "d/m" gives "DD/MM", whatever the number of parts.
QString normalisedShortDateFormat(const QString& format)
{
    if (!format.contains(QLatin1Char('/')))
        return format;
    QStringList parts = format.toUpper().split(QLatin1Char('/'));
    for (int i = 0; i < 2; ++i) {
        if (parts[i].size() == 1)
            parts[i] = parts[i].repeated(2);
    }
    return parts.join(QLatin1Char('/'));
}

void readAlwaysKeys(const Reader& r, AppConfigVO& s)
{
    r.always("allowFindRep", s.allowFindRep);
    r.always("allowPrevCampaignSubmit", s.allowPrevCampaignSubmit);
    r.always("allowRepOptIn", s.allowRepOptIn);
    r.always("allowSearch", s.allowSearch);
    r.always("allowVanity", s.allowVanity);
    r.always("bexaApiEndpoint", s.bexaApiEndpoint);
    r.always("backgroundImageUrl", s.backgroundImageUrl);
    r.always("baseUrl", s.baseUrl);
    r.always("createdAt", s.createdAt);
    r.always("currencySymbol", s.currencySymbol);
    r.always("currencyFormat", s.currencyFormat);
    r.always("thousandSeparator", s.thousandSeparator);
    r.always("customerAttributeFile", s.customerAttributeFile);
    r.always("decPoint", s.decPoint);
    r.always("defaultCampaignObj", s.defaultCampaign);
    r.always("distanceUnits", s.distanceUnits);
    r.always("findRepSettings", s.findRepSettings);
    r.always("isLive", s.isLive);
    r.always("isTextDark", s.isTextDark);
    r.always("legalTimeout", s.legalTimeout);
    r.always("marketId", s.marketId);
    r.always("showPrice", s.showPrice);
    r.always("showTotals", s.showTotals);
    if (s.showPrice == QLatin1String("0"))
        s.showTotals = QStringLiteral("0");
    r.always("socialMediaDetails", s.socialMediaDetails);
    r.always("primaryCampaignOnly", s.primaryCampaignOnly);
    r.always("needRepToBrowse", s.needRepToBrowse);
    r.always("findRepCityAvailable", s.findRepCityAvailable);
    r.always("findRepCountyAvailable", s.findRepCountyAvailable);
    r.always("findRepPostalAvailable", s.findRepPostalAvailable);
    r.always("findRepStateAvailable", s.findRepStateAvailable);
    r.always("convertGeoToZip", s.convertGeoToZip);
}

void readProfileAndAppointmentKeys(const Reader& r, AppConfigVO& s)
{
    const QString no = QStringLiteral("0");
    r.ifPresent("aboutMeCharsMaxLimit", s.aboutMeCharsMaxLimit);
    r.ifPresent("enableSelfAppointmentLanding", s.enableSelfAppointmentLanding);
    r.ifPresent("enableSelfAppointmentCustomer", s.enableSelfAppointmentCustomer);
    r.ifPresent("selfAppointmentContentImage", s.selfAppointmentContentImage);
    r.ifPresentElse("debugMode", s.debugMode, no);
    r.ifPresentElse("fmrRepEmailAvailable", s.fmrRepEmailAvailable, no);
    r.ifPresentElse("fmrRepPhoneAvailable", s.fmrRepPhoneAvailable, no);
    r.ifPresentElse("fmrNicknameAvailable", s.fmrNicknameAvailable, no);
    r.ifPresentElse("fmrNameAddrAvailable", s.fmrNameAddrAvailable, no);
    r.ifPresentElse("findRepProvinceAvailable", s.findRepProvinceAvailable, no);
    r.ifPresentElse("findRepSubProvinceAvailable", s.findRepSubProvinceAvailable, no);
    r.ifPresentElse("findRepNghbrhdAvailable", s.findRepNghbrhdAvailable, no);
    r.ifPresentElse("useProvidedPhoneData", s.useProvidedPhoneData, no);
    r.ifPresentElse("splitCombineSocialPhoneField", s.splitCombineSocialPhoneField,
                    QStringLiteral("1"));
    r.ifPresent("mergeAreaCodeAndPhoneNumberInSP", s.mergeAreaCodeAndPhoneNumberInSP);
    r.ifPresent("useProvidedAddressData", s.useProvidedAddressData);
    r.ifPresent("addressDataFileLastUpdate", s.addressDataFileLastUpdate);
    r.ifPresent("showRecommendedReps", s.showRecommendedReps);
    r.ifPresent("maxRecommendedReps", s.maxRecommendedReps);
    r.ifPresent("recommendedRepCmpgnCnt", s.recommendedRepCmpgnCnt);
    r.ifPresent("allowToMergerRepAddrToSocialAddr", s.allowToMergerRepAddrToSocialAddr);
    r.ifPresent("enableFieldApptmt", s.enableFieldApptmt);
    r.ifPresent("fieldAppointmentContentImage", s.fieldAppointmentContentImage);
    r.appointmentList("fieldAppntFields", s.fieldAppntFields);
    r.ifPresent("statusChkFrequency", s.statusChkFrequency);
    r.ifPresent("maxPasswordLength", s.maxPasswordLength);

    QStringList socialNames = AppConfigParser::socialFormFields;
    if (s.allowRepOptIn == QLatin1String("1"))
        socialNames.append(QStringLiteral("findRepOptIn"));
    s.socialProfileFieldList = r.fieldList("socialProfileFieldList", socialNames);
    s.customerProfileFieldList =
        r.fieldList("customerProfileFieldList", AppConfigParser::customerFormFields);

    r.appointmentList("selfAppntFields", s.selfAppntFields);
    r.ifPresentElse("maxSearchResults", s.maxSearchResults, 5);
    s.isKVEMarket = QStringLiteral("0");
    r.always("googleApiKey", s.googleApiKey);
}

void readFeatureKeys(const Reader& r, AppConfigVO& s)
{
    if (r.has("appMode")) {
        r.always("appMode", s.appMode);
        if (!s.appMode.isNull())
            s.appMode = s.appMode.toUpper();
    }
    r.ifPresent("farSearchByGoogleMap", s.farSearchByGoogleMap);
    r.ifPresent("enableMapViewOnSocialProfile", s.enableMapViewOnSocialProfile);
    r.ifPresent("campEndedSyncTimeInterval", s.campEndedSyncTimeInterval);
    r.ifPresent("enableBrocPackWarning", s.enableBrocPackWarning);
    r.ifPresent("isVkMarket", s.isVkMarket);
    r.ifPresent("showBrochureLegalInfo", s.showBrochureLegalInfo);
    r.ifPresent("enableAllBrochureDownload", s.enableAllBrochureDownload);
    r.ifPresent("enableRepModeOnUserType", s.enableRepModeOnUserType);
    r.ifPresent("allowFindMyRepByFieldList", s.allowFindMyRepByFieldList);
    r.fieldListIfPresent("findMyRepFieldList", s.findMyRepFieldList);
    if (r.has("findARepFieldList") && !looselyEmptyText(r.value("findARepFieldList")))
        s.findARepFieldList = r.fieldList("findARepFieldList");
    r.ifPresent("enableZantMarket", s.enableZantMarket);
    r.ifPresent("isZantRolloutComplete", s.isZantRolloutComplete);
    r.ifPresent("tokenExpiryWaitTime", s.tokenExpiryWaitTime);
    r.ifPresent("enableBexaGlimra", s.enableBexaGlimra);
    r.ifPresent("enableEditRepProfile", s.enableEditRepProfile);
    r.ifPresent("filterZantRepFar", s.filterZantRepFar);
    r.ifPresent("zantTargetPage", s.zantTargetPage);
    r.ifPresent("zantStoreId", s.zantStoreId);
    r.ifPresent("uploadPhotoSizeLimit", s.uploadPhotoSizeLimit);

    if (const std::optional<Reader> branch = r.block("branchLocatorSettings")) {
        branch->ifPresent("allowBranchLocator", s.allowBranchLocator);
        branch->ifPresent("maxBranchSearchRadius", s.maxBranchSearchRadius);
        branch->fieldListIfPresent("findBranchFieldList", s.findBranchFieldList);
        branch->plainListIfPresent("branchDetailsAdrrFieldsSeq", s.branchDetailsAdrrFieldsSeq);
        branch->ifPresent("branchSearchLimit", s.branchSearchLimit);
    }
}

void readSharing(const Reader& b, FullRepOrderingVO& f)
{
    if (!b.has("sharingUrl") || b.value("sharingUrl").isNull())
        return;
    const Reader sharing(b.value("sharingUrl").toObject());
    sharing.ifPresent("support_app_share", f.supportAppShare);
    sharing.ifPresent("support_brochure_share", f.supportBrochureShare);
    sharing.ifPresent("url_web_brochure", f.urlWebBrochure);
    sharing.ifPresent("url_app_download", f.urlAppDownload);
}

void readOrderingKeys(const Reader& b, FullRepOrderingVO& f)
{
    b.ifPresent("supportFullRepOrdering", f.supportFullRepOrdering);
    b.ifPresent("blockOrdering", f.blockOrdering);
    b.ifPresent("mustRemovePAIRed", f.must_remove_PAI_RED);
    b.ifPresent("mustRemovePAIGrey", f.must_remove_PAI_GREY);
    b.ifPresent("applyBusIdFiltering", f.applyBusIdFiltering);
    b.ifPresent("addItemWarnQty", f.addItemWarnQty);
    b.ifPresent("supportDemoBrochure", f.supportDemoBrochure);
    b.ifPresent("showDemoItemsInOrdflow", f.showDemoItemsInOrdflow);
    b.ifPresent("noDemoItemWarn", f.noDemoItemWarn);
    b.ifPresent("noMustbuyItemWarn", f.noMustbuyItemWarn);
    b.ifPresent("osNumCustServed", f.osNumCustServed);
    b.ifPresent("osProofOfPayment", f.osProofOfPayment);
    b.ifPresent("osNotifyEmail", f.osNotifyEmail);
    b.jsonIfPresent("osPersonalNr", f.osPersonalNr);
    b.jsonIfPresent("osPymntMthd", f.osPymntMthd);
    b.ifPresent("osOptForCustLeads", f.osOptForCustLeads);
    b.ifPresent("osOptForReplaceProd", f.osOptForReplaceProd);
    b.ifPresent("osOptForPotentialCust", f.osOptForPotentialCust);
    b.ifPresent("osRefundAmount", f.osRefundAmount);
    b.ifPresent("osSendReceipt", f.osSendReceipt);
    b.ifPresent("allowCustInfoUpdate", f.allowCustInfoUpdate);
    b.ifPresent("allowSocialImageEdit", f.allowSocialImageEdit);
    b.ifPresent("allowInbox", f.allowInbox);
    readSharing(b, f);
    b.ifPresent("showBrochureOffers", f.showBrochureOffers);
    b.ifPresent("showPqOffersInOrdflow", f.showPqOffersInOrdflow);
    b.ifPresent("ordFlowOffersShowClearance", f.ordFlowOffersShowClearance);
    b.ifPresent("ordFlowOffersShowPresidentClub", f.ordFlowOffersShowPresidentClub);
    b.ifPresent("ordFlowOffersShowBrochurePacks", f.ordFlowOffersShowBrochurePacks);
    b.ifPresent("contactNumber", f.contactNumber);
    b.ifPresent("paymentProcessingURL", f.paymentProcessingURL);
    b.ifPresent("flagCampaignForHours", f.flagCampaignForHours);
    b.ifPresent("mustRemovePAIIndicator", f.mustRemovePAIIndicator);
    b.ifPresent("minPacksRequired", f.minPacksRequired);
    b.ifPresent("enableDiscountMeter", f.enableDiscountMeter);
    b.ifPresent("enableSalesToolsDisplay", f.enableSalesToolsDisplay);
    b.ifPresent("enableTempAddress", f.enableTempAddress);
    b.fieldListIfPresent("tempAddress", f.tempAddress);
    b.ifPresent("enablePickupPoints", f.enablePickupPoints);
    b.ifPresent("enableViewInvoicePDF", f.enableViewInvoicePDF);
    b.ifPresent("globalOffersShowInstantOffers", f.globalOffersShowInstantOffers);
    b.ifPresent("globalOffersShowOfferStore", f.globalOffersShowOfferStore);
    b.ifPresent("globalOffersShowPresidentClub", f.globalOffersShowPresidentClub);
    b.ifPresent("ordFlowOffersShowWebExcl", f.ordFlowOffersShowWebExcl);
    b.ifPresent("ordFlowOffersShowMustBuy", f.ordFlowOffersShowMustBuy);
    b.ifPresent("instantOffersShowSeconds", f.instantOffersShowSeconds);
    b.ifPresent("sortOptionOnMinListCount", f.sortOptionOnMinListCount);
    b.ifPresentElse("pupSearchRadiusMax", f.pupSearchRadiusMax, 50);
    b.ifPresentElse("pupSearchRadiusIncrement", f.pupSearchRadiusIncrement, 10);
    b.ifPresent("paiCdRed", f.paiCdRed);
    b.ifPresent("paiCdGrn", f.paiCdGrn);
    b.ifPresent("paiCdYel", f.paiCdYel);
    b.ifPresent("paiCdGre", f.paiCdGre);
    b.ifPresent("googleAltSyntax1ForGeocoding", f.googleAltSyntax1ForGeocoding);
}

void readPricingAndHistoryKeys(const Reader& b, FullRepOrderingVO& f)
{
    b.ifPresent("odShowBrochurePrice", f.odShowBrochurePrice);
    b.ifPresent("odShowRepPrice", f.odShowRepPrice);
    b.ifPresent("odShowRepCommission", f.odShowRepCommission);
    b.ifPresent("odShowBrochureTotalPrice", f.odShowBrochureTotalPrice);
    b.ifPresent("odShowRepTotalPrice", f.odShowRepTotalPrice);
    b.ifPresent("odShowRepTotalCommission", f.odShowRepTotalCommission);
    b.ifPresent("odShowServiceCharge", f.odShowServiceCharge);
    b.ifPresent("showPriceOrderHistory", f.showPriceOrderHistory);
    b.ifPresent("showTevarPrice", f.showTevarPrice);
    b.ifPresent("showCommissionOrderHistory", f.showCommissionOrderHistory);
    b.ifPresent("odLazyLoadListCount", f.odLazyLoadListCount);
    b.ifPresent("maxPastCampaigns", f.maxPastCampaigns);
    b.ifPresent("showExpiredOrders", f.showExpiredOrders);
    b.ifPresent("supportOfferSegmentation", f.supportOfferSegmentation);
    b.ifPresent("showNotOptedInRepsInFMR", f.showNotOptedInRepsInFMR);
    b.ifPresent("showFavorites", f.showFavorites);
    b.ifPresent("enablePushNotification", f.enablePushNotification);
    b.ifPresent("enableGenericPushNotification", f.enableGenericPushNotification);
    // Sent in seconds, kept in milliseconds: the value's text with "000" appended.
    if (b.has("pn_inapp_notfn_display_time"))
        f.pn_inapp_notfn_display_time = JsConv::toInt32(JsConv::toNumber(
            JsConv::toText(b.value("pn_inapp_notfn_display_time")) + QStringLiteral("000")));
    b.ifPresent("showExtrasGallery", f.showExtrasGallery);
    b.ifTruthy("discountMeterModel", f.discountMeterModel);
    b.ifTruthy("discountMeterLowerLimit", f.discountMeterLowerLimit);
    b.ifTruthy("discountMeterUpperLimit", f.discountMeterUpperLimit);
    b.ifTruthy("editClosedOrders", f.editClosedOrders);
    b.ifPresentElse("addDemoItemsForCustomers", f.addDemoItemsForCustomers, 1);
    b.ifPresentElse("addSalesToolsItemsForCustomers", f.addSalesToolsItemsForCustomers, 1);
    b.ifPresentElse("addPromotionItemsForCustomers", f.addPromotionItemsForCustomers, 1);
    b.ifPresentElse("addDemoBrochureItemsForCust", f.addDemoBrochureItemsForCust, 1);
    b.ifPresent("maxRetriesForInvalidPIN", f.maxRetriesForInvalidPIN);
    b.ifPresent("showShippingDates", f.showShippingDates);
    b.ifPresent("showShippingDatesOnOrdHistory", f.showShippingDatesOnOrdHistory);
    b.ifPresent("enableChangeEmailNameNote", f.enableChangeEmailNameNote);
    b.ifPresent("phoneNrFormat", f.phoneNrFormat);
    b.ifPresent("disableOrdSubmissionOnPricingDetail", f.disableOrdSubmissionOnPricingDetail);
    b.ifPresent("disableFutureCampOrders", f.disableFutureCampOrders);
    b.ifPresent("disableDeliveryDates", f.disableDeliveryDates);
    b.ifPresent("enableSubmitOrderPrcOnOrdConf", f.enableSubmitOrderPrcOnOrdConf);
    b.ifPresent("disableBrochurePriceOrdList", f.disableBrochurePriceOrdList);
    b.ifPresent("enableDeliveryDateStartOrder", f.enableDeliveryDateStartOrder);
    b.ifPresent("enableDeliveryMsgOnShipping", f.enableDeliveryMsgOnShipping);
    b.ifPresent("enableDefAddTimeslot", f.enableDefAddTimeslot);
    b.ifPresent("disableTevar", f.disableTevar);
    b.ifPresent("enableInvPDFHandlingAndroid", f.enableInvPDFHandlingAndroid);
    b.ifPresent("showNegativeCurrBalAmt", f.showNegativeCurrBalAmt);
    b.ifPresent("enableAgrmntIndOnSubmit", f.enableAgrmntIndOnSubmit);
    b.ifPresent("enableBeautyCenter", f.enableBeautyCenter);
    b.ifPresent("enableCmntsForBeautyCntr", f.enableCmntsForBeautyCntr);
    b.ifPresent("enableDropDownForPUP", f.enableDropDownForPUP);
    b.ifPresent("enablePUPByCurrentLocation", f.enablePUPByCurrentLocation);
    b.ifPresent("enablePUPByGeoCode", f.enablePUPByGeoCode);
    b.ifPresent("allowDigitalCustDelete", f.allowDigitalCustDelete);
    b.ifPresent("showBexaContactNo", f.showBexaContactNo);
    b.ifPresent("lineNumberLengh", f.lineNumberLengh);
    if (b.has("pickupAddress")) {
        f.pickupAddress = b.fieldList("pickupAddress");
        if (f.enablePUPByGeoCode != 0)
            f.pickupAddress.append(FieldListParser::distanceEntry());
    }
}

// Formats of dates and times: top-level keys, read only with the block.
void readDateFormats(const Reader& r, AppConfigVO& s)
{
    if (r.has("dateFormat"))
        s.dateFormat = normalisedDateFormat(JsConv::toText(r.value("dateFormat")));
    if (r.has("shortDateFormat"))
        s.dateFormatString = normalisedShortDateFormat(JsConv::toText(r.value("shortDateFormat")));
    r.ifPresent("use24HourTimeFormat", s.use24HourTimeFormat);
}

void readScreenKeys(const Reader& b, FullRepOrderingVO& f)
{
    b.ifPresent("disableCustomerPendingOrders", f.disableCustomerPendingOrders);
    b.ifPresent("allowDealsCentral", f.allowDealsCentral);
    b.ifPresent("allowQuickPay", f.allowQuickPay);
    b.ifPresent("disabledOrderType", f.disabledOrderType);
    b.ifPresent("enabledEStoreAppShare", f.enabledEStoreAppShare);
    b.ifPresent("enabledEStoreBrochureShare", f.enabledEStoreBrochureShare);
    b.ifPresent("showOrderHistyDetl", f.showOrderHistyDetl);
    b.ifPresent("allowOrdersMultipleSelection", f.allowOrdersMultipleSelection);
    b.ifPresent("showProductImage", f.showProductImage);
    b.ifPresent("eStoreURL", f.eStoreURL);
    b.ifPresent("productImageUrl", f.productImageUrl);
    b.ifPresent("disableOfferFromMenu", f.disableOfferFromMenu);
    b.ifPresent("showCustNameForMyOrder", f.showCustNameForMyOrder);
    b.ifPresent("splashTimeout", f.splashTimeout);
    b.ifPresent("splashExpiryDate", f.splashExpiryDate);
    b.ifPresent("showSplashScreenBeforeLogin", f.showSplashScreenBeforeLogin);
    b.ifPresent("disableMultimediaEmailShare", f.disableMultimediaEmailShare);
    b.ifPresent("deliveryDateFormat", f.deliveryDateFormat);
    b.ifPresent("enableSegmentedOrd", f.enableSegmentedOrd);
    b.ifPresent("showLineNrOnPrcDetials", f.showLineNrOnPrcDetials);
    b.ifPresent("enableStationery", f.enableStationery);
    b.ifPresent("enableSamples", f.enableSamples);
    b.ifPresent("enableSalesAids", f.enableSalesAids);
    b.ifPresent("enablePaymentGateway", f.enablePaymentGateway);
    b.ifPresent("enablePaymentOnOrdHistory", f.enablePaymentOnOrdHistory);
    b.ifPresent("overrideRemovedRepLoginRestrict", f.overrideRemovedRepLoginRestrict);
    b.ifPresent("enableDownloadNewCampgnNotification", f.enableDownloadNewCampgnNotification);
    b.ifPresent("showReplacementProducts", f.showReplacementProducts);
    b.ifPresent("enableOrvantaMarket", f.enableOrvantaMarket);
    b.ifPresent("enableOrdTrkgNrForOrdHistory", f.enableOrdTrkgNrForOrdHistory);
    b.ifPresent("enableViewSortPUPAddr", f.enableViewSortPUPAddr);
    b.ifPresent("enableOrderListOnShipping", f.enableOrderListOnShipping);
}

// Block keys that land in the settings record itself.
void readBlockSettingsKeys(const Reader& b, AppConfigVO& s)
{
    b.ifPresentElse("refreshDelay", s.refreshDelay, 10);
    b.plainListIfPresent("dlvryAddressFieldList", s.dlvryAddressFieldList);
    const QJsonValue sort = b.value("pupOrdertypeSort");
    if (!sort.isNull() && !sort.isUndefined() && !JsConv::toText(sort).isEmpty())
        s.pupOrdertypeSort = JsConv::toText(sort).split(QLatin1Char(','));
}

void readFullRepOrdering(const Reader& r, AppConfigVO& s)
{
    const std::optional<Reader> block = r.block("fullRepOrdering");
    if (!block)
        return;
    FullRepOrderingVO f =
        s.fullRepOrderingBlock() ? *s.fullRepOrderingBlock() : FullRepOrderingVO();
    readOrderingKeys(*block, f);
    readPricingAndHistoryKeys(*block, f);
    readDateFormats(r, s);
    readScreenKeys(*block, f);
    readBlockSettingsKeys(*block, s);
    s.fullRepOrdering = QVariant::fromValue(f);
}

QJsonObject settingsObject(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw ParseFailure{Failure::NotJson, {}};
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("QVSFault")).isObject())
        throw ParseFailure{
            Failure::GatewayFault,
            JsConv::toText(
                root.value(QLatin1String("QVSFault")).toObject().value(QLatin1String("code")))};
    const QJsonValue response = root.value(QLatin1String("getAppConfigResp"));
    if (!response.isObject())
        throw ParseFailure{Failure::NoSettingsObject, QStringLiteral("getAppConfigResp")};
    const QJsonValue settings = response.toObject().value(QLatin1String("appConfig"));
    if (!settings.isObject())
        throw ParseFailure{Failure::NoSettingsObject, QStringLiteral("appConfig")};
    return settings.toObject();
}

void readAll(const QByteArray& body, AppConfigVO& s)
{
    const Reader r(settingsObject(body));
    const QJsonValue updatedAt = r.value("updatedAt");
    if (updatedAt.isNull() || updatedAt.isUndefined())
        throw ParseFailure{Failure::NoUpdatedAt, QStringLiteral("updatedAt")};
    s.updatedAt = Utils::convertISODateStringToDate(JsConv::toText(updatedAt));
    readAlwaysKeys(r, s);
    readProfileAndAppointmentKeys(r, s);
    readFeatureKeys(r, s);
    readFullRepOrdering(r, s);
    r.ifPresentElse("refreshDelayForSocialProfile", s.refreshDelayForSocialProfile, 60);
}
} // namespace

AppConfigParser::Result AppConfigParser::parse(const QByteArray& body, const AppConfigVO* current,
                                               bool isSyncing)
{
    Result result;
    result.settings = current ? *current : AppConfigVO();
    AppConfigVO next = result.settings;
    try {
        readAll(body, next);
    } catch (const ParseFailure& failure) {
        result.failure = failure.failure;
        result.key = failure.key;
        return result;
    }
    result.settings = std::move(next);
    if (!isSyncing)
        result.supportFullRepOrd = false;
    return result;
}

void AppConfigParser::pushFormatting(const AppConfigVO& settings)
{
    Utils::currencyFormat = settings.currencyFormat;
    Utils::thousandSeparator = settings.thousandSeparator;
    Utils::decPoint = settings.decPoint;
    Utils::currencySymbol = settings.currencySymbol;
}

void AppConfigParser::publish(const Result& result)
{
    pushFormatting(result.settings);
    if (result.supportFullRepOrd)
        AppConstants::supportFullRepOrd = *result.supportFullRepOrd;
}

QString AppConfigParser::failureName(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return QStringLiteral("none");
    case Failure::NotJson:
        return QStringLiteral("not JSON");
    case Failure::GatewayFault:
        return QStringLiteral("gateway fault");
    case Failure::NoSettingsObject:
        return QStringLiteral("no settings object");
    case Failure::NoUpdatedAt:
        return QStringLiteral("no updatedAt");
    case Failure::NullBlock:
        return QStringLiteral("null block");
    case Failure::NotAList:
        return QStringLiteral("not a list");
    case Failure::NullEntry:
        return QStringLiteral("null entry in a field list");
    case Failure::InvalidJsonText:
        return QStringLiteral("invalid JSON text");
    }
    return {};
}
