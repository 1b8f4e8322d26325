/*
 * Builds a context of beans around the application controller and the log model, then applies the
 * packaged configuration for one market to it. The constructor registers the beans, starts the
 * context and configures it, in that order, because the settings are stored in one of the beans.
 * The log dispatcher and the debug log switch are static and so shared by the whole process; the
 * destructor resets both, which means that two objects alive at once would disturb each other.
 */
#include "AppLog.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "configuration/utils/ConfigurationFileReader.h"
#include "configuration/utils/GatewayConfigReader.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/ErrorModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/model/CounterModel.h"

#include <QDomDocument>

namespace {
// False both when the file cannot be read and when its XML does not parse; a failed read skips the
// parsing.
bool readPackaged(const QString& path, QDomDocument* document)
{
    QByteArray contents;
    return Assets::read(path, &contents) && bool(document->setContent(contents));
}
} // namespace

AppLog::AppLog(const QString& marketCode)
    : m_context(std::make_unique<Context>(m_bus))
{
    // The beans the controller takes; none opens a file until it is used.
    m_context->add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
    m_context->add<ErrorModel>(QStringLiteral("errorModel"));
    m_context->add<LocalDataModel>(QStringLiteral("localModel"));
    m_context->add<NativeLocalDataModel>(QStringLiteral("nativeLocalDataModel"));
    m_context->add<LogModel>(QStringLiteral("logModel"));
    m_context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
    m_context->add<CodeLookupConfigModel>(QStringLiteral("codeLookupConfigModel"));
    m_context->add<LanguageModel>(QStringLiteral("languageModel"));
    m_context->add<ServiceURLModel>(QStringLiteral("serviceURLModel"));
    m_context->add<CounterModel>(QStringLiteral("counterModel"));
    m_context->add<ApplicationController>(QStringLiteral("applicationController"));
    m_context->start();
    m_ready = configure(marketCode);
}

AppLog::~AppLog()
{
    // The dispatcher points at m_bus, a member of this object, so it is cleared here, before the
    // members are destroyed.
    LogModel::dispatcher = nullptr;
    Utils::enableLog = false;
}

QString AppLog::reportLevel() const
{
    const AppConfigVO* settings = m_context->require<AppConfigModel>().settings();
    return settings ? settings->logReportLevel : QString();
}

// As the app's start does: the market's file, then the gateway file's block of the version
// that file names, its crash-report levels after the market's override.
bool AppLog::configure(const QString& marketCode)
{
    QDomDocument marketFile;
    QDomDocument gatewayFile;
    if (!readPackaged(QStringLiteral("assets/xml/configuration.xml"), &marketFile) ||
        !readPackaged(QStringLiteral("assets/xml/qvsConfig.xml"), &gatewayFile))
        return false;
    AppConfigVO settings;
    // This has to come first: the version it puts into settings selects the gateway block below.
    ConfigurationFileReader::apply(marketFile, settings);
    const QList<QDomElement> blocks =
        GatewayConfigReader::blocksOfVersion(gatewayFile, settings.qvsConfigVersion);
    // No matching block leaves nothing to read and several would be ambiguous, so exactly one is
    // accepted.
    if (blocks.size() != 1)
        return false;
    const GatewayConfigReader::CrashLevels levels = GatewayConfigReader::crashLevels(
        blocks.first().firstChildElement(QStringLiteral("crashReports")), marketCode);
    // A level the gateway file does not give leaves the value from the market's file in place.
    if (levels.userType)
        settings.logUserType = *levels.userType;
    if (levels.reportLevel)
        settings.logReportLevel = *levels.reportLevel;
    AppConfigModel& config = m_context->require<AppConfigModel>();
    config.userVO().marketCode = marketCode;
    config.setSettings(settings);
    Utils::enableLog = settings.enableLogging != 0;
    // Set only once everything above has succeeded; after an early return the dispatcher and the
    // log switch are as they were.
    LogModel::dispatcher = &m_bus;
    return true;
}
