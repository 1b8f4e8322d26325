#include "AppUpgradeModel.h"

#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/service/IErrorTexts.h"
#include "core/storage/AppStorage.h"
#include "core/storage/db/SqlConnection.h"
#include "core/time/Clock.h"
#include "core/utils/BoundedXml.h"
#include "core/utils/Utils.h"
#include "launch/events/AppUpgradeEvents.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QUrl>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <zlib.h>

namespace {
// Which of the model's three requests an answer belongs to.
const QString ACTION_SETTINGS_FILE = QStringLiteral("upgrade_settings_file");
const QString ACTION_MARKET_SETTINGS = QStringLiteral("upgrade_market_settings");
const QString ACTION_REPORT = QStringLiteral("upgrade_report");

const QString GATEWAY_GROUP = QStringLiteral("BWS");
const QString NOT_AVAILABLE = QStringLiteral("NA");
const QString IGNORED_FILE = QStringLiteral(".DS_Store");
constexpr int DEFAULT_IDLE_TIMEOUT_MS = 30000;

int idleTimeoutMs()
{
    return Settings::integer(QStringLiteral("upgradeIdleTimeoutMs"), DEFAULT_IDLE_TIMEOUT_MS);
}

// The first row of one of the fixed tables read here; none when the table is missing, as
// it is before its feature first stored a record.
QVariantMap firstRow(RecordDataModel* database, const QString& table)
{
    SqlConnection* db = database ? database->sqlConnection() : nullptr;
    const QString exists = QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = @name COLLATE NOCASE;");
    if (!db || !db->query(exists, {{QStringLiteral("name"), table}}).hasData())
        return {};
    const SqlResult result = database->executeQuery(QStringLiteral("select * from %1;").arg(table));
    return result.hasData() ? result.data.first().toMap() : QVariantMap();
}

QJsonObject jsonObject(const QByteArray& body, bool* ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    *ok = error.error == QJsonParseError::NoError && document.isObject();
    return document.object();
}

QString textOf(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// The archive's walk: visible folders at any depth, ".DS_Store" left out.
bool addFolder(QuaZip& zip, const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (!entry.isHidden() && !addFolder(zip, entry.filePath()))
                return false;
            continue;
        }
        if (entry.fileName() == IGNORED_FILE)
            continue;
        QFile source(entry.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = source.readAll();
        QuaZipNewInfo info(entry.fileName());
        info.dateTime = Clock::current().now().toLocalTime();
        QuaZipFile target(&zip);
        if (!target.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION))
            return false;
        const bool written = target.write(bytes) == bytes.size();
        target.close();
        if (!written || target.getZipError() != ZIP_OK)
            return false;
    }
    return true;
}

// The archive goes to a secure address only, or to the device itself.
bool mayReceiveArchive(const QUrl& url)
{
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}
} // namespace

void AppUpgradeModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_plainDb = context.get<LocalDataModel>();
    m_encryptedDb = context.get<EncryptedLocalDataModel>();
    m_errorTexts = context.get<IErrorTexts>();
}

QString AppUpgradeModel::dumpFolder()
{
    return AppStorage::filePath(DUMP_FOLDER);
}

void AppUpgradeModel::raise(const EventKey& key, const QVariant& data)
{
    if (m_bus)
        m_bus->dispatch(AppUpgradeEvents(key, data));
}

int AppUpgradeModel::checkSetupDone()
{
    return firstRow(m_encryptedDb, QStringLiteral("UserVO_Tbl"))
        .value(QStringLiteral("isSetupDone"))
        .toInt();
}

void AppUpgradeModel::loadAppConfigrationXML()
{
    setCurrentAction(ACTION_SETTINGS_FILE);
    loadXML(AppConstants::CONFIG_XML_PATH);
}

void AppUpgradeModel::onResult(const ServiceResult& result)
{
    BaseService::onResult(result);
    const QString& action = result.request.action;
    if (action == ACTION_SETTINGS_FILE)
        readSettingsFile(result.body);
    else if (action == ACTION_MARKET_SETTINGS)
        readMarketSettings(result.body);
    else if (action == ACTION_REPORT)
        readReportAnswer(result.body);
}

void AppUpgradeModel::onError(const ServiceFailure& failure)
{
    BaseService::onError(failure);
    const QString& action = failure.request.action;
    if (action == ACTION_SETTINGS_FILE || action == ACTION_MARKET_SETTINGS)
        raise(AppUpgradeEvents::APP_XML_OR_APP_CONFIG_FAIL);
    else if (action == ACTION_REPORT)
        raise(AppUpgradeEvents::DATA_SEND_FAIL);
}

void AppUpgradeModel::readSettingsFile(const QByteArray& contents)
{
    QDomDocument document;
    const QDomElement settings =
        BoundedXml::setContent(&document, contents)
            ? document.documentElement().firstChildElement(QStringLiteral("settings"))
            : QDomElement();
    if (settings.isNull()) {
        raise(AppUpgradeEvents::APP_XML_OR_APP_CONFIG_FAIL);
        return;
    }
    const auto value = [&settings](const char* name) {
        return settings.firstChildElement(QString::fromLatin1(name)).text();
    };
    m_deviceType = value("device_type");
    m_deviceKey = value("qvs_device_key");
    m_deviceKeyDrux = value("config_device_key");
    prepareReport();
    requestMarketSettings();
}

void AppUpgradeModel::prepareReport()
{
    m_isErrorLogRequestCreated = false;
    QVariantMap record{{QStringLiteral("appMode"), QStringLiteral("")}};
    readStoredUser(record);
    const QString version = Utils::getAppVersion();
    const QString platform = Utils::getDeviceType();
    record.insert(QStringLiteral("devKey"), apiKey(AppConstants::SAVE_LOG));
    record.insert(QStringLiteral("version"), apiPrivateVersion(AppConstants::SAVE_LOG));
    record.insert(QStringLiteral("deviceId"), AppConstants::DEVICE_ID);
    record.insert(QStringLiteral("deviceModel"), AppConstants::DEVICE_MODEL);
    record.insert(QStringLiteral("deviceLocale"),
                  QLocale::languageToCode(QLocale::system().language()));
    record.insert(QStringLiteral("connTyp"), AppConstants::NETWORK_CONN_TYPE);
    record.insert(QStringLiteral("errTs"), Utils::getGMTDateTime());
    record.insert(QStringLiteral("appNm"), Utils::getAppName());
    record.insert(QStringLiteral("pltfrm"),
                  platform.isEmpty() ? QStringLiteral("Simulator") : platform);
    record.insert(QStringLiteral("pltfrmVer"), Utils::getDeviceOSVersion());
    record.insert(QStringLiteral("logTyp"), AppConstants::LOG_TYPE_INFO);
    record.insert(QStringLiteral("errLoc"), QStringLiteral("API"));
    record.insert(QStringLiteral("errCd"), QStringLiteral("000"));
    record.insert(QStringLiteral("errorStage"), m_errorStage);
    record.insert(QStringLiteral("logDesc"), m_errorDesc);
    record.insert(QStringLiteral("objNm"), NOT_AVAILABLE);
    record.insert(QStringLiteral("fnctnNm"), FUNCTION_NAME);
    record.insert(QStringLiteral("cntxt"), NOT_AVAILABLE);
    record.insert(QStringLiteral("appId"), Utils::getAppId());
    record.insert(QStringLiteral("appVer"), version);
    record.insert(QStringLiteral("newAppVer"), version);
    m_requestObj = record;
    m_isErrorLogRequestCreated = true;
}

// A missing profile or customer table counts as one without rows: the fallbacks apply.
void AppUpgradeModel::readStoredUser(QVariantMap& record)
{
    m_marketCode.clear();
    m_langCode.clear();
    const QVariantMap user = firstRow(m_encryptedDb, QStringLiteral("UserVO_Tbl"));
    if (user.isEmpty())
        return;
    bool isNumber = false;
    const int isRep = user.value(QStringLiteral("isRep")).toInt(&isNumber);
    const bool rep = isNumber && isRep == 1;
    const bool customer = isNumber && isRep == 0;
    if (rep)
        record.insert(QStringLiteral("appMode"), QStringLiteral("Rep mode"));
    else if (customer)
        record.insert(QStringLiteral("appMode"),
                      user.value(QStringLiteral("hasRep")).toInt() != 0
                          ? QStringLiteral("Cust mode with rep associate")
                          : QStringLiteral("Cust mode"));
    m_marketCode = textOf(user.value(QStringLiteral("marketCode")));
    m_langCode = textOf(user.value(QStringLiteral("langCode")));
    record.insert(QStringLiteral("mrktCd"), user.value(QStringLiteral("marketCode")));
    record.insert(QStringLiteral("langCd"), user.value(QStringLiteral("langCode")));
    if (rep) {
        const QString acctNr = textOf(user.value(QStringLiteral("acctNr")));
        const QString typed = AppConstants::REP_USER_ID_ENTERED;
        record.insert(QStringLiteral("userId"), !acctNr.isEmpty() ? QVariant(acctNr)
                                                : typed.isNull()  ? QVariant()
                                                                  : QVariant(typed));
        const QString acctTyp = textOf(firstRow(m_encryptedDb, QStringLiteral("RepProfileVO_Tbl"))
                                           .value(QStringLiteral("acctTyp")));
        record.insert(QStringLiteral("acctTyp"),
                      acctTyp.isEmpty() ? AppConstants::LOG_USER_TYPE_REP : acctTyp);
    } else if (customer) {
        const QString email = textOf(firstRow(m_encryptedDb, QStringLiteral("CustomerVO_Tbl"))
                                         .value(QStringLiteral("emailAddrTxt")));
        record.insert(QStringLiteral("userId"), email.isEmpty() ? NOT_AVAILABLE : email);
        record.insert(QStringLiteral("acctTyp"), QStringLiteral("CUST"));
    } else {
        record.insert(QStringLiteral("userId"), NOT_AVAILABLE);
        record.insert(QStringLiteral("acctTyp"), NOT_AVAILABLE);
    }
}

void AppUpgradeModel::requestMarketSettings()
{
    const QVariantMap request{
        {QStringLiteral("devKey"), apiKey(AppConstants::APP_CONFIG)},
        {QStringLiteral("version"), apiPrivateVersion(AppConstants::APP_CONFIG)},
        {QStringLiteral("mrktCd"), m_marketCode},
        {QStringLiteral("langCd"), m_langCode},
        {QStringLiteral("device"), m_deviceType}};
    setCurrentAction(ACTION_MARKET_SETTINGS);
    read(serviceUrl(AppConstants::APP_CONFIG), QVariantMap{{AppConstants::APP_CONFIG, request}},
         POST, idleTimeoutMs());
}

void AppUpgradeModel::readMarketSettings(const QByteArray& body)
{
    bool ok = false;
    const QJsonObject settings = jsonObject(body, &ok)
                                     .value(QStringLiteral("getAppConfigResp"))
                                     .toObject()
                                     .value(QStringLiteral("appConfig"))
                                     .toObject();
    const QJsonValue block = settings.value(QStringLiteral("fullRepOrdering"));
    if (!ok || !block.isObject()) {
        raise(AppUpgradeEvents::APP_XML_OR_APP_CONFIG_FAIL);
        return;
    }
    const QJsonValue wanted = block.toObject().value(QStringLiteral("enableAppUpgradeLogData"));
    if (!wanted.isUndefined())
        m_enableAppUpgradeLogData = JsConv::toInt32(wanted);
    raise(AppUpgradeEvents::APP_XML_N_APP_CONFIG_LOADED);
}

void AppUpgradeModel::sendAppUpgradeErrorLog()
{
    QVariantMap record = m_requestObj;
    record.insert(QStringLiteral("fileNm"), m_logFileName);
    record.insert(QStringLiteral("logFile"), Utils::getByteArrayStrFromZipFile(
                                                 dumpFolder() + QLatin1Char('/') + m_logFileName));
    record.insert(QStringLiteral("errorStage"), m_errorStage);
    record.insert(QStringLiteral("logDesc"), m_errorDesc);
    const QString url = serviceUrl(AppConstants::SAVE_LOG);
    if (!url.isEmpty() && !mayReceiveArchive(QUrl(url))) {
        const QString scheme = QUrl(url).scheme();
        Utils::log(QStringLiteral("Upgrade report not sent: the address scheme \"%1\" is not "
                                  "secure")
                       .arg(scheme));
        qWarning().noquote() << "AppUpgradeModel: upgrade report not sent over" << scheme;
        raise(AppUpgradeEvents::DATA_SEND_FAIL);
        return;
    }
    setCurrentAction(ACTION_REPORT);
    read(url, QVariantMap{{QStringLiteral("logMsg"), record}}, POST, idleTimeoutMs());
}

void AppUpgradeModel::readReportAnswer(const QByteArray& body)
{
    bool ok = false;
    const QJsonObject answer = jsonObject(body, &ok).value(QStringLiteral("logMsgResp")).toObject();
    if (!ok || answer.isEmpty()) {
        raise(AppUpgradeEvents::DATA_SEND_FAIL);
        return;
    }
    if (answer.value(QStringLiteral("success")).toBool() &&
        !answer.contains(QStringLiteral("errors"))) {
        raise(AppUpgradeEvents::DATA_SEND_SUCCESSFULL);
        return;
    }
    const QJsonArray errors = answer.value(QStringLiteral("errors")).toArray();
    if (errors.isEmpty()) {
        raise(AppUpgradeEvents::DATA_SEND_FAIL);
        return;
    }
    const QJsonObject first = errors.first().toObject();
    const QString code = JsConv::toText(first.value(QStringLiteral("errCd")));
    const QString message = JsConv::toText(first.value(QStringLiteral("errMsg")));
    raise(AppUpgradeEvents::DATA_SEND_FAIL,
          m_errorTexts ? m_errorTexts->getErrorMsgByCode(code, message) : message);
}

bool AppUpgradeModel::createZipFile(const QString& sourceFolder, const QString& targetFile)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const bool added = addFolder(zip, sourceFolder);
    zip.close();
    if (!added || zip.getZipError() != ZIP_OK)
        return false;
    QSaveFile target(targetFile);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    target.write(buffer.data());
    return target.commit();
}

QVariantMap AppUpgradeModel::storedServiceRow() const
{
    return firstRow(m_plainDb, QStringLiteral("serviceVO_Tbl"));
}

QString AppUpgradeModel::serviceUrl(const QString& serviceId) const
{
    return textOf(storedServiceRow().value(serviceId));
}

QVariantMap AppUpgradeModel::serviceInfo(const QString& serviceId, bool* found) const
{
    const QVariantMap row = storedServiceRow();
    const QVariant list = Records::fromStoredText(
        textOf(row.value(QStringLiteral("serviveInfoList"))), QMetaType::fromType<QVariantMap>());
    const QVariant entry = Records::toPlain(list).toMap().value(serviceId);
    *found = entry.typeId() == QMetaType::QVariantMap;
    return entry.toMap();
}

QString AppUpgradeModel::apiKey(const QString& serviceId) const
{
    bool found = false;
    const QVariantMap info = serviceInfo(serviceId, &found);
    if (!found)
        return {};
    return textOf(info.value(QStringLiteral("serviceGroup"))) == GATEWAY_GROUP ? m_deviceKey
                                                                               : m_deviceKeyDrux;
}

QString AppUpgradeModel::apiPrivateVersion(const QString& serviceId) const
{
    bool found = false;
    const QVariantMap info = serviceInfo(serviceId, &found);
    return found ? textOf(info.value(QStringLiteral("privateVersion"))) : DEFAULT_API_VERSION;
}
