#pragma once

#include "core/events/EventKey.h"
#include "core/service/BaseService.h"
#include "IAppUpgradeModel.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

class EventBus;
class IErrorTexts;
class RecordDataModel;

// The part of an upgrade start that runs before any model has loaded local data: whether the
// stored user had finished set-up, the failure report's record (prepared from the shipped
// settings file and the stored rows alone), whether the market wants the report, the ZIP of the
// database copy and the report itself. It also carries the upgrade state that the controller,
// the migration (UpdateManager) and the application object share.
//
//     upgrade.setIsAppUpgrading(true);
//     if (upgrade.checkSetupDone() != 0)
//         upgrade.loadAppConfigrationXML();   // → AppUpgradeEvents::APP_XML_N_APP_CONFIG_LOADED
//                                             //   or APP_XML_OR_APP_CONFIG_FAIL
//
// The model's requests carry no stored service map: addresses, keys and versions come from the
// first row of the stored service list, since the configuration models are not loaded yet.
class AppUpgradeModel : public BaseService, public IAppUpgradeModel {
    Q_OBJECT
    // Read and written by name from the application controller, which sits below this layer.
    Q_PROPERTY(bool isAppUpgrading READ isAppUpgrading WRITE setIsAppUpgrading)
    Q_PROPERTY(QString errorStage READ errorStage WRITE setErrorStage)
    Q_PROPERTY(bool isErrorLogRequestCreated READ isErrorLogRequestCreated WRITE
                   setIsErrorLogRequestCreated)
    Q_PROPERTY(bool isRepDataNotDoneAfterAppUpgrade READ isRepDataNotDoneAfterAppUpgrade WRITE
                   setIsRepDataNotDoneAfterAppUpgrade)
public:
    // The dump folder in app storage, and the migration's name in the report.
    static inline const QString DUMP_FOLDER = QStringLiteral("bexa");
    static inline const QString FUNCTION_NAME = QStringLiteral("appLocalDataUpdateFail");
    // Defaults of the look-ups when the stored service list has no answer.
    static inline const QString DEFAULT_API_VERSION = QStringLiteral("2.0");

    using BaseService::BaseService;

    void wire(Context& context) override;

    bool isAppUpgrading() const override { return m_isAppUpgrading; }
    void setIsAppUpgrading(bool upgrading) override { m_isAppUpgrading = upgrading; }
    // The current step of the upgrade and the description of its last error; both go into the
    // report.
    QString errorStage() const { return m_errorStage; }
    void setErrorStage(const QString& stage) override { m_errorStage = stage; }
    QString errorDesc() const { return m_errorDesc; }
    void setErrorDesc(const QString& description) override { m_errorDesc = description; }
    // 1 when the market asked for the report.
    int enableAppUpgradeLogData() const { return m_enableAppUpgradeLogData; }
    bool isErrorLogRequestCreated() const { return m_isErrorLogRequestCreated; }
    void setIsErrorLogRequestCreated(bool created) override
    {
        m_isErrorLogRequestCreated = created;
    }
    // The market wants the report and its record could be prepared.
    bool isReportWanted() const
    {
        return m_enableAppUpgradeLogData == 1 && m_isErrorLogRequestCreated;
    }
    // The report record as prepared.
    QVariantMap requestObj() const { return m_requestObj; }
    // The archive's file name in the dump folder, set when the dump is taken.
    QString logFileName() const { return m_logFileName; }
    void setLogFileName(const QString& name) { m_logFileName = name; }
    bool isRepDataNotDoneAfterAppUpgrade() const override
    {
        return m_isRepDataNotDoneAfterAppUpgrade;
    }
    void setIsRepDataNotDoneAfterAppUpgrade(bool notDone) override
    {
        m_isRepDataNotDoneAfterAppUpgrade = notDone;
    }
    // The codes of the stored user row, "" without one; read when the record is prepared.
    QString storedMarketCode() const { return m_marketCode; }
    QString storedLangCode() const { return m_langCode; }

    // isSetupDone of the first stored user row; 0 without a row or when it cannot be read.
    Q_INVOKABLE int checkSetupDone() override;
    // Reads the shipped settings file, prepares the report record and asks the market settings
    // whether the report is wanted.
    Q_INVOKABLE void loadAppConfigrationXML() override;
    // Sends the report with the archive named by logFileName. Only to a secure address (or the
    // device itself): any other is skipped, logged and answered as DATA_SEND_FAIL.
    void sendAppUpgradeErrorLog();
    // The ZIP of every file below sourceFolder, each entry named by the bare file name (so two
    // files of one name in different folders give two entries of that name), without
    // ".DS_Store" files and hidden folders, written to targetFile in one go. False when the
    // archive could not be made or written.
    bool createZipFile(const QString& sourceFolder, const QString& targetFile);

    // The dump folder's absolute path.
    static QString dumpFolder();

protected:
    void onResult(const ServiceResult& result) override;
    void onError(const ServiceFailure& failure) override;

private:
    void readSettingsFile(const QByteArray& contents);
    void prepareReport();
    void readStoredUser(QVariantMap& record);
    void requestMarketSettings();
    void readMarketSettings(const QByteArray& body);
    void readReportAnswer(const QByteArray& body);
    void raise(const EventKey& key, const QVariant& data = {});

    QVariantMap storedServiceRow() const;
    QString serviceUrl(const QString& serviceId) const;
    QString apiKey(const QString& serviceId) const;
    QString apiPrivateVersion(const QString& serviceId) const;
    QVariantMap serviceInfo(const QString& serviceId, bool* found) const;

    EventBus* m_bus = nullptr;
    RecordDataModel* m_plainDb = nullptr;
    RecordDataModel* m_encryptedDb = nullptr;
    IErrorTexts* m_errorTexts = nullptr;

    bool m_isAppUpgrading = false;
    QString m_errorStage = QStringLiteral("none");
    QString m_errorDesc = QStringLiteral("none");
    int m_enableAppUpgradeLogData = 0;
    bool m_isErrorLogRequestCreated = false;
    QVariantMap m_requestObj;
    QString m_logFileName;
    bool m_isRepDataNotDoneAfterAppUpgrade = false;

    // From the shipped settings file.
    QString m_deviceType;
    QString m_deviceKey;
    QString m_deviceKeyDrux;
    // From the stored user row.
    QString m_marketCode;
    QString m_langCode;
};
