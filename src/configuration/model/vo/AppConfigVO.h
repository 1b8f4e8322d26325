/*
 * Holds a market's configuration as a plain value record whose fields can be reached by name in
 * two ways: through the Q_PROPERTY list of the meta-object, and through the table of member
 * pointers that the last declaration hands to RecordMembers::declare during static initialisation.
 * A fresh record takes its values from the default initialisers, a few of which ask Settings at
 * that moment; whoever fills the record then writes over them. The small methods at the end derive
 * answers from several fields or unwrap the ordering block, and keep no state of their own. The
 * name lists and the fields must be changed together.
 */
#pragma once

#include "core/config/Settings.h"
#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "DeliveryTypeVO.h"
#include "FieldItemVO.h"
#include "FullRepOrderingVO.h"
#include "OrderTypeVO.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The market's settings, the one row of "AppConfigVO_Tbl": what the market answers for
// "getAppConfig", plus the values of the shipped settings file, the service URL list and the
// gateway configuration, and a few values other features keep here.
//
// Texts the market sends "always" start as "" in a fresh record and become a null text when a
// load lacks them, so a stored row tells "never loaded" from "not sent". Objects the market
// sends (defaultCampaign, findRepSettings, socialMediaDetails) are kept as they arrive.
// fullRepOrdering holds a FullRepOrderingVO, or nothing while the market has sent no block.
struct AppConfigVO : StoredRecord {
    // Q_GADGET gives this value type a meta-object without making it a QObject, so it can be
    // copied and compared but has no change signals: writing a property tells nobody. A new field
    // needs three entries: the Q_PROPERTY, the member with its starting value, and the line in
    // APP_CONFIG_MEMBERS. The compiler does not notice a missing property or table line. The names
    // in the table are strings, so a rename must be carried into them by hand.
    Q_GADGET
    Q_CLASSINFO("Column:appType", "appype")
    Q_PROPERTY(double brochureAspectRatio MEMBER brochureAspectRatio)
    Q_PROPERTY(QString allowFindRep MEMBER allowFindRep)
    Q_PROPERTY(QString allowPrevCampaignSubmit MEMBER allowPrevCampaignSubmit)
    Q_PROPERTY(QString allowRepOptIn MEMBER allowRepOptIn)
    Q_PROPERTY(QString allowSearch MEMBER allowSearch)
    Q_PROPERTY(QString allowVanity MEMBER allowVanity)
    Q_PROPERTY(QString bexaApiEndpoint MEMBER bexaApiEndpoint)
    Q_PROPERTY(QString backgroundImageUrl MEMBER backgroundImageUrl)
    Q_PROPERTY(QString baseUrl MEMBER baseUrl)
    Q_PROPERTY(QString createdAt MEMBER createdAt)
    Q_PROPERTY(QString currencySymbol MEMBER currencySymbol)
    Q_PROPERTY(QString currencyFormat MEMBER currencyFormat)
    Q_PROPERTY(QString customerAttributeFile MEMBER customerAttributeFile)
    Q_PROPERTY(QString dateFormat MEMBER dateFormat)
    Q_PROPERTY(QString decPoint MEMBER decPoint)
    Q_PROPERTY(QVariant defaultCampaign MEMBER defaultCampaign)
    Q_PROPERTY(QString device MEMBER device)
    Q_PROPERTY(QString distanceUnits MEMBER distanceUnits)
    Q_PROPERTY(QVariant findRepSettings MEMBER findRepSettings)
    Q_PROPERTY(QString isLive MEMBER isLive)
    Q_PROPERTY(QString isTextDark MEMBER isTextDark)
    Q_PROPERTY(QString legalTimeout MEMBER legalTimeout)
    Q_PROPERTY(QString marketId MEMBER marketId)
    Q_PROPERTY(QString showPrice MEMBER showPrice)
    Q_PROPERTY(QString showTotals MEMBER showTotals)
    Q_PROPERTY(QVariant socialMediaDetails MEMBER socialMediaDetails)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)
    Q_PROPERTY(QString showLiveMarket MEMBER showLiveMarket)
    Q_PROPERTY(QString appType MEMBER appType)
    Q_PROPERTY(QString serviceMode MEMBER serviceMode)
    Q_PROPERTY(QString serverIPAdress MEMBER serverIPAdress)
    Q_PROPERTY(QString serviceURLVersion MEMBER serviceURLVersion)
    Q_PROPERTY(QString qvsConfigVersion MEMBER qvsConfigVersion)
    Q_PROPERTY(QString serviceURL MEMBER serviceURL)
    Q_PROPERTY(QString androidAppURL MEMBER androidAppURL)
    Q_PROPERTY(QString glimraAndroidAppURL MEMBER glimraAndroidAppURL)
    Q_PROPERTY(QString glimraIosAppURL MEMBER glimraIosAppURL)
    Q_PROPERTY(QString glimraAppSchema MEMBER glimraAppSchema)
    Q_PROPERTY(QString glimraAppId MEMBER glimraAppId)
    Q_PROPERTY(QString appIdentifier MEMBER appIdentifier)
    Q_PROPERTY(QString iosAppURL MEMBER iosAppURL)
    Q_PROPERTY(QString codeLookupConfigURL MEMBER codeLookupConfigURL)
    Q_PROPERTY(QString marketServiceUrl MEMBER marketServiceUrl)
    Q_PROPERTY(QString marketServiceUrlVersion MEMBER marketServiceUrlVersion)
    Q_PROPERTY(QString sysStatusServiceUrl MEMBER sysStatusServiceUrl)
    Q_PROPERTY(QString sysStatusServiceUrlVersion MEMBER sysStatusServiceUrlVersion)
    Q_PROPERTY(QString googleUrl MEMBER googleUrl)
    Q_PROPERTY(QString addressLoc MEMBER addressLoc)
    Q_PROPERTY(QString suiteId MEMBER suiteId)
    Q_PROPERTY(QString trackingServer MEMBER trackingServer)
    Q_PROPERTY(QString googleMapUrl MEMBER googleMapUrl)
    Q_PROPERTY(QString brLocatorGoogleMapUrl MEMBER brLocatorGoogleMapUrl)
    Q_PROPERTY(QString farGoogleMapUrl MEMBER farGoogleMapUrl)
    Q_PROPERTY(QString pupMapUrl MEMBER pupMapUrl)
    Q_PROPERTY(QString splashLoc MEMBER splashLoc)
    Q_PROPERTY(QString testUrl MEMBER testUrl)
    Q_PROPERTY(QString lockTimeInterval MEMBER lockTimeInterval)
    Q_PROPERTY(QString isBrochureReady MEMBER isBrochureReady)
    Q_PROPERTY(QString primaryCampaignOnly MEMBER primaryCampaignOnly)
    Q_PROPERTY(int farSearchByGoogleMap MEMBER farSearchByGoogleMap)
    Q_PROPERTY(int enableMapViewOnSocialProfile MEMBER enableMapViewOnSocialProfile)
    Q_PROPERTY(QString needRepToBrowse MEMBER needRepToBrowse)
    Q_PROPERTY(QString findRepCityAvailable MEMBER findRepCityAvailable)
    Q_PROPERTY(QString findRepCountyAvailable MEMBER findRepCountyAvailable)
    Q_PROPERTY(QString findRepPostalAvailable MEMBER findRepPostalAvailable)
    Q_PROPERTY(QString findRepStateAvailable MEMBER findRepStateAvailable)
    Q_PROPERTY(QString convertGeoToZip MEMBER convertGeoToZip)
    Q_PROPERTY(QList<FieldItemVO> socialProfileFieldList MEMBER socialProfileFieldList)
    Q_PROPERTY(QList<FieldItemVO> customerProfileFieldList MEMBER customerProfileFieldList)
    Q_PROPERTY(int maxSearchResults MEMBER maxSearchResults)
    Q_PROPERTY(QString googleApiKey MEMBER googleApiKey)
    Q_PROPERTY(QString isKVEMarket MEMBER isKVEMarket)
    Q_PROPERTY(QString fmrRepEmailAvailable MEMBER fmrRepEmailAvailable)
    Q_PROPERTY(QString fmrRepPhoneAvailable MEMBER fmrRepPhoneAvailable)
    Q_PROPERTY(QString fmrNicknameAvailable MEMBER fmrNicknameAvailable)
    Q_PROPERTY(QString fmrNameAddrAvailable MEMBER fmrNameAddrAvailable)
    Q_PROPERTY(QString debugMode MEMBER debugMode)
    Q_PROPERTY(QString findRepProvinceAvailable MEMBER findRepProvinceAvailable)
    Q_PROPERTY(QString findRepSubProvinceAvailable MEMBER findRepSubProvinceAvailable)
    Q_PROPERTY(QString findRepNghbrhdAvailable MEMBER findRepNghbrhdAvailable)
    Q_PROPERTY(QString thousandSeparator MEMBER thousandSeparator)
    Q_PROPERTY(QString useProvidedAddressData MEMBER useProvidedAddressData)
    Q_PROPERTY(QString addressDataFileLastUpdate MEMBER addressDataFileLastUpdate)
    Q_PROPERTY(QString logEmailAddress MEMBER logEmailAddress)
    Q_PROPERTY(QString logButtonMode MEMBER logButtonMode)
    Q_PROPERTY(QString logUserType MEMBER logUserType)
    Q_PROPERTY(QString logReportLevel MEMBER logReportLevel)
    Q_PROPERTY(int enableLogging MEMBER enableLogging)
    Q_PROPERTY(int enablePickupPoints MEMBER enablePickupPoints)
    Q_PROPERTY(int maxPasswordLength MEMBER maxPasswordLength)
    Q_PROPERTY(QString useProvidedPhoneData MEMBER useProvidedPhoneData)
    Q_PROPERTY(QString splitCombineSocialPhoneField MEMBER splitCombineSocialPhoneField)
    Q_PROPERTY(QString appMode MEMBER appMode)
    Q_PROPERTY(int useGoogleAPI MEMBER useGoogleAPI)
    Q_PROPERTY(QString custPendingOrderLastUpdate MEMBER custPendingOrderLastUpdate)
    Q_PROPERTY(QList<OrderTypeVO> orderTypeList MEMBER orderTypeList)
    Q_PROPERTY(QList<DeliveryTypeVO> deliveryTypeList MEMBER deliveryTypeList)
    Q_PROPERTY(QVariant fullRepOrdering MEMBER fullRepOrdering)
    Q_PROPERTY(QDateTime lastRefreshDelay MEMBER lastRefreshDelay)
    Q_PROPERTY(int refreshDelay MEMBER refreshDelay)
    Q_PROPERTY(QString dateFormatString MEMBER dateFormatString)
    Q_PROPERTY(QString timeFormatString MEMBER timeFormatString)
    Q_PROPERTY(QString time24FormatString MEMBER time24FormatString)
    Q_PROPERTY(int use24HourTimeFormat MEMBER use24HourTimeFormat)
    Q_PROPERTY(int mergeAreaCodeAndPhoneNumberInSP MEMBER mergeAreaCodeAndPhoneNumberInSP)
    Q_PROPERTY(int tmpCfgDisableTmpverApp MEMBER tmpCfgDisableTmpverApp)
    Q_PROPERTY(int isSkipPin MEMBER isSkipPin)
    Q_PROPERTY(int enableDisablePin MEMBER enableDisablePin)
    Q_PROPERTY(int aboutMeCharsMaxLimit MEMBER aboutMeCharsMaxLimit)
    Q_PROPERTY(int campEndedSyncTimeInterval MEMBER campEndedSyncTimeInterval)
    Q_PROPERTY(int enableBrocPackWarning MEMBER enableBrocPackWarning)
    Q_PROPERTY(int isVkMarket MEMBER isVkMarket)
    Q_PROPERTY(QList<FieldItemVO> selfAppntFields MEMBER selfAppntFields)
    Q_PROPERTY(int enableSelfAppointmentLanding MEMBER enableSelfAppointmentLanding)
    Q_PROPERTY(int enableSelfAppointmentCustomer MEMBER enableSelfAppointmentCustomer)
    Q_PROPERTY(QString selfAppointmentContentImage MEMBER selfAppointmentContentImage)
    Q_PROPERTY(QList<FieldItemVO> fieldAppntFields MEMBER fieldAppntFields)
    Q_PROPERTY(int enableFieldApptmt MEMBER enableFieldApptmt)
    Q_PROPERTY(QString fieldAppointmentContentImage MEMBER fieldAppointmentContentImage)
    Q_PROPERTY(int showBrochureLegalInfo MEMBER showBrochureLegalInfo)
    Q_PROPERTY(int enableAllBrochureDownload MEMBER enableAllBrochureDownload)
    Q_PROPERTY(int showRecommendedReps MEMBER showRecommendedReps)
    Q_PROPERTY(int maxRecommendedReps MEMBER maxRecommendedReps)
    Q_PROPERTY(int recommendedRepCmpgnCnt MEMBER recommendedRepCmpgnCnt)
    Q_PROPERTY(int refreshDelayForSocialProfile MEMBER refreshDelayForSocialProfile)
    Q_PROPERTY(int statusChkFrequency MEMBER statusChkFrequency)
    Q_PROPERTY(int outageMessageLimit MEMBER outageMessageLimit)
    Q_PROPERTY(int allowToMergerRepAddrToSocialAddr MEMBER allowToMergerRepAddrToSocialAddr)
    Q_PROPERTY(QVariantList dlvryAddressFieldList MEMBER dlvryAddressFieldList)
    Q_PROPERTY(QStringList pupOrdertypeSort MEMBER pupOrdertypeSort)
    Q_PROPERTY(int showNotificationsLimit MEMBER showNotificationsLimit)
    Q_PROPERTY(int enableRepModeOnUserType MEMBER enableRepModeOnUserType)
    Q_PROPERTY(int allowBranchLocator MEMBER allowBranchLocator)
    Q_PROPERTY(int maxBranchSearchRadius MEMBER maxBranchSearchRadius)
    Q_PROPERTY(QList<FieldItemVO> findBranchFieldList MEMBER findBranchFieldList)
    Q_PROPERTY(QVariantList branchDetailsAdrrFieldsSeq MEMBER branchDetailsAdrrFieldsSeq)
    Q_PROPERTY(int branchSearchLimit MEMBER branchSearchLimit)
    Q_PROPERTY(int allowFindMyRepByFieldList MEMBER allowFindMyRepByFieldList)
    Q_PROPERTY(QList<FieldItemVO> findMyRepFieldList MEMBER findMyRepFieldList)
    Q_PROPERTY(QList<FieldItemVO> findARepFieldList MEMBER findARepFieldList)
    Q_PROPERTY(int enableBexaGlimra MEMBER enableBexaGlimra)
    Q_PROPERTY(int enableZantMarket MEMBER enableZantMarket)
    Q_PROPERTY(int isZantRolloutComplete MEMBER isZantRolloutComplete)
    Q_PROPERTY(QString vBrochureRepZantUrl MEMBER vBrochureRepZantUrl)
    Q_PROPERTY(QString vBrochureCustZantUrl MEMBER vBrochureCustZantUrl)
    Q_PROPERTY(QString zantTargetPage MEMBER zantTargetPage)
    Q_PROPERTY(int zantStoreId MEMBER zantStoreId)
    Q_PROPERTY(double tokenExpiryWaitTime MEMBER tokenExpiryWaitTime)
    Q_PROPERTY(QDateTime tokenDate MEMBER tokenDate)
    Q_PROPERTY(int filterZantRepFar MEMBER filterZantRepFar)
    Q_PROPERTY(int enableEditRepProfile MEMBER enableEditRepProfile)
    Q_PROPERTY(int uploadPhotoSizeLimit MEMBER uploadPhotoSizeLimit)
    Q_PROPERTY(QStringList outageErrorCode MEMBER outageErrorCode)

public:
    // Starts at a usable ratio instead of 0, so a calculation that divides by it works on a record
    // nobody has filled yet. operator== compares it exactly: 1.465 and 1.4651 make two records
    // different.
    double brochureAspectRatio = 1.465;
    // The switches kept as QString are texts, not booleans, so they must be compared with a value.
    // isEmpty() is true both for an empty and for a null text; only isNull() separates the two,
    // which is what the distinction between "never loaded" and "not sent" depends on.
    QString allowFindRep = QStringLiteral("");
    QString allowPrevCampaignSubmit = QStringLiteral("");
    QString allowRepOptIn = QStringLiteral("");
    QString allowSearch = QStringLiteral("");
    QString allowVanity = QStringLiteral("");
    QString bexaApiEndpoint = QStringLiteral("");
    QString backgroundImageUrl = QStringLiteral("");
    QString baseUrl = QStringLiteral("");
    QString createdAt = QStringLiteral("");
    QString currencySymbol = QStringLiteral("");
    QString currencyFormat = QStringLiteral("");
    QString customerAttributeFile = QStringLiteral("");
    // Has a starting pattern, so dates can be written before a load. The letters are not those of
    // QDate::toString(), which wants "dd" and "yy" in lower case and would copy D and Y as plain
    // characters; the pattern needs a formatter that knows this notation. The fifth of March 2024
    // reads 03/05/24 with it.
    QString dateFormat = QStringLiteral("MM/DD/YY");
    QString decPoint = QStringLiteral("");
    // An invalid QVariant until something is assigned, so isValid() tells whether there is a value
    // at all. The same holds for findRepSettings and socialMediaDetails. The type does not fix the
    // shape of the content, so a reader has to check or convert what it takes out.
    QVariant defaultCampaign;
    QString device = QStringLiteral("");
    QString distanceUnits = QStringLiteral("");
    QVariant findRepSettings;
    QString isLive = QStringLiteral("");
    QString isTextDark = QStringLiteral("");
    QString legalTimeout = QStringLiteral("");
    QString marketId = QStringLiteral("");
    QString showPrice = QStringLiteral("");
    QString showTotals = QStringLiteral("");
    QVariant socialMediaDetails;
    // A real date and time, whereas createdAt is a text, so the two cannot be compared without
    // parsing the latter first. It is null, and isValid() is false, until a value is set.
    QDateTime updatedAt;
    QString showLiveMarket = QStringLiteral("");
    // The class info at the top links this property to the text "appype". Its key is "Column:"
    // followed by the property name, so renaming the member means changing that key as well;
    // otherwise the entry no longer belongs to any property.
    QString appType = QStringLiteral("");
    QString serviceMode = QStringLiteral("");
    // The spelling with one "d" is the same in the property and in the member table. Code that
    // looks the field up by name has to use exactly this spelling.
    QString serverIPAdress = QStringLiteral("");
    QString serviceURLVersion = QStringLiteral("");
    QString qvsConfigVersion = QStringLiteral("");
    QString serviceURL = QStringLiteral("");
    QString androidAppURL = QStringLiteral("");
    QString glimraAndroidAppURL = QStringLiteral("");
    QString glimraIosAppURL = QStringLiteral("");
    QString glimraAppSchema = QStringLiteral("");
    QString glimraAppId = QStringLiteral("");
    QString appIdentifier = QStringLiteral("");
    QString iosAppURL = QStringLiteral("");
    QString codeLookupConfigURL = QStringLiteral("");
    QString marketServiceUrl = QStringLiteral("");
    QString marketServiceUrlVersion = QStringLiteral("");
    QString sysStatusServiceUrl = QStringLiteral("");
    QString sysStatusServiceUrlVersion = QStringLiteral("");
    QString googleUrl = QStringLiteral("");
    QString addressLoc = QStringLiteral("");
    QString suiteId = QStringLiteral("");
    QString trackingServer = QStringLiteral("");
    QString googleMapUrl = QStringLiteral("");
    // The initialiser runs whenever a record is built with its defaults, so Settings must be able
    // to answer by then; a record created as a static variable would ask before main() starts. The
    // text is held as a value of the record: a later change in the settings does not reach records
    // that already exist, and copying a record copies the text without asking Settings again.
    QString brLocatorGoogleMapUrl = Settings::string(QStringLiteral("brLocatorGoogleMapUrl"));
    QString farGoogleMapUrl = Settings::string(QStringLiteral("farGoogleMapUrl"));
    // The pick-up centre map page (https); demonstration mode shows the packaged one.
    QString pupMapUrl = Settings::string(QStringLiteral("pupMapUrl"));
    QString splashLoc = QStringLiteral("");
    QString testUrl = QStringLiteral("");
    QString lockTimeInterval = QStringLiteral("");
    // Starts as the text "0", which is not empty. A test with isEmpty() would therefore take "off"
    // for a value that is present and on; compare with "0" or "1" instead. debugMode,
    // useProvidedAddressData, useProvidedPhoneData and splitCombineSocialPhoneField start the same
    // way.
    QString isBrochureReady = QStringLiteral("0");
    QString primaryCampaignOnly = QStringLiteral("");
    // An int has no null state, so 0 reads the same whether it was sent as 0 or nothing has been
    // loaded. Where that difference matters, a separate starting value is needed, as isSkipPin has
    // with -1.
    int farSearchByGoogleMap = 0;
    int enableMapViewOnSocialProfile = 0;
    QString needRepToBrowse = QStringLiteral("");
    QString findRepCityAvailable = QStringLiteral("");
    QString findRepCountyAvailable = QStringLiteral("");
    QString findRepPostalAvailable = QStringLiteral("");
    QString findRepStateAvailable = QStringLiteral("");
    QString convertGeoToZip = QStringLiteral("");
    // Empty until filled, and the order of the items counts: the same items in another order make
    // the record unequal. FieldItemVO must keep its own equality operator, because without one the
    // defaulted operator== of this record would be deleted and code comparing records would stop
    // compiling.
    QList<FieldItemVO> socialProfileFieldList;
    QList<FieldItemVO> customerProfileFieldList;
    // Zero is the starting value and not a measured limit. Applied literally to a record nobody
    // has filled, it would let no result through, unlike branchSearchLimit, which starts at 200.
    // The same caution applies to maxPasswordLength and maxRecommendedReps.
    int maxSearchResults = 0;
    QString googleApiKey = QStringLiteral("");
    QString isKVEMarket = QStringLiteral("");
    QString fmrRepEmailAvailable = QStringLiteral("");
    QString fmrRepPhoneAvailable = QStringLiteral("");
    QString fmrNicknameAvailable = QStringLiteral("");
    QString fmrNameAddrAvailable = QStringLiteral("");
    QString debugMode = QStringLiteral("0");
    QString findRepProvinceAvailable = QStringLiteral("");
    QString findRepSubProvinceAvailable = QStringLiteral("");
    QString findRepNghbrhdAvailable = QStringLiteral("");
    QString thousandSeparator = QStringLiteral("");
    QString useProvidedAddressData = QStringLiteral("0");
    QString addressDataFileLastUpdate = QStringLiteral("");
    QString logEmailAddress = QStringLiteral("");
    QString logButtonMode = QStringLiteral("");
    QString logUserType = QStringLiteral("");
    QString logReportLevel = QStringLiteral("");
    int enableLogging = 0;
    int enablePickupPoints = 0;
    int maxPasswordLength = 0;
    QString useProvidedPhoneData = QStringLiteral("0");
    QString splitCombineSocialPhoneField = QStringLiteral("0");
    // Starts with a real mode, so a non-empty value does not show that a load has taken place.
    QString appMode = QStringLiteral("ALL");
    // On from the start, where many of the int switches begin at 0. Something must write 0 to turn
    // it off; leaving it untouched keeps it on. showBrochureLegalInfo and allowBranchLocator
    // behave alike.
    int useGoogleAPI = 1;
    // Has no initialiser and is therefore a null text from the start, unlike
    // addressDataFileLastUpdate. For this field isNull() cannot tell "never loaded" from "not
    // sent".
    QString custPendingOrderLastUpdate;
    // Typed lists that start empty. As with the field lists, the element type needs an equality
    // operator for the record's own comparison to exist, and the order of the elements takes part
    // in it.
    QList<OrderTypeVO> orderTypeList;
    QList<DeliveryTypeVO> deliveryTypeList;
    // Assign a FullRepOrderingVO itself, not a map, a pointer or a derived type:
    // fullRepOrderingBlock() looks for exactly this meta type and answers nullptr for anything
    // else, even when the content would be convertible. Assigning an empty QVariant() returns the
    // field to "no block".
    QVariant fullRepOrdering;
    // A point in time despite its name, while refreshDelay is a plain number. To see whether a
    // delay has passed, the number has to be added to this time; the two cannot be compared
    // directly. A null value stays invalid when time is added to it.
    QDateTime lastRefreshDelay;
    int refreshDelay = 0;
    // A second date pattern, without the year, independent of dateFormat: changing one leaves the
    // other as it was. The fifth of March reads 03/05 here.
    QString dateFormatString = QStringLiteral("MM/DD");
    // The pattern timePattern() falls back to for each value of use24HourTimeFormat other than 1.
    // Like the date patterns it is not in Qt's notation, where hours and minutes are "h" and "m",
    // so it cannot be passed to QTime::toString() as it stands.
    QString timeFormatString = QStringLiteral("L:NN A");
    // Hours 00 to 23: a 24-hour clock reads 00:00 at midnight, where "H" would write 24:00.
    QString time24FormatString = QStringLiteral("JJ:NN");
    // Compared with exactly 1 in timePattern(). A value of 2 or -1 leaves the other clock in use,
    // which differs from the web ordering switches, where any non-zero value counts as on.
    int use24HourTimeFormat = 0;
    int mergeAreaCodeAndPhoneNumberInSP = 0;
    int tmpCfgDisableTmpverApp = 0;
    // Starts at -1, a third state beside 0 and 1 that shows no value has been set. In a plain C++
    // condition -1 is true, so "if (isSkipPin)" would also be taken for an unset record; compare
    // with the wanted number. The same goes for enableDisablePin.
    int isSkipPin = -1;
    int enableDisablePin = -1;
    int aboutMeCharsMaxLimit = 0;
    // Starts with a real interval, whereas refreshDelay starts at 0, so a reader has a pause to
    // work with before a load. The int carries no unit; whoever writes the field and whoever reads
    // it must agree on one.
    int campEndedSyncTimeInterval = 30;
    int enableBrocPackWarning = 0;
    int isVkMarket = 0;
    // Has the same type as fieldAppntFields, so the compiler does not notice when the two lists
    // are exchanged. Their switches are separate too: enableSelfAppointmentLanding and
    // enableSelfAppointmentCustomer here, enableFieldApptmt for the other.
    QList<FieldItemVO> selfAppntFields;
    int enableSelfAppointmentLanding = 0;
    int enableSelfAppointmentCustomer = 0;
    QString selfAppointmentContentImage = QStringLiteral("");
    QList<FieldItemVO> fieldAppntFields;
    int enableFieldApptmt = 0;
    QString fieldAppointmentContentImage = QStringLiteral("");
    int showBrochureLegalInfo = 1;
    int enableAllBrochureDownload = 0;
    // The switch and the two numbers that follow are independent fields. Setting only the switch
    // to 1 leaves maxRecommendedReps and recommendedRepCmpgnCnt at 0, so a load has to write the
    // three together for the numbers to mean something.
    int showRecommendedReps = 0;
    int maxRecommendedReps = 0;
    int recommendedRepCmpgnCnt = 0;
    // Kept apart from refreshDelay; a change to one does not affect the other, and this one has no
    // matching time stamp beside it as refreshDelay has in lastRefreshDelay.
    int refreshDelayForSocialProfile = 0;
    int statusChkFrequency = 0;
    int outageMessageLimit = 0;
    int allowToMergerRepAddrToSocialAddr = 0;
    // A list of QVariant and not of FieldItemVO, as is branchDetailsAdrrFieldsSeq. The element
    // type is known only at run time, so each element must be converted when it is read, and code
    // written for the typed field lists does not accept this one.
    QVariantList dlvryAddressFieldList;
    // The order of the entries is kept and takes part in comparisons: a list of "A", "B" is not
    // equal to one of "B", "A".
    QStringList pupOrdertypeSort;
    int showNotificationsLimit = 0;
    int enableRepModeOnUserType = 0;
    // The branch search is usable without a load: it starts on, with a radius of 50 and a limit of
    // 200. Writing 0 to this switch leaves those two numbers in place, so a reader must test the
    // switch and not infer it from them.
    int allowBranchLocator = 1;
    int maxBranchSearchRadius = 50;
    QList<FieldItemVO> findBranchFieldList;
    QVariantList branchDetailsAdrrFieldsSeq;
    int branchSearchLimit = 200;
    // Nothing ties this switch to findMyRepFieldList. It can be 1 while the list is empty, so a
    // reader that builds a form from the list has to consider both.
    int allowFindMyRepByFieldList = 0;
    QList<FieldItemVO> findMyRepFieldList;
    QList<FieldItemVO> findARepFieldList;
    int enableBexaGlimra = 0;
    // One of the two conditions of isWebOrderingMarket(); the other is isZantRolloutComplete. With
    // 1 here and 0 there the answer is false, with 1 and 2 it is true. Testing this field alone
    // would treat a market still in its roll-out as complete.
    int enableZantMarket = 0;
    int isZantRolloutComplete = 0;
    // Read from Settings when the record is built, under the same rules as brLocatorGoogleMapUrl:
    // existing records do not follow later changes. The key has to match the settings entry letter
    // for letter, since it is a plain string the compiler cannot check.
    QString vBrochureRepZantUrl = Settings::string(QStringLiteral("vBrochureRepZantUrl"));
    QString vBrochureCustZantUrl = Settings::string(QStringLiteral("vBrochureCustZantUrl"));
    QString zantTargetPage = QStringLiteral("");
    int zantStoreId = 0;
    // A double, so fractions are possible, and passing it to a function that takes whole seconds
    // or milliseconds cuts them off. It starts at 0, which means no waiting time if taken
    // literally.
    double tokenExpiryWaitTime = 0;
    // Null until a token time has been set. Adding time to a null QDateTime gives an invalid one
    // again, so test isValid() before working out an expiry.
    QDateTime tokenDate;
    int filterZantRepFar = 0;
    int enableEditRepProfile = 0;
    int uploadPhotoSizeLimit = 0;
    // A list, although the name is singular. The codes are texts, so a lookup with contains()
    // needs the same spelling: "0500" does not match "500", and the number 500 has to be turned
    // into a text first.
    QStringList outageErrorCode;

    // The pattern of shown times: the 24-hour one when the market uses that clock.
    const QString& timePattern() const
    {
        // Returns a reference to one of the two members, not a copy. It stays usable only as long
        // as the record lives and shows later changes to that member, but does not switch to the
        // other pattern if use24HourTimeFormat changes. Copy it into a QString when it must
        // outlast the record, above all when the record is a temporary.
        return use24HourTimeFormat == 1 ? time24FormatString : timeFormatString;
    }

    // The full ordering block, or nullptr while the market has sent none.
    const FullRepOrderingVO* fullRepOrderingBlock() const
    {
        // The type test comes first because constData() yields an untyped pointer, and the cast
        // would misread any other content. An invalid QVariant has an invalid meta type and so
        // ends in nullptr. The pointer leads into the variant's own storage: the caller must not
        // delete it, nor use it after fullRepOrdering is assigned again or the record is gone.
        return fullRepOrdering.metaType() == QMetaType::fromType<FullRepOrderingVO>()
                   ? static_cast<const FullRepOrderingVO*>(fullRepOrdering.constData())
                   : nullptr;
    }
    // Chosen whenever the record itself is not const, even if the caller only reads; use a const
    // reference to get the other overload. Changes made through the pointer go straight into the
    // record. It does not create a block: with none present the result is nullptr, so callers must
    // test it and assign a FullRepOrderingVO first if they want to fill one.
    FullRepOrderingVO* fullRepOrderingBlock()
    {
        // data() detaches where constData() does not. If a copied record still shares the block,
        // this call first gives the variant its own copy, so an edit here does not show up in the
        // other record. A pointer obtained earlier from the const overload may then still lead to
        // the old, shared block; fetch it again after calling this one.
        return fullRepOrdering.metaType() == QMetaType::fromType<FullRepOrderingVO>()
                   ? static_cast<FullRepOrderingVO*>(fullRepOrdering.data())
                   : nullptr;
    }

    // Compares the StoredRecord part first and then the members in the order of their declaration,
    // stopping at the first difference. New members join by themselves but need an equality
    // operator. QString treats a null and an empty text as equal, so two records that differ only
    // in "never loaded" against "not sent" count as the same here. Date and time values are equal
    // when they name the same moment, even in different time zones.
    bool operator==(const AppConfigVO&) const = default;

    // Every user of the market orders on the web once web ordering is on and its roll-out is
    // complete; any non-zero value counts as on.
    bool isWebOrderingMarket() const { return enableZantMarket != 0 && isZantRolloutComplete != 0; }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool APP_CONFIG_MEMBERS = RecordMembers::declare<AppConfigVO>({
    {"id", &AppConfigVO::id},
    {"brochureAspectRatio", &AppConfigVO::brochureAspectRatio},
    {"allowFindRep", &AppConfigVO::allowFindRep},
    {"allowPrevCampaignSubmit", &AppConfigVO::allowPrevCampaignSubmit},
    {"allowRepOptIn", &AppConfigVO::allowRepOptIn},
    {"allowSearch", &AppConfigVO::allowSearch},
    {"allowVanity", &AppConfigVO::allowVanity},
    {"bexaApiEndpoint", &AppConfigVO::bexaApiEndpoint},
    {"backgroundImageUrl", &AppConfigVO::backgroundImageUrl},
    {"baseUrl", &AppConfigVO::baseUrl},
    {"createdAt", &AppConfigVO::createdAt},
    {"currencySymbol", &AppConfigVO::currencySymbol},
    {"currencyFormat", &AppConfigVO::currencyFormat},
    {"customerAttributeFile", &AppConfigVO::customerAttributeFile},
    {"dateFormat", &AppConfigVO::dateFormat},
    {"decPoint", &AppConfigVO::decPoint},
    {"defaultCampaign", &AppConfigVO::defaultCampaign},
    {"device", &AppConfigVO::device},
    {"distanceUnits", &AppConfigVO::distanceUnits},
    {"findRepSettings", &AppConfigVO::findRepSettings},
    {"isLive", &AppConfigVO::isLive},
    {"isTextDark", &AppConfigVO::isTextDark},
    {"legalTimeout", &AppConfigVO::legalTimeout},
    {"marketId", &AppConfigVO::marketId},
    {"showPrice", &AppConfigVO::showPrice},
    {"showTotals", &AppConfigVO::showTotals},
    {"socialMediaDetails", &AppConfigVO::socialMediaDetails},
    {"updatedAt", &AppConfigVO::updatedAt},
    {"showLiveMarket", &AppConfigVO::showLiveMarket},
    {"appType", &AppConfigVO::appType},
    {"serviceMode", &AppConfigVO::serviceMode},
    {"serverIPAdress", &AppConfigVO::serverIPAdress},
    {"serviceURLVersion", &AppConfigVO::serviceURLVersion},
    {"qvsConfigVersion", &AppConfigVO::qvsConfigVersion},
    {"serviceURL", &AppConfigVO::serviceURL},
    {"androidAppURL", &AppConfigVO::androidAppURL},
    {"glimraAndroidAppURL", &AppConfigVO::glimraAndroidAppURL},
    {"glimraIosAppURL", &AppConfigVO::glimraIosAppURL},
    {"glimraAppSchema", &AppConfigVO::glimraAppSchema},
    {"glimraAppId", &AppConfigVO::glimraAppId},
    {"appIdentifier", &AppConfigVO::appIdentifier},
    {"iosAppURL", &AppConfigVO::iosAppURL},
    {"codeLookupConfigURL", &AppConfigVO::codeLookupConfigURL},
    {"marketServiceUrl", &AppConfigVO::marketServiceUrl},
    {"marketServiceUrlVersion", &AppConfigVO::marketServiceUrlVersion},
    {"sysStatusServiceUrl", &AppConfigVO::sysStatusServiceUrl},
    {"sysStatusServiceUrlVersion", &AppConfigVO::sysStatusServiceUrlVersion},
    {"googleUrl", &AppConfigVO::googleUrl},
    {"addressLoc", &AppConfigVO::addressLoc},
    {"suiteId", &AppConfigVO::suiteId},
    {"trackingServer", &AppConfigVO::trackingServer},
    {"googleMapUrl", &AppConfigVO::googleMapUrl},
    {"brLocatorGoogleMapUrl", &AppConfigVO::brLocatorGoogleMapUrl},
    {"farGoogleMapUrl", &AppConfigVO::farGoogleMapUrl},
    {"pupMapUrl", &AppConfigVO::pupMapUrl},
    {"splashLoc", &AppConfigVO::splashLoc},
    {"testUrl", &AppConfigVO::testUrl},
    {"lockTimeInterval", &AppConfigVO::lockTimeInterval},
    {"isBrochureReady", &AppConfigVO::isBrochureReady},
    {"primaryCampaignOnly", &AppConfigVO::primaryCampaignOnly},
    {"farSearchByGoogleMap", &AppConfigVO::farSearchByGoogleMap},
    {"enableMapViewOnSocialProfile", &AppConfigVO::enableMapViewOnSocialProfile},
    {"needRepToBrowse", &AppConfigVO::needRepToBrowse},
    {"findRepCityAvailable", &AppConfigVO::findRepCityAvailable},
    {"findRepCountyAvailable", &AppConfigVO::findRepCountyAvailable},
    {"findRepPostalAvailable", &AppConfigVO::findRepPostalAvailable},
    {"findRepStateAvailable", &AppConfigVO::findRepStateAvailable},
    {"convertGeoToZip", &AppConfigVO::convertGeoToZip},
    {"socialProfileFieldList", &AppConfigVO::socialProfileFieldList},
    {"customerProfileFieldList", &AppConfigVO::customerProfileFieldList},
    {"maxSearchResults", &AppConfigVO::maxSearchResults},
    {"googleApiKey", &AppConfigVO::googleApiKey},
    {"isKVEMarket", &AppConfigVO::isKVEMarket},
    {"fmrRepEmailAvailable", &AppConfigVO::fmrRepEmailAvailable},
    {"fmrRepPhoneAvailable", &AppConfigVO::fmrRepPhoneAvailable},
    {"fmrNicknameAvailable", &AppConfigVO::fmrNicknameAvailable},
    {"fmrNameAddrAvailable", &AppConfigVO::fmrNameAddrAvailable},
    {"debugMode", &AppConfigVO::debugMode},
    {"findRepProvinceAvailable", &AppConfigVO::findRepProvinceAvailable},
    {"findRepSubProvinceAvailable", &AppConfigVO::findRepSubProvinceAvailable},
    {"findRepNghbrhdAvailable", &AppConfigVO::findRepNghbrhdAvailable},
    {"thousandSeparator", &AppConfigVO::thousandSeparator},
    {"useProvidedAddressData", &AppConfigVO::useProvidedAddressData},
    {"addressDataFileLastUpdate", &AppConfigVO::addressDataFileLastUpdate},
    {"logEmailAddress", &AppConfigVO::logEmailAddress},
    {"logButtonMode", &AppConfigVO::logButtonMode},
    {"logUserType", &AppConfigVO::logUserType},
    {"logReportLevel", &AppConfigVO::logReportLevel},
    {"enableLogging", &AppConfigVO::enableLogging},
    {"enablePickupPoints", &AppConfigVO::enablePickupPoints},
    {"maxPasswordLength", &AppConfigVO::maxPasswordLength},
    {"useProvidedPhoneData", &AppConfigVO::useProvidedPhoneData},
    {"splitCombineSocialPhoneField", &AppConfigVO::splitCombineSocialPhoneField},
    {"appMode", &AppConfigVO::appMode},
    {"useGoogleAPI", &AppConfigVO::useGoogleAPI},
    {"custPendingOrderLastUpdate", &AppConfigVO::custPendingOrderLastUpdate},
    {"orderTypeList", &AppConfigVO::orderTypeList},
    {"deliveryTypeList", &AppConfigVO::deliveryTypeList},
    {"fullRepOrdering", &AppConfigVO::fullRepOrdering},
    {"lastRefreshDelay", &AppConfigVO::lastRefreshDelay},
    {"refreshDelay", &AppConfigVO::refreshDelay},
    {"dateFormatString", &AppConfigVO::dateFormatString},
    {"timeFormatString", &AppConfigVO::timeFormatString},
    {"time24FormatString", &AppConfigVO::time24FormatString},
    {"use24HourTimeFormat", &AppConfigVO::use24HourTimeFormat},
    {"mergeAreaCodeAndPhoneNumberInSP", &AppConfigVO::mergeAreaCodeAndPhoneNumberInSP},
    {"tmpCfgDisableTmpverApp", &AppConfigVO::tmpCfgDisableTmpverApp},
    {"isSkipPin", &AppConfigVO::isSkipPin},
    {"enableDisablePin", &AppConfigVO::enableDisablePin},
    {"aboutMeCharsMaxLimit", &AppConfigVO::aboutMeCharsMaxLimit},
    {"campEndedSyncTimeInterval", &AppConfigVO::campEndedSyncTimeInterval},
    {"enableBrocPackWarning", &AppConfigVO::enableBrocPackWarning},
    {"isVkMarket", &AppConfigVO::isVkMarket},
    {"selfAppntFields", &AppConfigVO::selfAppntFields},
    {"enableSelfAppointmentLanding", &AppConfigVO::enableSelfAppointmentLanding},
    {"enableSelfAppointmentCustomer", &AppConfigVO::enableSelfAppointmentCustomer},
    {"selfAppointmentContentImage", &AppConfigVO::selfAppointmentContentImage},
    {"fieldAppntFields", &AppConfigVO::fieldAppntFields},
    {"enableFieldApptmt", &AppConfigVO::enableFieldApptmt},
    {"fieldAppointmentContentImage", &AppConfigVO::fieldAppointmentContentImage},
    {"showBrochureLegalInfo", &AppConfigVO::showBrochureLegalInfo},
    {"enableAllBrochureDownload", &AppConfigVO::enableAllBrochureDownload},
    {"showRecommendedReps", &AppConfigVO::showRecommendedReps},
    {"maxRecommendedReps", &AppConfigVO::maxRecommendedReps},
    {"recommendedRepCmpgnCnt", &AppConfigVO::recommendedRepCmpgnCnt},
    {"refreshDelayForSocialProfile", &AppConfigVO::refreshDelayForSocialProfile},
    {"statusChkFrequency", &AppConfigVO::statusChkFrequency},
    {"outageMessageLimit", &AppConfigVO::outageMessageLimit},
    {"allowToMergerRepAddrToSocialAddr", &AppConfigVO::allowToMergerRepAddrToSocialAddr},
    {"dlvryAddressFieldList", &AppConfigVO::dlvryAddressFieldList},
    {"pupOrdertypeSort", &AppConfigVO::pupOrdertypeSort},
    {"showNotificationsLimit", &AppConfigVO::showNotificationsLimit},
    {"enableRepModeOnUserType", &AppConfigVO::enableRepModeOnUserType},
    {"allowBranchLocator", &AppConfigVO::allowBranchLocator},
    {"maxBranchSearchRadius", &AppConfigVO::maxBranchSearchRadius},
    {"findBranchFieldList", &AppConfigVO::findBranchFieldList},
    {"branchDetailsAdrrFieldsSeq", &AppConfigVO::branchDetailsAdrrFieldsSeq},
    {"branchSearchLimit", &AppConfigVO::branchSearchLimit},
    {"allowFindMyRepByFieldList", &AppConfigVO::allowFindMyRepByFieldList},
    {"findMyRepFieldList", &AppConfigVO::findMyRepFieldList},
    {"findARepFieldList", &AppConfigVO::findARepFieldList},
    {"enableBexaGlimra", &AppConfigVO::enableBexaGlimra},
    {"enableZantMarket", &AppConfigVO::enableZantMarket},
    {"isZantRolloutComplete", &AppConfigVO::isZantRolloutComplete},
    {"vBrochureRepZantUrl", &AppConfigVO::vBrochureRepZantUrl},
    {"vBrochureCustZantUrl", &AppConfigVO::vBrochureCustZantUrl},
    {"zantTargetPage", &AppConfigVO::zantTargetPage},
    {"zantStoreId", &AppConfigVO::zantStoreId},
    {"tokenExpiryWaitTime", &AppConfigVO::tokenExpiryWaitTime},
    {"tokenDate", &AppConfigVO::tokenDate},
    {"filterZantRepFar", &AppConfigVO::filterZantRepFar},
    {"enableEditRepProfile", &AppConfigVO::enableEditRepProfile},
    {"uploadPhotoSizeLimit", &AppConfigVO::uploadPhotoSizeLimit},
    {"outageErrorCode", &AppConfigVO::outageErrorCode},
});
