#pragma once

#include "core/service/GatewayModel.h"
#include "IOutageModel.h"
#include "launch/model/vo/OutageVO.h"

#include <QDateTime>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
class LanguageModel;
class LocalDataModel;

// The system status check: asks the status service whether an outage is in force for the
// user's market, keeps the notice it sends (outageVO) and announces the outcome.
//
//     outageModel.getSystemOutage();                  // the plain check
//     outageModel.getSystemOutage(repProfileModel);   // its checkOutage() runs on no outage
//     outageModel.getSystemOutage(nullptr, {{"outageMsg", text}, {"outageTitle", subject}});
//
// A notice in force raises OutageModelEvent::OUTAGE_SUCCESSFULL; otherwise a waiting model is
// resumed, an in-box message becomes the notice (OUTAGE_MESSAGE_UPDATED), or OUTAGE_FAIL
// says there is nothing to show. An answer that says neither "errors" nor "systemStatus"
// counts as no outage, and so does a notice whose window cannot be read. A transport failure
// (including the idle time-out) raises AppErrorEvent::NETWORK_FAILURE and leaves the last
// recorded error code as it is.
class OutageModel : public GatewayModel, public IOutageModel {
    Q_OBJECT
    // The current notice; invalid while there is none. Its fields read by name.
    Q_PROPERTY(QVariant outageVO READ outageVOValue NOTIFY outageVOChanged)
public:
    // Service id, request envelope and, in demonstration mode, the packaged answer's name.
    static inline const QString GET_SYSTEM_STATUS = QStringLiteral("getSystemStatus");
    static inline const QString GET_SYSTEM_STATUS_RESP = QStringLiteral("getSystemStatusResp");
    // The call's current action.
    static inline const QString CHECK_SYSTEM_STATUS = QStringLiteral("check_system_status");
    static inline const QString APP_ID = QStringLiteral("1");
    static inline const QString OUTAGE_MSG = QStringLiteral("outageMsg");
    static inline const QString OUTAGE_TITLE = QStringLiteral("outageTitle");
    static inline const QString PARTIAL = QStringLiteral("partial");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // One check. A given model is remembered until a check finds no outage (one given before
    // stays remembered when none is given). A non-empty message {outageMsg, outageTitle} makes
    // this an in-box message check; without one the message is forgotten.
    Q_INVOKABLE void getSystemOutage(BaseService* model = nullptr,
                                     const QVariantMap& message = {}) override;
    // True when no outage was found in force, or statusChkFrequency minutes have passed
    // since the last one was.
    Q_INVOKABLE bool isAPICallRequired() const;
    // Stores the notice; a failure is ignored.
    Q_INVOKABLE void saveData();
    // Deletes the notice's stored row.
    Q_INVOKABLE void resetModel();

    const std::optional<OutageVO>& outageVO() const override { return m_outageVO; }
    void setOutageVO(const OutageVO& notice);
    // A new notice holding the fields given, for notices made outside a check.
    Q_INVOKABLE void replaceOutageVO(const QVariantMap& fields) override;
    QVariant outageVOValue() const;

    // When the last answer found an outage in force; invalid otherwise.
    QDateTime lastUpdatedDate() const { return m_lastUpdatedDate; }
    BaseService* waitingModel() const { return m_waitingModel.data(); }
    bool isInboxMessageCheck() const { return m_isInboxCheck; }
    // Whether a check waits for its answer.
    bool isChecking() const { return m_checksOut > 0; }

Q_SIGNALS:
    void outageVOChanged();
    // A check found no outage and no in-box message to show: a waiting model goes on, or
    // OUTAGE_FAIL follows.
    void outageOver();

protected:
    void onText(const GatewayCall& call, const ServiceResult& result) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    QVariantMap requestFields() const;
    OutageVO noticeOf(const QJsonObject& answer) const;
    bool isInForce(const OutageVO& notice) const;
    void noOutage();
    void bringInboxMessage();
    QString text(const QString& key) const;

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    LocalDataModel* m_localModel = nullptr;

    std::optional<OutageVO> m_outageVO;
    QDateTime m_lastUpdatedDate;
    QPointer<BaseService> m_waitingModel;
    QString m_inboxMessage;
    QString m_inboxTitle;
    bool m_isInboxCheck = false;
    int m_checksOut = 0;
};
