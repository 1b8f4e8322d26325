#pragma once

#include "PresentationModel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class FindRepModel;
class GlobalViewManager;
class ISyncState;
class LanguageModel;
class NetworkManager;

// The search by the customer's own e-mail after a find-my-representative search found nobody:
// the representative's details of that search, as entered there, go with the address.
class FindMyRepByCustEmailPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList repProfileList READ repProfileList NOTIFY searchChanged)
    Q_PROPERTY(QString searchAddress READ searchAddress WRITE setSearchAddress NOTIFY searchChanged)
    Q_PROPERTY(bool isFindARepResult READ isFindARepResult NOTIFY screenChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY screenChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    // The request's search fields: the known keys the record holds, and the address.
    static QVariantMap searchFieldsOf(const QVariantMap& record, const QString& customerEmail);

    Q_INVOKABLE void findARep(const QString& email, const QVariantMap& record);
    Q_INVOKABLE void continueTapped(const QString& email, const QVariantMap& record);
    Q_INVOKABLE void showResults();
    Q_INVOKABLE void showNoResult();
    Q_INVOKABLE void showFieldError();
    Q_INVOKABLE void back();

    QVariantList repProfileList() const;
    QString searchAddress() const;
    void setSearchAddress(const QString& address);
    bool isFindARepResult() const { return m_isFindARepResult; }
    QString errorText() const { return m_errorText; }

Q_SIGNALS:
    void searchChanged();
    void screenChanged();

private:
    QString text(const QString& key) const;
    void push(const QString& viewClass, const QVariantMap& data = {});
    void onSearchOutcome(bool found);

    QPointer<FindRepModel> m_model;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    ISyncState* m_sync = nullptr;
    GlobalViewManager* m_views = nullptr;

    bool m_isFindARepResult = false;
    QString m_errorText;
};
