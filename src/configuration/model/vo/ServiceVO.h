/*
 * Declares the record that maps service ids to URLs and registers its members for storage. A URL
 * field appears three times under one spelling: as a property, as a member and as an entry of
 * SERVICE_MEMBERS. The properties give access by name through the meta-object, while the
 * registered list is what storing and reading go through. A service id added in one place
 * therefore has to be added in the other two as well, or it can be set by name and yet not be
 * stored. The id field is inherited from StoredRecord, so it is registered at the end but not
 * declared here.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>
#include <QVariantMap>

// The service map of the user's market, the one row of "ServiceVO_Tbl": the absolute URL of
// every known service id, each in a field (and column) named exactly as the id, and the group
// and versions of every service the list names. The fields other than id and serviveInfoList
// are the known service ids, in their order; a service the list gives no URL has "".
struct ServiceVO : StoredRecord {
    // Gives the struct a static meta-object, so its properties can be read and written by name
    // without a QObject. The macro leaves the access level at private, which is why public: has to
    // be stated again before the fields. Having MEMBER and no NOTIFY, the properties reach
    // straight into the fields and a change sends no signal.
    Q_GADGET
    // Service id → ServiceInfoVO.
    Q_PROPERTY(QVariantMap serviveInfoList MEMBER serviveInfoList)
    Q_PROPERTY(QString getMarketTranslations MEMBER getMarketTranslations)
    Q_PROPERTY(QString getAppConfig MEMBER getAppConfig)
    Q_PROPERTY(QString CustProfile MEMBER CustProfile)
    Q_PROPERTY(QString getCustomerAttribute MEMBER getCustomerAttribute)
    Q_PROPERTY(QString getSocialProfile MEMBER getSocialProfile)
    Q_PROPERTY(QString mergeSocialProfile MEMBER mergeSocialProfile)
    Q_PROPERTY(QString GetCustomerDetails MEMBER GetCustomerDetails)
    Q_PROPERTY(QString custProfileValidate MEMBER custProfileValidate)
    Q_PROPERTY(QString getRepInfo MEMBER getRepInfo)
    Q_PROPERTY(QString validateItems MEMBER validateItems)
    Q_PROPERTY(QString SubmitCustomerOrder MEMBER SubmitCustomerOrder)
    Q_PROPERTY(QString codelookup MEMBER codelookup)
    Q_PROPERTY(QString login MEMBER login)
    Q_PROPERTY(QString getBrochureList MEMBER getBrochureList)
    Q_PROPERTY(QString getBrochureData MEMBER getBrochureData)
    Q_PROPERTY(QString updateSocialProfile MEMBER updateSocialProfile)
    Q_PROPERTY(QString findRepSocialProfile MEMBER findRepSocialProfile)
    Q_PROPERTY(QString save MEMBER save)
    Q_PROPERTY(QString deviceInfoReq MEMBER deviceInfoReq)
    Q_PROPERTY(QString deleteCustomer MEMBER deleteCustomer)
    Q_PROPERTY(QString acceptCustOrder MEMBER acceptCustOrder)
    Q_PROPERTY(QString rejectCustOrder MEMBER rejectCustOrder)
    Q_PROPERTY(QString deleteCustOrderItem MEMBER deleteCustOrderItem)
    Q_PROPERTY(QString getCustPendingOrders MEMBER getCustPendingOrders)
    Q_PROPERTY(QString getCustPendingOrdDetl MEMBER getCustPendingOrdDetl)
    Q_PROPERTY(QString calcOrder MEMBER calcOrder)
    Q_PROPERTY(QString submitRepOrder MEMBER submitRepOrder)
    Q_PROPERTY(QString mergeRepOrder MEMBER mergeRepOrder)
    Q_PROPERTY(QString getOrders MEMBER getOrders)
    Q_PROPERTY(QString getOrderDetail MEMBER getOrderDetail)
    Q_PROPERTY(QString getRepPendingOrders MEMBER getRepPendingOrders)
    Q_PROPERTY(QString getRepPendingOrdDetl MEMBER getRepPendingOrdDetl)
    Q_PROPERTY(QString checkVanityName MEMBER checkVanityName)
    Q_PROPERTY(QString reserveVanityName MEMBER reserveVanityName)
    Q_PROPERTY(QString uploadPhoto MEMBER uploadPhoto)
    Q_PROPERTY(QString getItemdata MEMBER getItemdata)
    Q_PROPERTY(QString getTevarOffers MEMBER getTevarOffers)
    Q_PROPERTY(QString getBrochurePacks MEMBER getBrochurePacks)
    Q_PROPERTY(QString updateDeliveryInfo MEMBER updateDeliveryInfo)
    Q_PROPERTY(QString getMsgList MEMBER getMsgList)
    Q_PROPERTY(QString updateMsg MEMBER updateMsg)
    Q_PROPERTY(QString getPushPrfrncs MEMBER getPushPrfrncs)
    Q_PROPERTY(QString getMobileUserPrfrncs MEMBER getMobileUserPrfrncs)
    Q_PROPERTY(QString mergeMobileUserPrfrncs MEMBER mergeMobileUserPrfrncs)
    Q_PROPERTY(QString getDlvryAddr MEMBER getDlvryAddr)
    Q_PROPERTY(QString ordDelivDates MEMBER ordDelivDates)
    Q_PROPERTY(QString getSgmntOffers MEMBER getSgmntOffers)
    Q_PROPERTY(QString getPromotions MEMBER getPromotions)
    Q_PROPERTY(QString getInstantOffers MEMBER getInstantOffers)
    Q_PROPERTY(QString getClearanceOffers MEMBER getClearanceOffers)
    Q_PROPERTY(QString getProductTypeLimits MEMBER getProductTypeLimits)
    Q_PROPERTY(QString getPAI MEMBER getPAI)
    Q_PROPERTY(QString getPUPAddr MEMBER getPUPAddr)
    Q_PROPERTY(QString quickPay MEMBER quickPay)
    Q_PROPERTY(QString getDeals MEMBER getDeals)
    Q_PROPERTY(QString submitDeals MEMBER submitDeals)
    Q_PROPERTY(QString deleteRepOrder MEMBER deleteRepOrder)
    Q_PROPERTY(QString selfAppointment MEMBER selfAppointment)
    Q_PROPERTY(QString fieldAppointment MEMBER fieldAppointment)
    Q_PROPERTY(QString makePayment MEMBER makePayment)
    Q_PROPERTY(QString getSubstituteProducts MEMBER getSubstituteProducts)
    Q_PROPERTY(QString getGeoCode MEMBER getGeoCode)
    Q_PROPERTY(QString getBranchLocator MEMBER getBranchLocator)
    Q_PROPERTY(QString getShippingDetails MEMBER getShippingDetails)
    Q_PROPERTY(QString mergeRepOrderPymtOptn MEMBER mergeRepOrderPymtOptn)
    Q_PROPERTY(QString selfApptGetRepInfo MEMBER selfApptGetRepInfo)
    Q_PROPERTY(QString getDeliveryMode MEMBER getDeliveryMode)
    Q_PROPERTY(QString changePassword MEMBER changePassword)

public:
    // The one field declared here that is not a URL, and the only one that starts as an empty map.
    // Its spelling is also its property name and its registered name, so all three have to change
    // together, and rows stored under the present name would no longer match. An entry here says
    // nothing about a URL: a service can have its group and versions in this map while its URL
    // field is still "".
    QVariantMap serviveInfoList;
    // Like every URL field below, this starts as an empty text that is not null. Test for a
    // missing URL with isEmpty(), since isNull() is false for the initial value. A comparison with
    // == doesn't tell a null text from an empty one.
    QString getMarketTranslations = QStringLiteral("");
    QString getAppConfig = QStringLiteral("");
    // Starts with a capital, as do GetCustomerDetails and SubmitCustomerOrder, where the other ids
    // start in lower case. Property names are matched by case, so a lookup of "custProfile" finds
    // nothing.
    QString CustProfile = QStringLiteral("");
    QString getCustomerAttribute = QStringLiteral("");
    QString getSocialProfile = QStringLiteral("");
    QString mergeSocialProfile = QStringLiteral("");
    QString GetCustomerDetails = QStringLiteral("");
    // In lower case at the start, although CustProfile, which shares its stem, is not. The two are
    // separate ids with separate URLs.
    QString custProfileValidate = QStringLiteral("");
    // A different service id from selfApptGetRepInfo further down; the two URLs are set
    // independently.
    QString getRepInfo = QStringLiteral("");
    QString validateItems = QStringLiteral("");
    QString SubmitCustomerOrder = QStringLiteral("");
    // Written wholly in lower case, with no capital at the second word.
    QString codelookup = QStringLiteral("");
    QString login = QStringLiteral("");
    QString getBrochureList = QStringLiteral("");
    QString getBrochureData = QStringLiteral("");
    QString updateSocialProfile = QStringLiteral("");
    QString findRepSocialProfile = QStringLiteral("");
    // A very general name, but it is a service id like the rest and holds a URL; it is not an
    // action or a flag of the record.
    QString save = QStringLiteral("");
    QString deviceInfoReq = QStringLiteral("");
    QString deleteCustomer = QStringLiteral("");
    QString acceptCustOrder = QStringLiteral("");
    QString rejectCustOrder = QStringLiteral("");
    QString deleteCustOrderItem = QStringLiteral("");
    QString getCustPendingOrders = QStringLiteral("");
    // The list and detail ids are shortened differently: "Orders" in getCustPendingOrders,
    // "OrdDetl" here. The same holds for getRepPendingOrders and getRepPendingOrdDetl, while
    // getOrderDetail is written out, so one id can't be derived from another by a pattern.
    QString getCustPendingOrdDetl = QStringLiteral("");
    QString calcOrder = QStringLiteral("");
    QString submitRepOrder = QStringLiteral("");
    // Not to be mixed up with mergeRepOrderPymtOptn, which begins with the same text; a match by
    // prefix would take one for the other.
    QString mergeRepOrder = QStringLiteral("");
    QString getOrders = QStringLiteral("");
    QString getOrderDetail = QStringLiteral("");
    QString getRepPendingOrders = QStringLiteral("");
    QString getRepPendingOrdDetl = QStringLiteral("");
    QString checkVanityName = QStringLiteral("");
    QString reserveVanityName = QStringLiteral("");
    QString uploadPhoto = QStringLiteral("");
    // The d is in lower case, so "getItemData" would not match.
    QString getItemdata = QStringLiteral("");
    QString getTevarOffers = QStringLiteral("");
    QString getBrochurePacks = QStringLiteral("");
    QString updateDeliveryInfo = QStringLiteral("");
    QString getMsgList = QStringLiteral("");
    QString updateMsg = QStringLiteral("");
    QString getPushPrfrncs = QStringLiteral("");
    QString getMobileUserPrfrncs = QStringLiteral("");
    QString mergeMobileUserPrfrncs = QStringLiteral("");
    QString getDlvryAddr = QStringLiteral("");
    QString ordDelivDates = QStringLiteral("");
    QString getSgmntOffers = QStringLiteral("");
    QString getPromotions = QStringLiteral("");
    QString getInstantOffers = QStringLiteral("");
    QString getClearanceOffers = QStringLiteral("");
    QString getProductTypeLimits = QStringLiteral("");
    // The three capitals are part of the id, and the same goes for getPUPAddr.
    QString getPAI = QStringLiteral("");
    QString getPUPAddr = QStringLiteral("");
    QString quickPay = QStringLiteral("");
    QString getDeals = QStringLiteral("");
    QString submitDeals = QStringLiteral("");
    QString deleteRepOrder = QStringLiteral("");
    QString selfAppointment = QStringLiteral("");
    QString fieldAppointment = QStringLiteral("");
    QString makePayment = QStringLiteral("");
    QString getSubstituteProducts = QStringLiteral("");
    QString getGeoCode = QStringLiteral("");
    QString getBranchLocator = QStringLiteral("");
    QString getShippingDetails = QStringLiteral("");
    QString mergeRepOrderPymtOptn = QStringLiteral("");
    QString selfApptGetRepInfo = QStringLiteral("");
    QString getDeliveryMode = QStringLiteral("");
    // The last id in the order of the list. The position of a new field matters to code that walks
    // the fields in sequence, so its property, member and registered entry belong at the same
    // place in all three lists.
    QString changePassword = QStringLiteral("");

    // The defaulted comparison takes in the StoredRecord part as well as every field, so two
    // records can differ although their URLs agree. A new field is included without any change
    // here. The info map is compared value by value, which relies on the comparison of the
    // ServiceInfoVO records it holds.
    bool operator==(const ServiceVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SERVICE_MEMBERS = RecordMembers::declare<ServiceVO>({
    {"id", &ServiceVO::id},
    {"serviveInfoList", &ServiceVO::serviveInfoList},
    {"getMarketTranslations", &ServiceVO::getMarketTranslations},
    {"getAppConfig", &ServiceVO::getAppConfig},
    {"CustProfile", &ServiceVO::CustProfile},
    {"getCustomerAttribute", &ServiceVO::getCustomerAttribute},
    {"getSocialProfile", &ServiceVO::getSocialProfile},
    {"mergeSocialProfile", &ServiceVO::mergeSocialProfile},
    {"GetCustomerDetails", &ServiceVO::GetCustomerDetails},
    {"custProfileValidate", &ServiceVO::custProfileValidate},
    {"getRepInfo", &ServiceVO::getRepInfo},
    {"validateItems", &ServiceVO::validateItems},
    {"SubmitCustomerOrder", &ServiceVO::SubmitCustomerOrder},
    {"codelookup", &ServiceVO::codelookup},
    {"login", &ServiceVO::login},
    {"getBrochureList", &ServiceVO::getBrochureList},
    {"getBrochureData", &ServiceVO::getBrochureData},
    {"updateSocialProfile", &ServiceVO::updateSocialProfile},
    {"findRepSocialProfile", &ServiceVO::findRepSocialProfile},
    {"save", &ServiceVO::save},
    {"deviceInfoReq", &ServiceVO::deviceInfoReq},
    {"deleteCustomer", &ServiceVO::deleteCustomer},
    {"acceptCustOrder", &ServiceVO::acceptCustOrder},
    {"rejectCustOrder", &ServiceVO::rejectCustOrder},
    {"deleteCustOrderItem", &ServiceVO::deleteCustOrderItem},
    {"getCustPendingOrders", &ServiceVO::getCustPendingOrders},
    {"getCustPendingOrdDetl", &ServiceVO::getCustPendingOrdDetl},
    {"calcOrder", &ServiceVO::calcOrder},
    {"submitRepOrder", &ServiceVO::submitRepOrder},
    {"mergeRepOrder", &ServiceVO::mergeRepOrder},
    {"getOrders", &ServiceVO::getOrders},
    {"getOrderDetail", &ServiceVO::getOrderDetail},
    {"getRepPendingOrders", &ServiceVO::getRepPendingOrders},
    {"getRepPendingOrdDetl", &ServiceVO::getRepPendingOrdDetl},
    {"checkVanityName", &ServiceVO::checkVanityName},
    {"reserveVanityName", &ServiceVO::reserveVanityName},
    {"uploadPhoto", &ServiceVO::uploadPhoto},
    {"getItemdata", &ServiceVO::getItemdata},
    {"getTevarOffers", &ServiceVO::getTevarOffers},
    {"getBrochurePacks", &ServiceVO::getBrochurePacks},
    {"updateDeliveryInfo", &ServiceVO::updateDeliveryInfo},
    {"getMsgList", &ServiceVO::getMsgList},
    {"updateMsg", &ServiceVO::updateMsg},
    {"getPushPrfrncs", &ServiceVO::getPushPrfrncs},
    {"getMobileUserPrfrncs", &ServiceVO::getMobileUserPrfrncs},
    {"mergeMobileUserPrfrncs", &ServiceVO::mergeMobileUserPrfrncs},
    {"getDlvryAddr", &ServiceVO::getDlvryAddr},
    {"ordDelivDates", &ServiceVO::ordDelivDates},
    {"getSgmntOffers", &ServiceVO::getSgmntOffers},
    {"getPromotions", &ServiceVO::getPromotions},
    {"getInstantOffers", &ServiceVO::getInstantOffers},
    {"getClearanceOffers", &ServiceVO::getClearanceOffers},
    {"getProductTypeLimits", &ServiceVO::getProductTypeLimits},
    {"getPAI", &ServiceVO::getPAI},
    {"getPUPAddr", &ServiceVO::getPUPAddr},
    {"quickPay", &ServiceVO::quickPay},
    {"getDeals", &ServiceVO::getDeals},
    {"submitDeals", &ServiceVO::submitDeals},
    {"deleteRepOrder", &ServiceVO::deleteRepOrder},
    {"selfAppointment", &ServiceVO::selfAppointment},
    {"fieldAppointment", &ServiceVO::fieldAppointment},
    {"makePayment", &ServiceVO::makePayment},
    {"getSubstituteProducts", &ServiceVO::getSubstituteProducts},
    {"getGeoCode", &ServiceVO::getGeoCode},
    {"getBranchLocator", &ServiceVO::getBranchLocator},
    {"getShippingDetails", &ServiceVO::getShippingDetails},
    {"mergeRepOrderPymtOptn", &ServiceVO::mergeRepOrderPymtOptn},
    {"selfApptGetRepInfo", &ServiceVO::selfApptGetRepInfo},
    {"getDeliveryMode", &ServiceVO::getDeliveryMode},
    {"changePassword", &ServiceVO::changePassword},
});
