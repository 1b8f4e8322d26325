/*
 * Holds the table of texts and moves it between the gateway, the key/value store and the code that
 * shows it. An answer is parsed into a separate table, which replaces the current one only when it
 * was read whole; the result is then stored and LANGUAGE_LOADED dispatched. Loading, restoring and
 * resetting all pass through announceTable(), which hands the day halves and size units to their
 * formatters before tableChanged goes out. Lookups read the current table at each call, so they
 * follow a replacement at once.
 */
#include "LanguageModel.h"

#include "AppConfigModel.h"
#include "configuration/events/LangaugeModelEvent.h"
#include "configuration/events/LaunchModelEvent.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "ISyncState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString ENVELOPE = QStringLiteral("getMarketTranslations");
const QString ANSWER = QStringLiteral("getMarketTranslationsResp");
const QString TRANSLATIONS = QStringLiteral("translations");
const QString LOAD_VALUES = QStringLiteral("loadValues");
const QString ERROR_CODE = QStringLiteral("016");
// errCode of a failure that has no number of its own (a missing or mistyped member).
const QString NO_ERROR_NUMBER = QStringLiteral("0");

const QString SUCCESS = QStringLiteral("success");
const QString CODE = QStringLiteral("code");

// An answer that says it failed ("success" false) holds no translations, whatever else it has.
bool isRefusal(const QJsonValue& success)
{
    // A boolean false and the text "false" in any case are refusals. A missing member or a number
    // converts to an empty text and passes, so an answer without "success" is still read.
    if (success.isBool())
        return !success.toBool();
    return success.toString().compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

QString errorKeyPrefix(int userKind)
{
    if (userKind == 1)
        return QStringLiteral("error_rep_");
    if (userKind == 0)
        return QStringLiteral("error_cust_");
    return QStringLiteral("error_");
}
} // namespace

void LanguageModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_syncState = context.get<ISyncState>();
}

void LanguageModel::setUp()
{
    // The lookup is kept outside this object, so it holds a guarded pointer: once the model is
    // destroyed it gives a null string instead of reading freed memory. It asks for the table at
    // each call and thus sees a replaced one.
    LoadingManager::setTextLookup(
        [model = QPointer<const LanguageModel>(this)](const QString& key) {
            return model ? model->languageResourceVO().text(key) : QString();
        });
}

void LanguageModel::loadLanguageResource()
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const QString device = settings ? settings->device : QString();
    call(GatewayCall(GET_TRANSLATIONS, AppConstants::GET_MARKET_TRANSLATIONS, ENVELOPE)
             .publicVersion()
             .withFields({{QStringLiteral("device"), device}})
             .withErrorCode(ERROR_CODE)
             .readAsText());
}

void LanguageModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    Q_UNUSED(call);
    // With the flag on, both the table and the store stay untouched, but the event below still
    // goes out because the callers' next step hangs on it.
    if (!useDefautLocale) {
        // An unreadable answer keeps the table in place (the defaults on a first run) and
        // stores it, so the store always holds a whole table.
        if (const std::optional<LanguageResourceVO> table = loadValues(result.body))
            replaceTable(*table);
        saveData();
    }
    // Dispatched last, so a listener already finds the new texts in place.
    if (bus())
        bus()->dispatch(LangaugeModelEvent(LangaugeModelEvent::LANGUAGE_LOADED));
}

std::optional<LanguageResourceVO> LanguageModel::loadValues(const QByteArray& body)
{
    setLastAction(LOAD_VALUES);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        reportParseFailure(LOAD_VALUES, error.errorString(), QString::number(int(error.error)));
        return std::nullopt;
    }
    const QJsonValue answer = document.object().value(ANSWER);
    if (!answer.isObject()) {
        reportParseFailure(LOAD_VALUES, QStringLiteral("The answer has no \"%1\"").arg(ANSWER),
                           NO_ERROR_NUMBER);
        return std::nullopt;
    }
    if (isRefusal(answer.toObject().value(SUCCESS))) {
        reportParseFailure(LOAD_VALUES,
                           QStringLiteral("The service refused the translations (code \"%1\")")
                               .arg(JsConv::toText(answer.toObject().value(CODE))),
                           NO_ERROR_NUMBER);
        return std::nullopt;
    }
    // An answer without translations is a market with none: the default table.
    const QJsonValue translations = answer.toObject().value(TRANSLATIONS);
    // Only a present value of the wrong type, such as an array or a text, fails. Taking it as
    // empty would wipe the current texts back to the defaults.
    if (!translations.isObject() && !translations.isUndefined() && !translations.isNull()) {
        reportParseFailure(LOAD_VALUES, QStringLiteral("\"%1\" is not an object").arg(TRANSLATIONS),
                           NO_ERROR_NUMBER);
        return std::nullopt;
    }
    // Starts from the defaults and is filled apart from m_table, so keys of an earlier answer
    // cannot linger.
    LanguageResourceVO table;
    const QJsonObject members = translations.toObject();
    for (auto it = members.begin(); it != members.end(); ++it) {
        const QString text = JsConv::toText(it.value());
        // setText() refuses a key that is not one of the table's named texts; such a key is kept
        // among the others, where getTrnsltnByKey() and the error overrides look.
        if (!table.setText(it.key(), text))
            table.langResourceNonMapObjects.insert(it.key(), text);
    }
    return table;
}

void LanguageModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(failure);
    recordErrorCode(call);
    // Outside a sync this app gets its own launch event in place of the general network failure;
    // during a sync it takes the general way. The table is not changed in either case.
    if (m_appConfig && m_appConfig->isVelisseApp() && !isSyncing()) {
        if (bus())
            bus()->raise(LaunchModelEvent::VELSISE_LAUNCH_API_FAILED);
        return;
    }
    raiseNetworkFailure(call);
}

bool LanguageModel::isSyncing() const
{
    return m_syncState && m_syncState->isSyncing();
}

QString LanguageModel::getErrorMsgByCode(const QString& code, const QString& fallback, int userKind,
                                         const QString& context) const
{
    // With code "123" and userKind 1 the key is "error_rep_123"; the overrides below are built
    // around this same key.
    const QString key = errorKeyPrefix(userKind) + code;
    const QHash<QString, QString>& others = m_table.langResourceNonMapObjects;
    QString text = LanguageResourceVO::isNamedKey(key) ? m_table.text(key) : others.value(key);

    // The lookups run from general to specific and the last hit wins. On a screen "Cart" with
    // context "ZipCode" and key "error_123", "Cart_error_123" replaces the general text and
    // "Cart_zipcode_error_123" replaces both. Only the context is put in lower case.
    const QString screen = AppConstants::CURRENT_SCREEN_NAME() + QLatin1Char('_');
    const QString screenKey = screen + key;
    // Tests for presence, not for content: an override that is present but empty still displaces
    // the general text, and the caller then gets the fallback.
    if (others.contains(screenKey))
        text = others.value(screenKey);
    if (!context.isEmpty()) {
        const QString fieldKey = screen + context.toLower() + QLatin1Char('_') + key;
        if (others.contains(fieldKey))
            text = others.value(fieldKey);
    }
    return text.isEmpty() ? fallback : text;
}

QString LanguageModel::getTrnsltnByKey(const QString& key) const
{
    return m_table.langResourceNonMapObjects.value(key);
}

void LanguageModel::saveData()
{
    store(m_table.toStored());
}

// A store that cannot write keeps the table in memory only: the controller is told.
void LanguageModel::store(const QVariant& value)
{
    if (!PersistenceModel::setValue(LANGUAGE_RESOURCE, value) && bus())
        bus()->dispatch(AppErrorEvent(AppErrorEvent::SQL_DATA_SET_ERROR));
}

void LanguageModel::getData()
{
    const QVariant stored = PersistenceModel::getValue(LANGUAGE_RESOURCE);
    if (!stored.isValid())
        return;
    // An unexpected type does not stop the restore. What can be converted is applied and
    // announced, and the error is dispatched at the end.
    bool readable = stored.typeId() == QMetaType::QVariantMap;
    const QVariantMap members = stored.toMap();
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        if (it.key() != LanguageResourceVO::NON_MAP_OBJECTS) {
            m_table.setText(it.key(), it.value().toString());
            continue;
        }
        // The current other keys stay when their stored part is not a map; the named texts are
        // still restored.
        if (it.value().typeId() != QMetaType::QVariantMap) {
            readable = false;
            continue;
        }
        const QVariantMap others = it.value().toMap();
        // The other keys are replaced as a whole, while the named texts are laid over the current
        // ones one by one.
        m_table.langResourceNonMapObjects.clear();
        for (auto other = others.cbegin(); other != others.cend(); ++other)
            m_table.langResourceNonMapObjects.insert(other.key(), other.value().toString());
    }
    announceTable();
    if (!readable && bus())
        bus()->dispatch(AppErrorEvent(AppErrorEvent::SQL_DATA_GET_ERROR));
}

void LanguageModel::resetModel()
{
    // An invalid value is what getData() takes as nothing stored.
    store(QVariant());
    replaceTable(LanguageResourceVO());
}

void LanguageModel::replaceTable(const LanguageResourceVO& table)
{
    // Assigned before the announcement, since announceTable() and its listeners read m_table.
    m_table = table;
    announceTable();
}

void LanguageModel::announceTable()
{
    // Shown times write the halves of the day, and download sizes their units, in the market's
    // words; a table still on its defaults keeps the letter pattern's own and the unit letters.
    const auto word = [this](const QString& key) {
        // The comparison is by content, so a market text that equals the default also counts as
        // untranslated and gives a null string.
        const QString text = m_table.text(key);
        return text == LanguageResourceVO::defaultText(key) ? QString() : text;
    };
    Utils::amText = word(QStringLiteral("mi_time_ind_am"));
    Utils::pmText = word(QStringLiteral("mi_time_ind_pm"));
    MarketDigits::setSizeUnits(word(QStringLiteral("download_size_kb")),
                               word(QStringLiteral("download_size_mb")),
                               word(QStringLiteral("download_size_gb")));
    // Emitted after the words are set, so a listener that formats times or sizes again already
    // gets the new ones.
    Q_EMIT tableChanged();
}
