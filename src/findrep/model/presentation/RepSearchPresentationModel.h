#pragma once

#include "core/context/PresentationModel.h"
#include "core/events/EventKey.h"
#include "findrep/model/FindRepModel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class GlobalViewManager;
class ISyncState;
class LanguageModel;
class NetworkManager;

// What the screens that run one representative search share: the search model's rows and
// search text, and the outcome of the search turned into the screen's next view event (not
// while a sync runs, which shares the search), with the busy overlay hidden.
class RepSearchPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList repProfileList READ repProfileList NOTIFY searchChanged)
    Q_PROPERTY(QString searchAddress READ searchAddress WRITE setSearchAddress NOTIFY searchChanged)
    Q_PROPERTY(bool isFindARepResult READ isFindARepResult NOTIFY isFindARepResultChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    Q_INVOKABLE void back();

    QVariantList repProfileList() const;
    QString searchAddress() const;
    void setSearchAddress(const QString& address);
    bool isFindARepResult() const { return m_isFindARepResult; }

Q_SIGNALS:
    void searchChanged();
    void isFindARepResultChanged();

protected:
    // The view events raised on results and on none.
    virtual EventKey foundEvent() const = 0;
    virtual EventKey notFoundEvent() const = 0;
    // Before the event is raised.
    virtual void onOutcome(bool found) { Q_UNUSED(found) }

    QString text(const QString& key) const;
    bool isOnline() const;
    // Without network: the alert, and false.
    bool checkOnline();
    void push(const QString& viewClass, const QVariantMap& data = {});
    FindRepModel* model() const { return m_model; }

private:
    void onSearchOutcome(bool found);

    QPointer<FindRepModel> m_model;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    ISyncState* m_sync = nullptr;
    GlobalViewManager* m_views = nullptr;
    bool m_isFindARepResult = false;
};
