#pragma once

#include "content/model/presentation/MyMessagesListState.h"
#include "content/model/presentation/MyMessagesPresentationModel.h"
#include "content/model/vo/MyMessageVO.h"
#include "core/model/RecordListModel.h"
#include "core/time/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <memory>

using MyMessagePtr = std::shared_ptr<MyMessageVO>;

// The in-box screen's rules: what it shows (title, list or no-messages text, controls, busy
// row, pull indicator) and what taps, deletes, pulls and the model's confirmations do. The
// screen's QML feeds it the list's touches and the bus events it hears; the rule talks to the
// presentation model only. The shown list holds the model's records themselves, so a read
// mark drawn here is the held one.
class MyMessagesViewRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyMessagesPresentationModel* presentationModel READ presentationModel WRITE
                   setPresentationModel NOTIFY changed)
    Q_PROPERTY(MyMessagesListState* listState READ listState CONSTANT)
    Q_PROPERTY(RecordListModel* messages READ messages CONSTANT)
    Q_PROPERTY(QString pageTitle MEMBER m_pageTitle NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY changed)
    Q_PROPERTY(bool noMessagesVisible READ noMessagesVisible NOTIFY changed)
    Q_PROPERTY(bool trashVisible READ trashVisible NOTIFY changed)
    Q_PROPERTY(bool crossVisible READ crossVisible NOTIFY changed)
    Q_PROPERTY(bool actionAreaEnabled READ actionAreaEnabled NOTIFY changed)
    Q_PROPERTY(bool busyRowVisible READ busyRowVisible NOTIFY changed)
    Q_PROPERTY(bool emptyPullEnabled READ emptyPullEnabled NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool pullIndicatorVisible READ pullIndicatorVisible NOTIFY changed)
    Q_PROPERTY(double pullProgress READ pullProgress NOTIFY changed)
public:
    // How far a pull must go past the list's top, or the empty screen's, to reload.
    static constexpr double LIST_PULL = 150;
    static constexpr double EMPTY_PULL = 60;
    static constexpr int PULL_RELOAD_DELAY_MS = 1000;

    explicit MyMessagesViewRule(QObject* parent = nullptr);
    ~MyMessagesViewRule() override;

    MyMessagesPresentationModel* presentationModel() const { return m_pm; }
    void setPresentationModel(MyMessagesPresentationModel* pm);
    MyMessagesListState* listState() const { return m_state; }
    RecordListModel* messages() const { return m_messages; }

    QString title() const;
    int unreadCount() const { return m_unread; }
    bool noMessagesVisible() const { return m_noMessages; }
    bool trashVisible() const { return m_trashVisible && !editMode(); }
    bool crossVisible() const { return editMode(); }
    bool actionAreaEnabled() const { return m_actionEnabled; }
    bool busyRowVisible() const { return m_busyRow; }
    bool emptyPullEnabled() const { return m_emptyPull; }
    int selectedIndex() const { return m_selected; }
    bool pullIndicatorVisible() const { return m_pullShown; }
    double pullProgress() const { return m_pullProgress; }

    // The screen became the active one, with the data it was opened with.
    Q_INVOKABLE void activate(const QVariant& viewData);
    Q_INVOKABLE void showList();
    Q_INVOKABLE void showNoMessages();
    Q_INVOKABLE void readConfirmed();
    Q_INVOKABLE void deleteConfirmed();
    // A transport failure or an unreadable answer: a pull reload under way ends, so the
    // screen can be pulled again.
    Q_INVOKABLE void loadFailed();

    // A tap on the row at index (the row's item click).
    Q_INVOKABLE void rowTapped(int index);
    Q_INVOKABLE void markRow(int index, bool marked);
    Q_INVOKABLE void toggleEditMode();
    Q_INVOKABLE void deleteMarked();
    // The row's delete area was tapped.
    Q_INVOKABLE void deleteRow(int index);

    // The finger went down on the list, moved it distance pixels below its top (negative
    // above), and was lifted.
    Q_INVOKABLE void pullBegan();
    Q_INVOKABLE void pullMoved(double distance);
    Q_INVOKABLE void pullEnded();
    // The empty screen was pulled distance pixels below its top.
    Q_INVOKABLE void emptyPulled(double distance);

    Q_INVOKABLE void release();

Q_SIGNALS:
    void changed();
    // Every row in view but the one at index closes its delete area.
    void closeRowsExcept(int index);

private:
    bool editMode() const;
    void onUpdateRefused();
    void setUnread(int count);
    int countUnread() const;
    void startPullLoad();
    void endLoading();
    void sendDelete(const QVariantList& entries, int unreadAmong);
    void route(MyMessagePtr message);

    QPointer<MyMessagesPresentationModel> m_pm;
    MyMessagesListState* m_state = nullptr;
    RecordListModel* m_messages = nullptr;
    QVariantMap m_viewData;
    QString m_pageTitle = QStringLiteral("[My Messages]");
    bool m_listShownOnce = false;
    int m_unread = 0;
    bool m_noMessages = false;
    bool m_trashVisible = false;
    bool m_actionEnabled = true;
    bool m_busyRow = false;
    bool m_emptyPull = false;
    int m_selected = -1;
    bool m_pullShown = false;
    bool m_armed = false;
    double m_pullProgress = 0;
    MyMessagePtr m_tapped;
    bool m_readPending = false;
    Scheduler::Handle m_pullLoad = 0;
};
