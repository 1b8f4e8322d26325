#pragma once

#include "content/model/vo/MyMessageVO.h"
#include "core/service/GatewayModel.h"
#include "IMyMessagesModel.h"
#include "launch/model/ISyncStepProvider.h"

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QVariantList>

#include <memory>
#include <optional>

class AppConfigModel;
class CounterModel;
class ISyncState;

using MyMessagePtr = std::shared_ptr<MyMessageVO>;

// The message in-box: loads it ("getMsgList"), reports read and deleted messages ("updateMsg"),
// holds the list newest first and keeps it whole under "messageCollection". The held records
// are shared: the in-box screen shows these very records, so the marks it sets are the held
// ones. Each answer is read under the call it was sent for, so a sync's load overlapping a
// delete on the screen reads both answers right.
class MyMessagesModel : public GatewayModel, public ISyncStepProvider, public IMyMessagesModel {
    Q_OBJECT
public:
    static inline const QString STORAGE_KEY = QStringLiteral("messageCollection");
    static inline const QString MODE_UPDATE = QStringLiteral("update");
    static inline const QString MODE_DELETE = QStringLiteral("delete");
    static inline const QString LIST_CALL = QStringLiteral("getMessageList");
    static inline const QString READ_CALL = QStringLiteral("updateMessageStatus:update");
    static inline const QString DELETE_CALL = QStringLiteral("updateMessageStatus:delete");
    // The list answer's code that may mean an outage, and its entry in the market's list.
    static inline const QString LIST_OUTAGE_CODE = QStringLiteral("10102");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void getMessageList() override;
    // entries: {msgId, msgVwdInd "Y"[, actvInd "N"]} each; mode MODE_UPDATE or MODE_DELETE.
    void updateMessageStatus(const QVariantList& entries, const QString& mode);
    // The message counter becomes the number of held messages not viewed; 0 with none held.
    Q_INVOKABLE void updateUnreadMessages() override;
    int unreadCount() const;
    // Reads "messageCollection"; a stored list with messages becomes the held list.
    Q_INVOKABLE void getData() override;
    void saveData();
    Q_INVOKABLE void resetModel() override;
    // The outage check found no outage: after a held-back list refusal, it is refused now.
    void checkOutage() override;
    void clearLastUpdated() override { m_lastUpdated = {}; }

    bool hasMessageCollection() const { return m_messages.has_value(); }
    QList<MyMessagePtr> messageCollection() const
    {
        return m_messages.value_or(QList<MyMessagePtr>());
    }
    QList<MyMessagePtr> updatedMsgCollection() const { return m_updated; }
    QDateTime lastUpdated() const { return m_lastUpdated; }
    void setLastUpdated(const QDateTime& time) { m_lastUpdated = time; }

    QList<SyncStep> syncSteps() override;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    QVariantMap userFields() const;
    void readList(const GatewayAnswer& answer);
    void readUpdate(const GatewayAnswer& answer);
    void refuseList(const GatewayAnswer& answer);
    void refuseUpdate(const GatewayAnswer& answer);
    template <class List>
    void readEntries(const List& entries);
    QList<MyMessagePtr> updatesFrom(const QJsonArray& entries, bool deleting) const;
    void applyUpdates(bool deleting);
    bool marketCountsAsOutage(const GatewayAnswer& answer, const QString& code) const;
    void keepToken(const GatewayAnswer& answer);
    void emptyHeldList();

    AppConfigModel* m_appConfig = nullptr;
    CounterModel* m_counter = nullptr;
    ISyncState* m_syncState = nullptr;
    std::optional<QList<MyMessagePtr>> m_messages;
    QList<MyMessagePtr> m_updated;
    QDateTime m_lastUpdated;
    // A list refusal waits for the outage check's verdict.
    bool m_listAwaitsOutage = false;
};
