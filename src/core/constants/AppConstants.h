/*
 * Declares a QML singleton whose content is almost wholly static: fixed texts and numbers, plain
 * variables any includer may write, and accessors over a record kept in the source file. C++ uses
 * the names without an object, while QML reads the same getters as properties of the one instance.
 * Observed values must go through their setters, because the setter is what raises the signal;
 * plain variables change silently. Several properties share a signal, so a signal tells which
 * group changed, not which value.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

// Forward declarations suffice, as create() only names pointers to these types; includers are
// spared the engine headers.
class QQmlEngine;
class QJSEngine;

// Global constants and app-wide state, reachable from everywhere without injection.
// Constants and plain state are static members used by name (AppConstants::API_ERROR_CODE).
// State that screens bind to, or that the app reads through accessors, has a static getter of
// the constant's name and a setter that notifies QML through the one process-wide instance.
// Nothing here is persisted; writers copy what must survive a restart to the key/value store.
class AppConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double appWidth READ APP_WIDTH NOTIFY appSizeChanged)
    Q_PROPERTY(double appHeight READ APP_HEIGHT NOTIFY appSizeChanged)
    Q_PROPERTY(double scaleFactor READ APP_SCALE_FACTOR NOTIFY scaleFactorChanged)
    Q_PROPERTY(bool isRtl READ IS_RTL NOTIFY layoutDirectionChanged)
    Q_PROPERTY(QString layoutDirection READ APP_LAYOUT_DIRECTION NOTIFY layoutDirectionChanged)
    Q_PROPERTY(QString currentScreenName READ CURRENT_SCREEN_NAME NOTIFY currentScreenNameChanged)
    Q_PROPERTY(QString selectedCountCode READ selectedCountCode NOTIFY selectedCodesChanged)
    Q_PROPERTY(QString selectedLanguageCode READ selectedLanguageCode NOTIFY selectedCodesChanged)
    Q_PROPERTY(QVariant messageCounter READ MESSAGE_COUNTER NOTIFY countersChanged)
    Q_PROPERTY(QVariant offersCounter READ OFFERS_COUNTER NOTIFY countersChanged)
    Q_PROPERTY(QVariant orderCounter READ ORDER_COUNTER NOTIFY countersChanged)
    Q_PROPERTY(double dealsCounter READ DEALS_COUNTER NOTIFY countersChanged)
    Q_PROPERTY(double repOrderCounter READ REP_ORDER_COUNTER NOTIFY countersChanged)
    Q_PROPERTY(bool isPopOverViewOpen READ IS_POP_OVER_VIEW_OPEN NOTIFY overlayFlagsChanged)
    Q_PROPERTY(bool dropDownOpen READ isDropDownOpen NOTIFY overlayFlagsChanged)
    Q_PROPERTY(bool numKeyPadOpen READ isNumKeyPadOpen NOTIFY overlayFlagsChanged)

public:
    // Service ids: the keys of the service URL list.
    static inline const QString APP_CONFIG = QStringLiteral("getAppConfig");
    // The text is the id, not the constant's name, and the two can differ in wording and in case.
    // QString compares with case, so an id has to be copied letter for letter.
    static inline const QString GET_CODE_LOOKUP = QStringLiteral("codelookup");
    static inline const QString GET_MARKET_TRANSLATIONS = QStringLiteral("getMarketTranslations");
    static inline const QString GET_SOCIAL_PROFILE_DATA = QStringLiteral("getSocialProfile");
    static inline const QString MERGE_SOCIAL_PROFILE_DATA = QStringLiteral("mergeSocialProfile");
    static inline const QString SAVE_LOG = QStringLiteral("save");
    static inline const QString GET_CAPTURE_DEVICE_INFO = QStringLiteral("deviceInfoReq");
    static inline const QString GET_LOGIN = QStringLiteral("login");
    static inline const QString GET_REP_INFO = QStringLiteral("getRepInfo");
    // Starts with a capital, as do "CustProfile" and "SubmitCustomerOrder", while the neighbouring
    // ids start in lower case.
    static inline const QString GET_CUSTOMER_DETAILS = QStringLiteral("GetCustomerDetails");
    static inline const QString SET_CUSTOMER_PROFILE = QStringLiteral("CustProfile");
    static inline const QString GET_CUSTOMER_ATTRIBUTE = QStringLiteral("getCustomerAttribute");
    // The id shares no wording with the constant, so a search for one does not lead to the other.
    static inline const QString GET_MY_REP = QStringLiteral("custProfileValidate");
    static inline const QString FIND_REP = QStringLiteral("findRepSocialProfile");
    static inline const QString VALIDATE_ITEMS = QStringLiteral("validateItems");
    static inline const QString SUBMIT_CUSTOMER_ORDER = QStringLiteral("SubmitCustomerOrder");
    static inline const QString GET_BROCHURE_LIST = QStringLiteral("getBrochureList");
    static inline const QString GET_BROCHURE_DATA = QStringLiteral("getBrochureData");
    static inline const QString DELETE_CUSTOMER = QStringLiteral("deleteCustomer");
    // The pending-order ids exist in two parallel sets, with Cust or Rep in the middle. All are
    // plain QStrings, so a mix-up compiles and shows only at run time.
    static inline const QString GET_CUST_PENDING_ORDERS = QStringLiteral("getCustPendingOrders");
    static inline const QString GET_CUST_PENDING_ORD_DETL = QStringLiteral("getCustPendingOrdDetl");
    static inline const QString ACCEPT_CUST_ORDER = QStringLiteral("acceptCustOrder");
    static inline const QString REJECT_CUST_ORDER = QStringLiteral("rejectCustOrder");
    static inline const QString DELETE_CUST_ORDER_ITEM = QStringLiteral("deleteCustOrderItem");
    static inline const QString GET_PAI = QStringLiteral("getPAI");
    static inline const QString GET_REP_PENDING_ORDERS = QStringLiteral("getRepPendingOrders");
    static inline const QString GET_REP_PENDING_ORD_DETL = QStringLiteral("getRepPendingOrdDetl");
    static inline const QString GET_ORDERS_HISTORY = QStringLiteral("getOrders");
    static inline const QString GET_ORDER_DETAIL = QStringLiteral("getOrderDetail");
    static inline const QString SUBMIT_REP_ORDER = QStringLiteral("submitRepOrder");
    // This id is also the beginning of "mergeRepOrderPymtOptn". Ids must be compared whole: a
    // startsWith() or contains() test would take the longer one for this one.
    static inline const QString MERGE_REP_ORDER = QStringLiteral("mergeRepOrder");
    static inline const QString MERGE_REP_ORDER_PYMT_OPTN = QStringLiteral("mergeRepOrderPymtOptn");
    static inline const QString CALC_ORDER = QStringLiteral("calcOrder");
    static inline const QString CHECK_VANITY_NAME = QStringLiteral("checkVanityName");
    static inline const QString UPLOAD_PHOTO = QStringLiteral("uploadPhoto");
    // Has a small d in "data", unlike "getBrochureData".
    static inline const QString GET_ITEM_DATA = QStringLiteral("getItemdata");
    static inline const QString GET_TEVAR_OFFERS = QStringLiteral("getTevarOffers");
    static inline const QString GET_BROCHURE_PACKS = QStringLiteral("getBrochurePacks");
    static inline const QString GET_SGMNT_OFFERS = QStringLiteral("getSgmntOffers");
    static inline const QString GET_PROMOTIONS = QStringLiteral("getPromotions");
    static inline const QString GET_INSTANT_OFFERS = QStringLiteral("getInstantOffers");
    static inline const QString GET_CLEARANCE_OFFERS = QStringLiteral("getClearanceOffers");
    static inline const QString GET_PROD_TYPE_LIMIT = QStringLiteral("getProductTypeLimits");
    static inline const QString UPDATE_DELIVERY_INFO = QStringLiteral("updateDeliveryInfo");
    static inline const QString GET_DLVRY_ADDR = QStringLiteral("getDlvryAddr");
    static inline const QString GET_PUP_ADDR = QStringLiteral("getPUPAddr");
    static inline const QString GET_SHIPPING_DET = QStringLiteral("getShippingDetails");
    static inline const QString GET_MSG_LIST = QStringLiteral("getMsgList");
    static inline const QString UPDATE_MESSAGE = QStringLiteral("updateMsg");
    static inline const QString MERGE_MOBILE_USER_PRFRNCS =
        QStringLiteral("mergeMobileUserPrfrncs");
    static inline const QString QUICK_PAY = QStringLiteral("quickPay");
    static inline const QString GET_DEALS = QStringLiteral("getDeals");
    static inline const QString SUBMIT_DEALS = QStringLiteral("submitDeals");
    static inline const QString DELETE_REP_ORDER = QStringLiteral("deleteRepOrder");
    static inline const QString SELF_APPOINTMENT = QStringLiteral("selfAppointment");
    // Shortened to "selfAppt", so it does not begin with the "selfAppointment" id; a test on that
    // prefix would miss it.
    static inline const QString SELF_APPOINTMENT_GET_REP_PROFILE =
        QStringLiteral("selfApptGetRepInfo");
    // Neither this id nor "changePassword" carries the SELF_APPOINTMENT part of its constant's
    // name, so the text alone does not show that they belong to this group.
    static inline const QString SELF_APPOINTMENT_GET_DELIVERY_MODE =
        QStringLiteral("getDeliveryMode");
    static inline const QString SELF_APPOINTMENT_CHANGEPASSWORD = QStringLiteral("changePassword");
    static inline const QString FIELD_APPOINTMENT = QStringLiteral("fieldAppointment");
    static inline const QString MAKE_PAYMENT = QStringLiteral("makePayment");
    static inline const QString GET_SUBSTITUTE_PRODUCTS = QStringLiteral("getSubstituteProducts");
    static inline const QString GET_GEO_CODE = QStringLiteral("getGeoCode");
    static inline const QString GET_BRANCH_LOCATOR = QStringLiteral("getBranchLocator");
    // The configuration holder's current action while it fetches the service URL list.
    static inline const QString GET_SERVICE_XML = QStringLiteral("get_service_xml");

    // Files and local storage.
    static inline const QString CONFIG_XML_PATH = QStringLiteral("assets/xml/configuration.xml");
    // Folder and file names are held without a separator; whoever joins them adds it, as in
    // "localDb/bexaLocal.db".
    static inline const QString LOCAL_DB_FOLDER_NAME = QStringLiteral("localDb");
    static inline const QString LOCAL_DB_NAME = QStringLiteral("bexaLocal.db");
    // Wholly in lower case, unlike the other two database names, which matters on a file system
    // that tells case apart.
    static inline const QString ENCRYPT_DB_NAME = QStringLiteral("encryptbexalocal.db");
    static inline const QString NATIVE_LOCAL_DB_NAME = QStringLiteral("nativeBexaLocal.db");
    static inline const QString PROPERTY_TABLE = QStringLiteral("Table");
    static inline const QString PROPERTY_NAME = QStringLiteral("name");
    // The encrypted database's key is a setting ("encryptDbKey"), never a literal of the code.
    static QString ENCRYPT_DB_KEY();

    // Layout.
    static constexpr int APP_HEADER_HEIGHT = 50;
    // setIS_RTL() copies one of these two texts into the layout direction. The record's initial
    // value in the source file spells "ltr" out again, so a change here needs the same change
    // there.
    static inline const QString LAYOUT_DIRECTION_LTR = QStringLiteral("ltr");
    static inline const QString LAYOUT_DIRECTION_RTL = QStringLiteral("rtl");
    static constexpr int SEARCH_HEIGHT = 30;

    // Vocabulary of the services and features.
    static inline const QString ACCT_TYPE_REP = QStringLiteral("REP");
    static inline const QString ACCT_TYPE_CUST = QStringLiteral("CUST");
    static inline const QString CUSTOMER_TYPE_AN = QStringLiteral("AN");
    static inline const QString CUSTOMER_TYPE_AE = QStringLiteral("AE");
    static inline const QString REP_ACCOUNT_STATUS_NOORD = QStringLiteral("NOORD");
    // A text, not a bool, so it is tested by comparison; merely checking for a non-empty value
    // would accept "N" as well.
    static inline const QString ZANT_REP = QStringLiteral("Y");
    static inline const QString ZANT_TARGET_PAGE = QStringLiteral("landing-page");
    static inline const QString CHANNEL = QStringLiteral("mobileapp");
    static inline const QString APP_VELISSE = QStringLiteral("VELISSE");
    // Equal in value to ACCT_TYPE_REP and LOG_USER_TYPE_REP but a constant of its own: use the
    // name that fits the field, so that one can change without the others.
    static inline const QString APP_MODE_REP = QStringLiteral("REP");
    static inline const QString EXPRESS_PUP = QStringLiteral("XPUP");
    // The address kinds run from 0 to 4 without a gap. As 0 is a real kind, a zero-initialised int
    // reads as SHIPPING_ADDR; "no address" needs a value outside the range, such as -1.
    static constexpr int SHIPPING_ADDR = 0;
    static constexpr int PICKUP_ADDR = 1;
    static constexpr int TEMP_ADDR = 2;
    static constexpr int SHIPPING_ADDR_GOOGLE = 3;
    static constexpr int BEAUTY_CENTER_ADDR = 4;
    static inline const QString FINDAREP = QStringLiteral("findARep");
    static inline const QString FINDMYREP = QStringLiteral("findMyRep");
    static inline const QString MEDIA_TYPE_VIDEO = QStringLiteral("video");
    static inline const QString MEDIA_TYPE_IMAGE = QStringLiteral("image");
    static inline const QString IMAGE_SIZE_SMALL = QStringLiteral("small");
    static inline const QString IMAGE_SIZE_MEDIUM = QStringLiteral("large");
    static inline const QString IMAGE_SIZE_LARGE = QStringLiteral("large");
    static inline const QString IMAGE_PATH_SMALL = QStringLiteral("smallImagePath");
    static inline const QString IMAGE_PATH_MEDIUM = QStringLiteral("mediumImagePath");
    static inline const QString IMAGE_PATH_LARGE = QStringLiteral("largeImagePath");
    static inline const QString PREFIX_URL_IMAGES = QString();
    static inline const QString CUSTOMER_VANITY_NAME = QStringLiteral("d");
    // A number held as text, so it has to be converted before any arithmetic.
    static inline const QString BROCHURE_SPRAED_NUMBER = QStringLiteral("1");
    // Negative, so it cannot equal a PIN made of digits: even "0000" converts to 0.
    static constexpr int DEFAULT_PIN_CODE = -1;
    // Share pages of the two social networks are settings; "{mediaURL}" marks the shared address.
    static QString FACEBOOK_SHARE_URL();
    // These are functions because a static constant would take its value once at program start and
    // miss later overrides and reloads.
    static QString VK_SHARE_URL();
    // The log types all have four letters, so this one is "EROR"; a comparison with "ERROR" fails.
    static inline const QString LOG_TYPE_ERROR = QStringLiteral("EROR");
    static inline const QString LOG_TYPE_WARN = QStringLiteral("WARN");
    static inline const QString LOG_TYPE_INFO = QStringLiteral("INFO");
    static inline const QString LOG_USER_TYPE_ALL = QStringLiteral("ALL");
    static inline const QString LOG_USER_TYPE_REP = QStringLiteral("REP");
    static inline const QString LOG_BUTTON_VISIBLE = QStringLiteral("VISIBLE");
    static inline const QString LOG_BUTTON_HIDDEN = QStringLiteral("HIDDEN");
    // Fixed at compile time: code behind a plain if on it is compiled but does not run, and
    // switching it on takes a rebuild.
    static constexpr bool OUTAGE_CHECK_ENABLED = false;
    static inline const QString NETWORK_CONN_TYPE_OFFLINE = QStringLiteral("OFFLINE");

    // Plain app-wide state, read and written by name.
    static inline double APP_STAGE_WIDTH = 0;
    // Not the same as APP_HEIGHT(): a write here raises no signal, so no binding follows it. Being
    // static inline, the variable exists once for the whole program without a definition in a
    // source file.
    static inline double APP_STAGE_HEIGHT = 0;
    static inline bool IS_RTL_REQUIRED_FOR_DROP_DOWN = true;
    static inline double ASPECT_RATIO_SPREAD = 1.465;
    static inline QString DEVICE_ID;
    static inline QString DEVICE_MODEL;
    static inline QString DEVICE_MANUFACTURER;
    // Starts with a real connection type, so a reader that comes before the first write does not
    // get an empty text.
    static inline QString NETWORK_CONN_TYPE = QStringLiteral("WiFi");
    // Text rather than a number, since an int would lose the leading zeros of "001".
    static inline QString API_ERROR_CODE = QStringLiteral("001");
    // Null at the start and after a reset. isEmpty() is true for a null and for an empty text
    // alike; only isNull() tells them apart.
    static inline QString REP_USER_ID_ENTERED;
    static inline bool supportFullRepOrd = false;
    static inline bool isRepLogout = false;
    static inline bool isAppStarted = false;
    static inline bool IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = true;
    // Only stored here: this class neither counts up nor compares with a limit. resetState() sets
    // it to 0 together with the flag above.
    static inline int MAX_PIN_ATTEMPT_COUNT = 0;
    // Being a double, it divides without truncation: 1 / TOTAL_STEPS is 0.2 at the initial 5,
    // where an int would give 0.
    static inline double TOTAL_STEPS = 5;
    // Invalid until something is stored. toList() gives an empty list in that case too, so
    // isValid() is the test that tells unset from empty.
    static inline QVariant BEXA_GLIMRA_PRODUCTS_ARR;
    static inline QString SELF_APP_BACK_VIEW;
    static inline QString FIELD_APP_BACK_VIEW;

    // Observed state and values kept behind accessors.
    static double APP_WIDTH();
    static double APP_HEIGHT();
    // Takes both sides together so that listeners get one signal for a complete size; there is no
    // setter for width or height alone.
    static void setAppSize(double width, double height);
    static double APP_SCALE_FACTOR();
    static void setAPP_SCALE_FACTOR(double factor);
    static bool IS_RTL();
    // Also sets APP_LAYOUT_DIRECTION to "rtl" or "ltr".
    static void setIS_RTL(bool rtl);
    // Has no setter of its own, as the text is derived from the flag given to setIS_RTL().
    static QString APP_LAYOUT_DIRECTION();
    static QString CURRENT_SCREEN_NAME();
    // Setting the name already held raises nothing, so entering the same screen again is not
    // visible to listeners.
    static void setCURRENT_SCREEN_NAME(const QString& name);
    static QString selectedCountCode();
    static QString selectedLanguageCode();
    // There is no setter for one code alone; to change one, pass the other's current value along
    // with it.
    static void setSelectedCodes(const QString& countCode, const QString& languageCode);
    static QString DEVICE_KEY();
    // The three keys are neither properties nor invokable, so QML cannot reach them; C++ alone
    // reads and writes them. They live in memory and are emptied by resetState().
    static void setDEVICE_KEY(const QString& key);
    static QString DEVICE_KEY_DRUX();
    static void setDEVICE_KEY_DRUX(const QString& key);
    static QString SECRET_KEY();
    static void setSECRET_KEY(const QString& key);
    // The first three counters are unset (an invalid QVariant) until the counter store loads.
    static QVariant MESSAGE_COUNTER();
    static QVariant OFFERS_COUNTER();
    static QVariant ORDER_COUNTER();
    // This counter and the next are plain doubles that start at 0, so "not loaded" and a true zero
    // look the same, unlike in the three above.
    static double DEALS_COUNTER();
    static double REP_ORDER_COUNTER();
    // Takes a QVariant, so passing an invalid one puts the counter back to unset.
    static void setMESSAGE_COUNTER(const QVariant& count);
    static void setOFFERS_COUNTER(const QVariant& count);
    static void setORDER_COUNTER(const QVariant& count);
    static void setDEALS_COUNTER(double count);
    static void setREP_ORDER_COUNTER(double count);
    static bool IS_POP_OVER_VIEW_OPEN();
    // The three overlay flags are independent: setting one leaves the others as they are, and
    // nothing here closes an overlay.
    static void setIS_POP_OVER_VIEW_OPEN(bool open);
    static bool isDropDownOpen();
    static void setIsDropDownOpen(bool open);
    static bool isNumKeyPadOpen();
    static void setIsNumKeyPadOpen(bool open);

    // Every state value back at its initial value, as at the start of the app.
    static void resetState();

    // The instance that carries the change signals to QML; never destroyed by QML.
    static AppConstants* instance();
    // The factory QML calls because the constructor is private. The engine arguments are not used;
    // each engine receives the same object.
    static AppConstants* create(QQmlEngine*, QJSEngine*);

Q_SIGNALS:
    // The signals carry no values: a listener reads the getters afterwards. They are raised on
    // instance(), so a C++ listener has to connect to that object.
    void appSizeChanged();
    void scaleFactorChanged();
    void layoutDirectionChanged();
    void currentScreenNameChanged();
    void selectedCodesChanged();
    // To learn which of the five counters moved, a listener has to compare them with values it
    // kept.
    void countersChanged();
    void overlayFlagsChanged();

private:
    // Private so that no second object arises; the setters signal through instance() alone, and
    // connections to another object would stay silent.
    AppConstants() = default;
};
