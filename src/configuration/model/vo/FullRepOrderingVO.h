/*
 * Holds one market's ordering settings as a single value, with defaults that apply until something
 * is written over them. Each setting has a property, a member and an entry in the member list
 * under the same name, so adding or renaming one means changing all three together. The
 * initializer of FULL_REP_ORDERING_MEMBERS passes the list to RecordMembers::declare, along with
 * the id inherited through StoredRecord. FieldItemVO.h is included above it, which also puts the
 * initialization of FIELD_ITEM_MEMBERS before that of this list. The struct only stores: it checks
 * no range and ties no setting to another, so that is left to the code that reads it.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "FieldItemVO.h"

#include <QList>
#include <QVariant>

// The block fullRepOrdering of the market settings: switches, limits, formats and addresses of
// the markets in which representatives order inside the app. Kept only inside the column
// fullRepOrdering of the settings row; its own table is never created.
struct FullRepOrderingVO : StoredRecord {
    // The properties use MEMBER without accessors, so a write through the meta-object lands
    // directly in the field with no check or side effect. The QList<FieldItemVO> members need the
    // complete element type, hence the include of FieldItemVO.h instead of a forward declaration.
    Q_GADGET
    Q_PROPERTY(int supportFullRepOrdering MEMBER supportFullRepOrdering)
    Q_PROPERTY(double addItemWarnQty MEMBER addItemWarnQty)
    Q_PROPERTY(int supportDemoBrochure MEMBER supportDemoBrochure)
    Q_PROPERTY(int showDemoItemsInOrdflow MEMBER showDemoItemsInOrdflow)
    Q_PROPERTY(int noDemoItemWarn MEMBER noDemoItemWarn)
    Q_PROPERTY(int noMustbuyItemWarn MEMBER noMustbuyItemWarn)
    Q_PROPERTY(int showPqOffersInOrdflow MEMBER showPqOffersInOrdflow)
    Q_PROPERTY(int showBrochureOffers MEMBER showBrochureOffers)
    Q_PROPERTY(QVariant osNumCustServed MEMBER osNumCustServed)
    Q_PROPERTY(QVariant osProofOfPayment MEMBER osProofOfPayment)
    Q_PROPERTY(QVariant osNotifyEmail MEMBER osNotifyEmail)
    Q_PROPERTY(QVariant osPersonalNr MEMBER osPersonalNr)
    Q_PROPERTY(QVariant osPymntMthd MEMBER osPymntMthd)
    Q_PROPERTY(QVariant osOptForCustLeads MEMBER osOptForCustLeads)
    Q_PROPERTY(QVariant osOptForReplaceProd MEMBER osOptForReplaceProd)
    Q_PROPERTY(QVariant osOptForPotentialCust MEMBER osOptForPotentialCust)
    Q_PROPERTY(QVariant osRefundAmount MEMBER osRefundAmount)
    Q_PROPERTY(QVariant osSendReceipt MEMBER osSendReceipt)
    Q_PROPERTY(int supportAppShare MEMBER supportAppShare)
    Q_PROPERTY(int supportBrochureShare MEMBER supportBrochureShare)
    Q_PROPERTY(QString urlWebBrochure MEMBER urlWebBrochure)
    Q_PROPERTY(QString urlAppDownload MEMBER urlAppDownload)
    Q_PROPERTY(int allowCustInfoUpdate MEMBER allowCustInfoUpdate)
    Q_PROPERTY(int allowSocialImageEdit MEMBER allowSocialImageEdit)
    Q_PROPERTY(int allowInbox MEMBER allowInbox)
    Q_PROPERTY(QString contactNumber MEMBER contactNumber)
    Q_PROPERTY(QString paymentProcessingURL MEMBER paymentProcessingURL)
    Q_PROPERTY(int flagCampaignForHours MEMBER flagCampaignForHours)
    Q_PROPERTY(int mustRemovePAIIndicator MEMBER mustRemovePAIIndicator)
    Q_PROPERTY(int minPacksRequired MEMBER minPacksRequired)
    Q_PROPERTY(int enableDiscountMeter MEMBER enableDiscountMeter)
    Q_PROPERTY(int enableSalesToolsDisplay MEMBER enableSalesToolsDisplay)
    Q_PROPERTY(int editClosedOrders MEMBER editClosedOrders)
    Q_PROPERTY(int enableTempAddress MEMBER enableTempAddress)
    Q_PROPERTY(QList<FieldItemVO> tempAddress MEMBER tempAddress)
    Q_PROPERTY(int enablePickupPoints MEMBER enablePickupPoints)
    Q_PROPERTY(QList<FieldItemVO> pickupAddress MEMBER pickupAddress)
    Q_PROPERTY(int enableViewInvoicePDF MEMBER enableViewInvoicePDF)
    Q_PROPERTY(int enablePushNotification MEMBER enablePushNotification)
    Q_PROPERTY(int enableGenericPushNotification MEMBER enableGenericPushNotification)
    Q_PROPERTY(int pn_inapp_notfn_display_time MEMBER pn_inapp_notfn_display_time)
    Q_PROPERTY(int globalOffersShowInstantOffers MEMBER globalOffersShowInstantOffers)
    Q_PROPERTY(int globalOffersShowOfferStore MEMBER globalOffersShowOfferStore)
    Q_PROPERTY(int globalOffersShowPresidentClub MEMBER globalOffersShowPresidentClub)
    Q_PROPERTY(int ordFlowOffersShowWebExcl MEMBER ordFlowOffersShowWebExcl)
    Q_PROPERTY(int ordFlowOffersShowMustBuy MEMBER ordFlowOffersShowMustBuy)
    Q_PROPERTY(int ordFlowOffersShowClearance MEMBER ordFlowOffersShowClearance)
    Q_PROPERTY(int ordFlowOffersShowPresidentClub MEMBER ordFlowOffersShowPresidentClub)
    Q_PROPERTY(int ordFlowOffersShowBrochurePacks MEMBER ordFlowOffersShowBrochurePacks)
    Q_PROPERTY(int instantOffersShowSeconds MEMBER instantOffersShowSeconds)
    Q_PROPERTY(int sortOptionOnMinListCount MEMBER sortOptionOnMinListCount)
    Q_PROPERTY(int pupSearchRadiusMax MEMBER pupSearchRadiusMax)
    Q_PROPERTY(int pupSearchRadiusIncrement MEMBER pupSearchRadiusIncrement)
    Q_PROPERTY(QString paiCdRed MEMBER paiCdRed)
    Q_PROPERTY(QString paiCdGrn MEMBER paiCdGrn)
    Q_PROPERTY(QString paiCdYel MEMBER paiCdYel)
    Q_PROPERTY(QString paiCdGre MEMBER paiCdGre)
    Q_PROPERTY(int googleAltSyntax1ForGeocoding MEMBER googleAltSyntax1ForGeocoding)
    Q_PROPERTY(int odShowBrochurePrice MEMBER odShowBrochurePrice)
    Q_PROPERTY(int odShowRepPrice MEMBER odShowRepPrice)
    Q_PROPERTY(int odShowRepCommission MEMBER odShowRepCommission)
    Q_PROPERTY(int odShowBrochureTotalPrice MEMBER odShowBrochureTotalPrice)
    Q_PROPERTY(int odShowRepTotalPrice MEMBER odShowRepTotalPrice)
    Q_PROPERTY(int odShowServiceCharge MEMBER odShowServiceCharge)
    Q_PROPERTY(int odShowRepTotalCommission MEMBER odShowRepTotalCommission)
    Q_PROPERTY(int showPriceOrderHistory MEMBER showPriceOrderHistory)
    Q_PROPERTY(int showTevarPrice MEMBER showTevarPrice)
    Q_PROPERTY(int showCommissionOrderHistory MEMBER showCommissionOrderHistory)
    Q_PROPERTY(int odLazyLoadListCount MEMBER odLazyLoadListCount)
    Q_PROPERTY(int maxPastCampaigns MEMBER maxPastCampaigns)
    Q_PROPERTY(int showExpiredOrders MEMBER showExpiredOrders)
    Q_PROPERTY(int supportOfferSegmentation MEMBER supportOfferSegmentation)
    Q_PROPERTY(int showNotOptedInRepsInFMR MEMBER showNotOptedInRepsInFMR)
    Q_PROPERTY(int showFavorites MEMBER showFavorites)
    Q_PROPERTY(int showExtrasGallery MEMBER showExtrasGallery)
    Q_PROPERTY(int discountMeterModel MEMBER discountMeterModel)
    Q_PROPERTY(int discountMeterLowerLimit MEMBER discountMeterLowerLimit)
    Q_PROPERTY(int discountMeterUpperLimit MEMBER discountMeterUpperLimit)
    Q_PROPERTY(int addDemoItemsForCustomers MEMBER addDemoItemsForCustomers)
    Q_PROPERTY(int addSalesToolsItemsForCustomers MEMBER addSalesToolsItemsForCustomers)
    Q_PROPERTY(int addPromotionItemsForCustomers MEMBER addPromotionItemsForCustomers)
    Q_PROPERTY(int addDemoBrochureItemsForCust MEMBER addDemoBrochureItemsForCust)
    Q_PROPERTY(int applyBusIdFiltering MEMBER applyBusIdFiltering)
    Q_PROPERTY(int must_remove_PAI_RED MEMBER must_remove_PAI_RED)
    Q_PROPERTY(int must_remove_PAI_GREY MEMBER must_remove_PAI_GREY)
    Q_PROPERTY(int blockOrdering MEMBER blockOrdering)
    Q_PROPERTY(int maxRetriesForInvalidPIN MEMBER maxRetriesForInvalidPIN)
    Q_PROPERTY(int showShippingDates MEMBER showShippingDates)
    Q_PROPERTY(int showShippingDatesOnOrdHistory MEMBER showShippingDatesOnOrdHistory)
    Q_PROPERTY(int disableCustomerPendingOrders MEMBER disableCustomerPendingOrders)
    Q_PROPERTY(int allowDealsCentral MEMBER allowDealsCentral)
    Q_PROPERTY(int allowQuickPay MEMBER allowQuickPay)
    Q_PROPERTY(int disabledOrderType MEMBER disabledOrderType)
    Q_PROPERTY(int enabledEStoreAppShare MEMBER enabledEStoreAppShare)
    Q_PROPERTY(int enabledEStoreBrochureShare MEMBER enabledEStoreBrochureShare)
    Q_PROPERTY(int showOrderHistyDetl MEMBER showOrderHistyDetl)
    Q_PROPERTY(int allowOrdersMultipleSelection MEMBER allowOrdersMultipleSelection)
    Q_PROPERTY(int showProductImage MEMBER showProductImage)
    Q_PROPERTY(QString eStoreURL MEMBER eStoreURL)
    Q_PROPERTY(QString productImageUrl MEMBER productImageUrl)
    Q_PROPERTY(int disableOfferFromMenu MEMBER disableOfferFromMenu)
    Q_PROPERTY(int showCustNameForMyOrder MEMBER showCustNameForMyOrder)
    Q_PROPERTY(double splashTimeout MEMBER splashTimeout)
    Q_PROPERTY(QString splashExpiryDate MEMBER splashExpiryDate)
    Q_PROPERTY(int showSplashScreenBeforeLogin MEMBER showSplashScreenBeforeLogin)
    Q_PROPERTY(int enableChangeEmailNameNote MEMBER enableChangeEmailNameNote)
    Q_PROPERTY(QString phoneNrFormat MEMBER phoneNrFormat)
    Q_PROPERTY(int disableOrdSubmissionOnPricingDetail MEMBER disableOrdSubmissionOnPricingDetail)
    Q_PROPERTY(int disableFutureCampOrders MEMBER disableFutureCampOrders)
    Q_PROPERTY(int disableDeliveryDates MEMBER disableDeliveryDates)
    Q_PROPERTY(int enableSubmitOrderPrcOnOrdConf MEMBER enableSubmitOrderPrcOnOrdConf)
    Q_PROPERTY(int disableBrochurePriceOrdList MEMBER disableBrochurePriceOrdList)
    Q_PROPERTY(int enableDeliveryDateStartOrder MEMBER enableDeliveryDateStartOrder)
    Q_PROPERTY(int enableDeliveryMsgOnShipping MEMBER enableDeliveryMsgOnShipping)
    Q_PROPERTY(int disableMultimediaEmailShare MEMBER disableMultimediaEmailShare)
    Q_PROPERTY(QString deliveryDateFormat MEMBER deliveryDateFormat)
    Q_PROPERTY(int enableDefAddTimeslot MEMBER enableDefAddTimeslot)
    Q_PROPERTY(int disableTevar MEMBER disableTevar)
    Q_PROPERTY(int enableInvPDFHandlingAndroid MEMBER enableInvPDFHandlingAndroid)
    Q_PROPERTY(int showNegativeCurrBalAmt MEMBER showNegativeCurrBalAmt)
    Q_PROPERTY(int enableAgrmntIndOnSubmit MEMBER enableAgrmntIndOnSubmit)
    Q_PROPERTY(int enableBeautyCenter MEMBER enableBeautyCenter)
    Q_PROPERTY(int enableCmntsForBeautyCntr MEMBER enableCmntsForBeautyCntr)
    Q_PROPERTY(int enableDropDownForPUP MEMBER enableDropDownForPUP)
    Q_PROPERTY(int enablePUPByCurrentLocation MEMBER enablePUPByCurrentLocation)
    Q_PROPERTY(int enablePUPByGeoCode MEMBER enablePUPByGeoCode)
    Q_PROPERTY(int allowDigitalCustDelete MEMBER allowDigitalCustDelete)
    Q_PROPERTY(int showBexaContactNo MEMBER showBexaContactNo)
    Q_PROPERTY(int lineNumberLengh MEMBER lineNumberLengh)
    Q_PROPERTY(int enableSegmentedOrd MEMBER enableSegmentedOrd)
    Q_PROPERTY(int showLineNrOnPrcDetials MEMBER showLineNrOnPrcDetials)
    Q_PROPERTY(int enableStationery MEMBER enableStationery)
    Q_PROPERTY(int enableSamples MEMBER enableSamples)
    Q_PROPERTY(int enableSalesAids MEMBER enableSalesAids)
    Q_PROPERTY(int enablePaymentGateway MEMBER enablePaymentGateway)
    Q_PROPERTY(int enablePaymentOnOrdHistory MEMBER enablePaymentOnOrdHistory)
    Q_PROPERTY(int overrideRemovedRepLoginRestrict MEMBER overrideRemovedRepLoginRestrict)
    Q_PROPERTY(int enableDownloadNewCampgnNotification MEMBER enableDownloadNewCampgnNotification)
    Q_PROPERTY(int showReplacementProducts MEMBER showReplacementProducts)
    Q_PROPERTY(int enableAppUpgradeLogData MEMBER enableAppUpgradeLogData)
    Q_PROPERTY(int enableOrvantaMarket MEMBER enableOrvantaMarket)
    Q_PROPERTY(int enableOrdTrkgNrForOrdHistory MEMBER enableOrdTrkgNrForOrdHistory)
    Q_PROPERTY(int enableViewSortPUPAddr MEMBER enableViewSortPUPAddr)
    Q_PROPERTY(int enableOrderListOnShipping MEMBER enableOrderListOnShipping)

public:
    // The switches here are int, not bool, so the type does not limit them to 0 and 1. A 2 would
    // be kept as 2: it counts as true in a condition, yet fails a test for == 1 and makes two
    // records unequal.
    int supportFullRepOrdering = 0;
    // A double, so fractions are kept, and the record's equality compares it exactly: a stored 0.3
    // differs from a computed 0.1 + 0.2. The start value 0 cannot be told from a 0 that was set on
    // purpose.
    double addItemWarnQty = 0;
    int supportDemoBrochure = 0;
    int showDemoItemsInOrdflow = 0;
    int noDemoItemWarn = 0;
    int noMustbuyItemWarn = 0;
    int showPqOffersInOrdflow = 0;
    int showBrochureOffers = 0;
    // The ten members from here to osSendReceipt are QVariant, so each can hold whatever type it
    // was given. They start invalid, which isValid() can tell apart from a held 0 or false. After
    // a plain conversion that difference is gone: toInt() on an invalid variant returns 0, just as
    // it does for a stored 0.
    QVariant osNumCustServed;
    QVariant osProofOfPayment;
    QVariant osNotifyEmail;
    QVariant osPersonalNr;
    QVariant osPymntMthd;
    QVariant osOptForCustLeads;
    QVariant osOptForReplaceProd;
    QVariant osOptForPotentialCust;
    QVariant osRefundAmount;
    QVariant osSendReceipt;
    int supportAppShare = 0;
    int supportBrochureShare = 0;
    // QStringLiteral builds the string data at compile time, so creating a record with this many
    // text members needs no heap allocation for their defaults.
    QString urlWebBrochure = QStringLiteral("");
    QString urlAppDownload = QStringLiteral("");
    int allowCustInfoUpdate = 0;
    int allowSocialImageEdit = 0;
    int allowInbox = 0;
    QString contactNumber = QStringLiteral("");
    QString paymentProcessingURL = QStringLiteral("");
    int flagCampaignForHours = 0;
    // Stored separately from must_remove_PAI_RED and must_remove_PAI_GREY further down. Nothing in
    // the record derives one from another, so changing this value leaves those two as they were.
    int mustRemovePAIIndicator = 0;
    int minPacksRequired = 0;
    int enableDiscountMeter = 0;
    int enableSalesToolsDisplay = 0;
    int editClosedOrders = 0;
    // The switch and the field list after it are independent values. The record can hold a 1 here
    // with an empty tempAddress, or a filled list with a 0, so a reader has to look at both.
    int enableTempAddress = 0;
    // Starts as an empty list. Order counts when records are compared: the same two fields in
    // swapped positions make the records unequal. Copying the record shares the list's data until
    // one of the copies is modified.
    QList<FieldItemVO> tempAddress;
    int enablePickupPoints = 0;
    // Its own list with the same element type as tempAddress. Editing one does not touch the
    // other, even where both describe the same field names.
    QList<FieldItemVO> pickupAddress;
    int enableViewInvoicePDF = 0;
    // This switch and enableGenericPushNotification are stored apart, so all four combinations of
    // on and off can occur, and the record gives neither one precedence.
    int enablePushNotification = 0;
    int enableGenericPushNotification = 0;
    // One of the few numbers that do not start at 0: an unfilled record already has a display time
    // of 7000. Neither the type nor the name carries a unit, so code that sets this value and code
    // that uses it must agree on one.
    int pn_inapp_notfn_display_time = 7000;
    int globalOffersShowInstantOffers = 0;
    int globalOffersShowOfferStore = 0;
    int globalOffersShowPresidentClub = 0;
    // First of five order flow switches, of which the first four start at 0. They are separate
    // from the globalOffers switches above, so the president club setting exists twice and the two
    // values may differ.
    int ordFlowOffersShowWebExcl = 0;
    int ordFlowOffersShowMustBuy = 0;
    int ordFlowOffersShowClearance = 0;
    int ordFlowOffersShowPresidentClub = 0;
    // Starts at 1, unlike the other four order flow switches, so in an unfilled record this is the
    // one kind of offer among the five that is on.
    int ordFlowOffersShowBrochurePacks = 1;
    // An int, so only whole numbers fit. Code that starts a timer from it has to decide what the
    // default 0 means, as the record does not separate "no time" from "not set".
    int instantOffersShowSeconds = 0;
    int sortOptionOnMinListCount = 0;
    // Both radius values start at 0 and are not checked against each other. Code that widens a
    // search step by step must handle an increment of 0 first: with a maximum of 20, steps of 5
    // give 5, 10, 15 and 20, while steps of 0 never get there.
    int pupSearchRadiusMax = 0;
    int pupSearchRadiusIncrement = 0;
    // The four codes are text, so they compare character by character: "01" and "1" would be
    // different codes, and a leading zero survives storage as text.
    QString paiCdRed = QStringLiteral("");
    QString paiCdGrn = QStringLiteral("");
    QString paiCdYel = QStringLiteral("");
    QString paiCdGre = QStringLiteral("");
    int googleAltSyntax1ForGeocoding = 0;
    // Seven independent switches start here, all at 0. Single prices and totals have their own
    // values, so a total can be switched on while the matching single price stays off; the record
    // does not make one follow the other.
    int odShowBrochurePrice = 0;
    int odShowRepPrice = 0;
    int odShowRepCommission = 0;
    int odShowBrochureTotalPrice = 0;
    int odShowRepTotalPrice = 0;
    int odShowServiceCharge = 0;
    int odShowRepTotalCommission = 0;
    int showPriceOrderHistory = 0;
    int showTevarPrice = 0;
    int showCommissionOrderHistory = 0;
    // A count with the default 0. A reader that loads entries in blocks of this size, or divides
    // by it, needs its own handling for 0, since a block of 0 entries makes no progress.
    int odLazyLoadListCount = 0;
    // The default 0 is also a possible limit, so a reader cannot tell from the value alone whether
    // a market allows no past campaigns or never set a number.
    int maxPastCampaigns = 0;
    int showExpiredOrders = 0;
    int supportOfferSegmentation = 0;
    // This switch and the two after it start at 1, so they are on until a 0 is written. Resetting
    // a record by setting every int to 0 would therefore not give the default state; assign a
    // newly built FullRepOrderingVO instead.
    int showNotOptedInRepsInFMR = 1;
    int showFavorites = 1;
    int showExtrasGallery = 1;
    int discountMeterModel = 0;
    // The lower and upper limits are stored as given. Nothing orders them, so a lower limit of 50
    // with an upper limit of 20 would be kept, and two limits of 0 leave a range of width 0. Code
    // that computes a share of the range has to rule out that division by zero.
    int discountMeterLowerLimit = 0;
    int discountMeterUpperLimit = 0;
    // The four switches for adding items for customers all start at 1, so a market has to write a
    // 0 to turn one off. Each is stored by itself; turning off demo items leaves
    // addDemoBrochureItemsForCust on.
    int addDemoItemsForCustomers = 1;
    int addSalesToolsItemsForCustomers = 1;
    int addPromotionItemsForCustomers = 1;
    int addDemoBrochureItemsForCust = 1;
    int applyBusIdFiltering = 0;
    // Red and grey have opposite defaults: red starts at 0 and grey at 1. An unfilled record thus
    // asks for removal in the grey case only.
    int must_remove_PAI_RED = 0;
    int must_remove_PAI_GREY = 1;
    int blockOrdering = 0;
    // Starts at 5, so an unfilled record still permits retries. The record holds only the limit;
    // the number of attempts already made has to be counted elsewhere. A written 0 is kept as 0
    // and does not fall back to 5.
    int maxRetriesForInvalidPIN = 5;
    // Shipping dates have two switches, this one and one for the order history, both on by
    // default. Turning the dates off in both places takes two writes.
    int showShippingDates = 1;
    int showShippingDatesOnOrdHistory = 1;
    int disableCustomerPendingOrders = 0;
    int allowDealsCentral = 0;
    int allowQuickPay = 0;
    int disabledOrderType = 0;
    int enabledEStoreAppShare = 0;
    int enabledEStoreBrochureShare = 0;
    int showOrderHistyDetl = 1;
    int allowOrdersMultipleSelection = 0;
    int showProductImage = 0;
    QString eStoreURL = QStringLiteral("");
    QString productImageUrl = QStringLiteral("");
    // The name is negative, so the start value 1 means the menu entry is off by default. Writing 0
    // enables it; reading the value as an ordinary "show" switch would reverse the result.
    int disableOfferFromMenu = 1;
    int showCustNameForMyOrder = 0;
    // A double, which allows fractions of whatever unit the reader uses; the record names none.
    double splashTimeout = 0;
    // Has no initializer, so it starts as a null QString, for which isNull() and isEmpty() are
    // both true. QString equality treats null and empty text as equal, so record comparison does
    // not separate the two. The date is kept as text: it must be parsed before use, and a reader
    // needs a case for text that yields no valid date.
    QString splashExpiryDate;
    int showSplashScreenBeforeLogin = 0;
    int enableChangeEmailNameNote = 1;
    // A pattern with ten # places in groups of three, three and four, and no space after the
    // closing bracket. With one digit for each #, 5551234567 becomes (555)123-4567. A number with
    // more or fewer digits does not fit it.
    QString phoneNrFormat = QStringLiteral("(###)###-####");
    int disableOrdSubmissionOnPricingDetail = 0;
    // This and disableDeliveryDates are negative switches that start at 1, so both features are
    // off until a 0 is written. The disable switches around them, such as
    // disableBrochurePriceOrdList, start at 0 and leave their features on, so check the default of
    // each one.
    int disableFutureCampOrders = 1;
    int disableDeliveryDates = 1;
    int enableSubmitOrderPrcOnOrdConf = 0;
    int disableBrochurePriceOrdList = 0;
    int enableDeliveryDateStartOrder = 0;
    int enableDeliveryMsgOnShipping = 0;
    int disableMultimediaEmailShare = 0;
    // Read as a Qt date pattern, this gives the full month name, the day without a leading zero
    // and a four-digit year, so the fifth shows as 5 and not 05. Capital M is the month; a
    // lower-case m would mean minutes. The language of the month name depends on the locale used
    // for formatting, not on this text.
    QString deliveryDateFormat = QStringLiteral("MMMM d, yyyy");
    int enableDefAddTimeslot = 0;
    int disableTevar = 0;
    int enableInvPDFHandlingAndroid = 0;
    int showNegativeCurrBalAmt = 0;
    int enableAgrmntIndOnSubmit = 0;
    int enableBeautyCenter = 0;
    int enableCmntsForBeautyCntr = 0;
    int enableDropDownForPUP = 0;
    // Both ways of searching by position start on, while the drop-down switch above starts off.
    // They do not exclude one another, so a reader may find several of the three set to 1.
    int enablePUPByCurrentLocation = 1;
    int enablePUPByGeoCode = 1;
    int allowDigitalCustDelete = 1;
    int showBexaContactNo = 1;
    // A number between switches: 0 here is a length, not an "off". A reader that checks or pads
    // line numbers with it needs a rule for 0.
    int lineNumberLengh = 0;
    int enableSegmentedOrd = 0;
    int showLineNrOnPrcDetials = 1;
    // Three separate switches, all on by default, so hiding all three kinds takes three writes.
    int enableStationery = 1;
    int enableSamples = 1;
    int enableSalesAids = 1;
    // The payment gateway and payment from the order history are switched separately. The second
    // can be 1 while this one is 0, so code that needs both has to test both.
    int enablePaymentGateway = 0;
    int enablePaymentOnOrdHistory = 0;
    int overrideRemovedRepLoginRestrict = 0;
    int enableDownloadNewCampgnNotification = 0;
    int showReplacementProducts = 0;
    // On by default, unlike the switches next to it, so an unfilled record already enables it.
    int enableAppUpgradeLogData = 1;
    int enableOrvantaMarket = 0;
    int enableOrdTrkgNrForOrdHistory = 0;
    int enableViewSortPUPAddr = 0;
    int enableOrderListOnShipping = 0;

    // Compares the StoredRecord base first and then the members in declaration order, stopping at
    // the first difference. A new member is included automatically, but its type must have its own
    // ==, otherwise this operator becomes deleted and comparisons of the record no longer compile.
    // A NaN in one of the double members would make a record unequal even to its own copy.
    bool operator==(const FullRepOrderingVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool FULL_REP_ORDERING_MEMBERS = RecordMembers::declare<FullRepOrderingVO>({
    {"id", &FullRepOrderingVO::id},
    {"supportFullRepOrdering", &FullRepOrderingVO::supportFullRepOrdering},
    {"addItemWarnQty", &FullRepOrderingVO::addItemWarnQty},
    {"supportDemoBrochure", &FullRepOrderingVO::supportDemoBrochure},
    {"showDemoItemsInOrdflow", &FullRepOrderingVO::showDemoItemsInOrdflow},
    {"noDemoItemWarn", &FullRepOrderingVO::noDemoItemWarn},
    {"noMustbuyItemWarn", &FullRepOrderingVO::noMustbuyItemWarn},
    {"showPqOffersInOrdflow", &FullRepOrderingVO::showPqOffersInOrdflow},
    {"showBrochureOffers", &FullRepOrderingVO::showBrochureOffers},
    {"osNumCustServed", &FullRepOrderingVO::osNumCustServed},
    {"osProofOfPayment", &FullRepOrderingVO::osProofOfPayment},
    {"osNotifyEmail", &FullRepOrderingVO::osNotifyEmail},
    {"osPersonalNr", &FullRepOrderingVO::osPersonalNr},
    {"osPymntMthd", &FullRepOrderingVO::osPymntMthd},
    {"osOptForCustLeads", &FullRepOrderingVO::osOptForCustLeads},
    {"osOptForReplaceProd", &FullRepOrderingVO::osOptForReplaceProd},
    {"osOptForPotentialCust", &FullRepOrderingVO::osOptForPotentialCust},
    {"osRefundAmount", &FullRepOrderingVO::osRefundAmount},
    {"osSendReceipt", &FullRepOrderingVO::osSendReceipt},
    {"supportAppShare", &FullRepOrderingVO::supportAppShare},
    {"supportBrochureShare", &FullRepOrderingVO::supportBrochureShare},
    {"urlWebBrochure", &FullRepOrderingVO::urlWebBrochure},
    {"urlAppDownload", &FullRepOrderingVO::urlAppDownload},
    {"allowCustInfoUpdate", &FullRepOrderingVO::allowCustInfoUpdate},
    {"allowSocialImageEdit", &FullRepOrderingVO::allowSocialImageEdit},
    {"allowInbox", &FullRepOrderingVO::allowInbox},
    {"contactNumber", &FullRepOrderingVO::contactNumber},
    {"paymentProcessingURL", &FullRepOrderingVO::paymentProcessingURL},
    {"flagCampaignForHours", &FullRepOrderingVO::flagCampaignForHours},
    {"mustRemovePAIIndicator", &FullRepOrderingVO::mustRemovePAIIndicator},
    {"minPacksRequired", &FullRepOrderingVO::minPacksRequired},
    {"enableDiscountMeter", &FullRepOrderingVO::enableDiscountMeter},
    {"enableSalesToolsDisplay", &FullRepOrderingVO::enableSalesToolsDisplay},
    {"editClosedOrders", &FullRepOrderingVO::editClosedOrders},
    {"enableTempAddress", &FullRepOrderingVO::enableTempAddress},
    {"tempAddress", &FullRepOrderingVO::tempAddress},
    {"enablePickupPoints", &FullRepOrderingVO::enablePickupPoints},
    {"pickupAddress", &FullRepOrderingVO::pickupAddress},
    {"enableViewInvoicePDF", &FullRepOrderingVO::enableViewInvoicePDF},
    {"enablePushNotification", &FullRepOrderingVO::enablePushNotification},
    {"enableGenericPushNotification", &FullRepOrderingVO::enableGenericPushNotification},
    {"pn_inapp_notfn_display_time", &FullRepOrderingVO::pn_inapp_notfn_display_time},
    {"globalOffersShowInstantOffers", &FullRepOrderingVO::globalOffersShowInstantOffers},
    {"globalOffersShowOfferStore", &FullRepOrderingVO::globalOffersShowOfferStore},
    {"globalOffersShowPresidentClub", &FullRepOrderingVO::globalOffersShowPresidentClub},
    {"ordFlowOffersShowWebExcl", &FullRepOrderingVO::ordFlowOffersShowWebExcl},
    {"ordFlowOffersShowMustBuy", &FullRepOrderingVO::ordFlowOffersShowMustBuy},
    {"ordFlowOffersShowClearance", &FullRepOrderingVO::ordFlowOffersShowClearance},
    {"ordFlowOffersShowPresidentClub", &FullRepOrderingVO::ordFlowOffersShowPresidentClub},
    {"ordFlowOffersShowBrochurePacks", &FullRepOrderingVO::ordFlowOffersShowBrochurePacks},
    {"instantOffersShowSeconds", &FullRepOrderingVO::instantOffersShowSeconds},
    {"sortOptionOnMinListCount", &FullRepOrderingVO::sortOptionOnMinListCount},
    {"pupSearchRadiusMax", &FullRepOrderingVO::pupSearchRadiusMax},
    {"pupSearchRadiusIncrement", &FullRepOrderingVO::pupSearchRadiusIncrement},
    {"paiCdRed", &FullRepOrderingVO::paiCdRed},
    {"paiCdGrn", &FullRepOrderingVO::paiCdGrn},
    {"paiCdYel", &FullRepOrderingVO::paiCdYel},
    {"paiCdGre", &FullRepOrderingVO::paiCdGre},
    {"googleAltSyntax1ForGeocoding", &FullRepOrderingVO::googleAltSyntax1ForGeocoding},
    {"odShowBrochurePrice", &FullRepOrderingVO::odShowBrochurePrice},
    {"odShowRepPrice", &FullRepOrderingVO::odShowRepPrice},
    {"odShowRepCommission", &FullRepOrderingVO::odShowRepCommission},
    {"odShowBrochureTotalPrice", &FullRepOrderingVO::odShowBrochureTotalPrice},
    {"odShowRepTotalPrice", &FullRepOrderingVO::odShowRepTotalPrice},
    {"odShowServiceCharge", &FullRepOrderingVO::odShowServiceCharge},
    {"odShowRepTotalCommission", &FullRepOrderingVO::odShowRepTotalCommission},
    {"showPriceOrderHistory", &FullRepOrderingVO::showPriceOrderHistory},
    {"showTevarPrice", &FullRepOrderingVO::showTevarPrice},
    {"showCommissionOrderHistory", &FullRepOrderingVO::showCommissionOrderHistory},
    {"odLazyLoadListCount", &FullRepOrderingVO::odLazyLoadListCount},
    {"maxPastCampaigns", &FullRepOrderingVO::maxPastCampaigns},
    {"showExpiredOrders", &FullRepOrderingVO::showExpiredOrders},
    {"supportOfferSegmentation", &FullRepOrderingVO::supportOfferSegmentation},
    {"showNotOptedInRepsInFMR", &FullRepOrderingVO::showNotOptedInRepsInFMR},
    {"showFavorites", &FullRepOrderingVO::showFavorites},
    {"showExtrasGallery", &FullRepOrderingVO::showExtrasGallery},
    {"discountMeterModel", &FullRepOrderingVO::discountMeterModel},
    {"discountMeterLowerLimit", &FullRepOrderingVO::discountMeterLowerLimit},
    {"discountMeterUpperLimit", &FullRepOrderingVO::discountMeterUpperLimit},
    {"addDemoItemsForCustomers", &FullRepOrderingVO::addDemoItemsForCustomers},
    {"addSalesToolsItemsForCustomers", &FullRepOrderingVO::addSalesToolsItemsForCustomers},
    {"addPromotionItemsForCustomers", &FullRepOrderingVO::addPromotionItemsForCustomers},
    {"addDemoBrochureItemsForCust", &FullRepOrderingVO::addDemoBrochureItemsForCust},
    {"applyBusIdFiltering", &FullRepOrderingVO::applyBusIdFiltering},
    {"must_remove_PAI_RED", &FullRepOrderingVO::must_remove_PAI_RED},
    {"must_remove_PAI_GREY", &FullRepOrderingVO::must_remove_PAI_GREY},
    {"blockOrdering", &FullRepOrderingVO::blockOrdering},
    {"maxRetriesForInvalidPIN", &FullRepOrderingVO::maxRetriesForInvalidPIN},
    {"showShippingDates", &FullRepOrderingVO::showShippingDates},
    {"showShippingDatesOnOrdHistory", &FullRepOrderingVO::showShippingDatesOnOrdHistory},
    {"disableCustomerPendingOrders", &FullRepOrderingVO::disableCustomerPendingOrders},
    {"allowDealsCentral", &FullRepOrderingVO::allowDealsCentral},
    {"allowQuickPay", &FullRepOrderingVO::allowQuickPay},
    {"disabledOrderType", &FullRepOrderingVO::disabledOrderType},
    {"enabledEStoreAppShare", &FullRepOrderingVO::enabledEStoreAppShare},
    {"enabledEStoreBrochureShare", &FullRepOrderingVO::enabledEStoreBrochureShare},
    {"showOrderHistyDetl", &FullRepOrderingVO::showOrderHistyDetl},
    {"allowOrdersMultipleSelection", &FullRepOrderingVO::allowOrdersMultipleSelection},
    {"showProductImage", &FullRepOrderingVO::showProductImage},
    {"eStoreURL", &FullRepOrderingVO::eStoreURL},
    {"productImageUrl", &FullRepOrderingVO::productImageUrl},
    {"disableOfferFromMenu", &FullRepOrderingVO::disableOfferFromMenu},
    {"showCustNameForMyOrder", &FullRepOrderingVO::showCustNameForMyOrder},
    {"splashTimeout", &FullRepOrderingVO::splashTimeout},
    {"splashExpiryDate", &FullRepOrderingVO::splashExpiryDate},
    {"showSplashScreenBeforeLogin", &FullRepOrderingVO::showSplashScreenBeforeLogin},
    {"enableChangeEmailNameNote", &FullRepOrderingVO::enableChangeEmailNameNote},
    {"phoneNrFormat", &FullRepOrderingVO::phoneNrFormat},
    {"disableOrdSubmissionOnPricingDetail",
     &FullRepOrderingVO::disableOrdSubmissionOnPricingDetail},
    {"disableFutureCampOrders", &FullRepOrderingVO::disableFutureCampOrders},
    {"disableDeliveryDates", &FullRepOrderingVO::disableDeliveryDates},
    {"enableSubmitOrderPrcOnOrdConf", &FullRepOrderingVO::enableSubmitOrderPrcOnOrdConf},
    {"disableBrochurePriceOrdList", &FullRepOrderingVO::disableBrochurePriceOrdList},
    {"enableDeliveryDateStartOrder", &FullRepOrderingVO::enableDeliveryDateStartOrder},
    {"enableDeliveryMsgOnShipping", &FullRepOrderingVO::enableDeliveryMsgOnShipping},
    {"disableMultimediaEmailShare", &FullRepOrderingVO::disableMultimediaEmailShare},
    {"deliveryDateFormat", &FullRepOrderingVO::deliveryDateFormat},
    {"enableDefAddTimeslot", &FullRepOrderingVO::enableDefAddTimeslot},
    {"disableTevar", &FullRepOrderingVO::disableTevar},
    {"enableInvPDFHandlingAndroid", &FullRepOrderingVO::enableInvPDFHandlingAndroid},
    {"showNegativeCurrBalAmt", &FullRepOrderingVO::showNegativeCurrBalAmt},
    {"enableAgrmntIndOnSubmit", &FullRepOrderingVO::enableAgrmntIndOnSubmit},
    {"enableBeautyCenter", &FullRepOrderingVO::enableBeautyCenter},
    {"enableCmntsForBeautyCntr", &FullRepOrderingVO::enableCmntsForBeautyCntr},
    {"enableDropDownForPUP", &FullRepOrderingVO::enableDropDownForPUP},
    {"enablePUPByCurrentLocation", &FullRepOrderingVO::enablePUPByCurrentLocation},
    {"enablePUPByGeoCode", &FullRepOrderingVO::enablePUPByGeoCode},
    {"allowDigitalCustDelete", &FullRepOrderingVO::allowDigitalCustDelete},
    {"showBexaContactNo", &FullRepOrderingVO::showBexaContactNo},
    {"lineNumberLengh", &FullRepOrderingVO::lineNumberLengh},
    {"enableSegmentedOrd", &FullRepOrderingVO::enableSegmentedOrd},
    {"showLineNrOnPrcDetials", &FullRepOrderingVO::showLineNrOnPrcDetials},
    {"enableStationery", &FullRepOrderingVO::enableStationery},
    {"enableSamples", &FullRepOrderingVO::enableSamples},
    {"enableSalesAids", &FullRepOrderingVO::enableSalesAids},
    {"enablePaymentGateway", &FullRepOrderingVO::enablePaymentGateway},
    {"enablePaymentOnOrdHistory", &FullRepOrderingVO::enablePaymentOnOrdHistory},
    {"overrideRemovedRepLoginRestrict", &FullRepOrderingVO::overrideRemovedRepLoginRestrict},
    {"enableDownloadNewCampgnNotification",
     &FullRepOrderingVO::enableDownloadNewCampgnNotification},
    {"showReplacementProducts", &FullRepOrderingVO::showReplacementProducts},
    {"enableAppUpgradeLogData", &FullRepOrderingVO::enableAppUpgradeLogData},
    {"enableOrvantaMarket", &FullRepOrderingVO::enableOrvantaMarket},
    {"enableOrdTrkgNrForOrdHistory", &FullRepOrderingVO::enableOrdTrkgNrForOrdHistory},
    {"enableViewSortPUPAddr", &FullRepOrderingVO::enableViewSortPUPAddr},
    {"enableOrderListOnShipping", &FullRepOrderingVO::enableOrderListOnShipping},
});
