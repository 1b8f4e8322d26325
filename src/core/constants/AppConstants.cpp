/*
 * Keeps the observed state in one file-local record and implements the static accessors over it. A
 * setter writes the record and, where a property exists, raises its signal on the process-wide
 * instance, which is the object QML bindings listen to. The database key and the two share
 * addresses are not state: they are looked up in Settings. resetState() restores the record and
 * the header's plain variables, then raises every signal.
 */
#include "AppConstants.h"

#include "core/config/Settings.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {
// The initialisers double as the reset values, since resetState() assigns a fresh record. A new
// field is thus reset without further code, but a new signal has to be added to the list there.
struct ObservedState {
    double appWidth = 0;
    double appHeight = 0;
    double scaleFactor = 1;
    bool rtl = false;
    // Must agree with rtl = false above; setIS_RTL() keeps the pair in step afterwards.
    QString layoutDirection = QStringLiteral("ltr");
    QString currentScreenName;
    QString selectedCountCode;
    QString selectedLanguageCode;
    QString deviceKey;
    QString deviceKeyDrux;
    QString secretKey;
    QVariant messageCounter;
    QVariant offersCounter;
    QVariant orderCounter;
    double dealsCounter = 0;
    double repOrderCounter = 0;
    bool popOverOpen = false;
    bool dropDownOpen = false;
    bool numKeyPadOpen = false;
};

ObservedState state;

// Stores a value and raises its signal only on a change. T is deduced from both the field and the
// value, so their types must be the same: an int passed for a double field does not compile.
template <class T, class Signal>
void assign(T& field, const T& value, Signal signal)
{
    // With a scale factor of 1, setting 1 returns here, while setting 1.5 is stored and signalled.
    if (field == value)
        return;
    // Stored before the signal, so a slot that calls the getter sees the new value.
    field = value;
    Q_EMIT(AppConstants::instance()->*signal)();
}
} // namespace

AppConstants* AppConstants::instance()
{
    // Created at the first call and not deleted, so the pointer stays good for every caller until
    // the process ends.
    static AppConstants* const theInstance = new AppConstants;
    return theInstance;
}

AppConstants* AppConstants::create(QQmlEngine*, QJSEngine*)
{
    // An engine normally owns the singleton its factory returns and would delete it at shutdown,
    // while the static setters still signal through it.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QString AppConstants::ENCRYPT_DB_KEY()
{
    // Looked up at each call, so an override or a reload takes effect at once; a missing key gives
    // an empty string.
    return Settings::string(QStringLiteral("encryptDbKey"));
}
QString AppConstants::FACEBOOK_SHARE_URL()
{
    return Settings::string(QStringLiteral("facebookShareUrl"));
}
QString AppConstants::VK_SHARE_URL()
{
    return Settings::string(QStringLiteral("vkShareUrl"));
}

double AppConstants::APP_WIDTH()
{
    return state.appWidth;
}
double AppConstants::APP_HEIGHT()
{
    return state.appHeight;
}

void AppConstants::setAppSize(double width, double height)
{
    // Only a pair equal in both parts is skipped: going from 320 x 480 to 320 x 500 still signals,
    // once for the whole size.
    if (state.appWidth == width && state.appHeight == height)
        return;
    state.appWidth = width;
    state.appHeight = height;
    Q_EMIT instance()->appSizeChanged();
}

double AppConstants::APP_SCALE_FACTOR()
{
    return state.scaleFactor;
}
void AppConstants::setAPP_SCALE_FACTOR(double factor)
{
    assign(state.scaleFactor, factor, &AppConstants::scaleFactorChanged);
}

bool AppConstants::IS_RTL()
{
    return state.rtl;
}

void AppConstants::setIS_RTL(bool rtl)
{
    const QString direction = rtl ? LAYOUT_DIRECTION_RTL : LAYOUT_DIRECTION_LTR;
    if (state.rtl == rtl && state.layoutDirection == direction)
        return;
    // Flag and text are both stored before the signal they share, so a listener never sees them
    // disagree.
    state.rtl = rtl;
    state.layoutDirection = direction;
    Q_EMIT instance()->layoutDirectionChanged();
}

QString AppConstants::APP_LAYOUT_DIRECTION()
{
    return state.layoutDirection;
}

QString AppConstants::CURRENT_SCREEN_NAME()
{
    return state.currentScreenName;
}
void AppConstants::setCURRENT_SCREEN_NAME(const QString& name)
{
    assign(state.currentScreenName, name, &AppConstants::currentScreenNameChanged);
}

QString AppConstants::selectedCountCode()
{
    return state.selectedCountCode;
}
QString AppConstants::selectedLanguageCode()
{
    return state.selectedLanguageCode;
}

void AppConstants::setSelectedCodes(const QString& countCode, const QString& languageCode)
{
    // There is no comparison here: each call signals, even with unchanged codes. Both are stored
    // first, so no listener meets the new countCode with the old languageCode.
    state.selectedCountCode = countCode;
    state.selectedLanguageCode = languageCode;
    Q_EMIT instance()->selectedCodesChanged();
}

QString AppConstants::DEVICE_KEY()
{
    return state.deviceKey;
}
void AppConstants::setDEVICE_KEY(const QString& key)
{
    // Like the two setters that follow, this stores without a signal, as no property reads the
    // value.
    state.deviceKey = key;
}
QString AppConstants::DEVICE_KEY_DRUX()
{
    return state.deviceKeyDrux;
}
void AppConstants::setDEVICE_KEY_DRUX(const QString& key)
{
    state.deviceKeyDrux = key;
}
QString AppConstants::SECRET_KEY()
{
    return state.secretKey;
}
void AppConstants::setSECRET_KEY(const QString& key)
{
    state.secretKey = key;
}

QVariant AppConstants::MESSAGE_COUNTER()
{
    return state.messageCounter;
}
QVariant AppConstants::OFFERS_COUNTER()
{
    return state.offersCounter;
}
QVariant AppConstants::ORDER_COUNTER()
{
    return state.orderCounter;
}
double AppConstants::DEALS_COUNTER()
{
    return state.dealsCounter;
}
double AppConstants::REP_ORDER_COUNTER()
{
    return state.repOrderCounter;
}
void AppConstants::setMESSAGE_COUNTER(const QVariant& count)
{
    // All five counters share this signal, so a change of one makes QML read the bindings of the
    // others again too.
    assign(state.messageCounter, count, &AppConstants::countersChanged);
}
void AppConstants::setOFFERS_COUNTER(const QVariant& count)
{
    assign(state.offersCounter, count, &AppConstants::countersChanged);
}
void AppConstants::setORDER_COUNTER(const QVariant& count)
{
    assign(state.orderCounter, count, &AppConstants::countersChanged);
}
void AppConstants::setDEALS_COUNTER(double count)
{
    assign(state.dealsCounter, count, &AppConstants::countersChanged);
}
void AppConstants::setREP_ORDER_COUNTER(double count)
{
    assign(state.repOrderCounter, count, &AppConstants::countersChanged);
}

bool AppConstants::IS_POP_OVER_VIEW_OPEN()
{
    return state.popOverOpen;
}
void AppConstants::setIS_POP_OVER_VIEW_OPEN(bool open)
{
    assign(state.popOverOpen, open, &AppConstants::overlayFlagsChanged);
}
bool AppConstants::isDropDownOpen()
{
    return state.dropDownOpen;
}
void AppConstants::setIsDropDownOpen(bool open)
{
    assign(state.dropDownOpen, open, &AppConstants::overlayFlagsChanged);
}
bool AppConstants::isNumKeyPadOpen()
{
    return state.numKeyPadOpen;
}
void AppConstants::setIsNumKeyPadOpen(bool open)
{
    assign(state.numKeyPadOpen, open, &AppConstants::overlayFlagsChanged);
}

void AppConstants::resetState()
{
    // Bypasses assign(), so nothing is signalled while only part of the state is reset.
    state = ObservedState{};
    // From here on the values repeat the header's initialisers; a changed default has to be
    // changed in both places.
    APP_STAGE_WIDTH = 0;
    APP_STAGE_HEIGHT = 0;
    IS_RTL_REQUIRED_FOR_DROP_DOWN = true;
    ASPECT_RATIO_SPREAD = 1.465;
    DEVICE_ID.clear();
    DEVICE_MODEL.clear();
    DEVICE_MANUFACTURER.clear();
    NETWORK_CONN_TYPE = QStringLiteral("WiFi");
    API_ERROR_CODE = QStringLiteral("001");
    REP_USER_ID_ENTERED = QString();
    supportFullRepOrd = false;
    isRepLogout = false;
    isAppStarted = false;
    IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = true;
    MAX_PIN_ATTEMPT_COUNT = 0;
    TOTAL_STEPS = 5;
    BEXA_GLIMRA_PRODUCTS_ARR = QVariant();
    SELF_APP_BACK_VIEW = QString();
    FIELD_APP_BACK_VIEW = QString();
    // Signals come last and without comparison: every listener reads fully reset state, and values
    // that were already at their default are announced as well.
    AppConstants* notifier = instance();
    Q_EMIT notifier->appSizeChanged();
    Q_EMIT notifier->scaleFactorChanged();
    Q_EMIT notifier->layoutDirectionChanged();
    Q_EMIT notifier->currentScreenNameChanged();
    Q_EMIT notifier->selectedCodesChanged();
    Q_EMIT notifier->countersChanged();
    Q_EMIT notifier->overlayFlagsChanged();
}
