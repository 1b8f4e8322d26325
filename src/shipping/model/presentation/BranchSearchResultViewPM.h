#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantMap>

class AppConfigModel;
class GlobalViewManager;
class LanguageModel;
class NetworkManager;

// The links and moves of the branch result and no-result screens: the branch map page and the
// two privacy pages in the in-app browser, the maker's phone and web site outside the app, a
// row's detail, and back.
class BranchSearchResultViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY resultsChanged)
    Q_PROPERTY(QString searchAddress READ searchAddress NOTIFY resultsChanged)
    Q_PROPERTY(int radius READ radius NOTIFY resultsChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void setUp() override { Q_EMIT resultsChanged(); }

    // The last search's count and address, and the search radius.
    int count() const;
    QString searchAddress() const;
    int radius() const;

    Q_INVOKABLE static QString title(const QString& header, int count);
    Q_INVOKABLE static QString listHeader(int radius, const QString& unit, int count);
    Q_INVOKABLE static QString distanceLine(double distance, const QString& unitAndWord);
    Q_INVOKABLE static QString cityLine(const QString& city, const QString& province);

    // The branch map page in the in-app browser, titled title; nothing without positions.
    Q_INVOKABLE void openMap(const QString& title);
    Q_INVOKABLE void openPrivacyStatement();
    Q_INVOKABLE void openGooglePrivacyStatement();
    Q_INVOKABLE bool callPhone(const QString& number) const;
    Q_INVOKABLE bool openWebSite() const;
    Q_INVOKABLE void showDetail(const QVariantMap& branch);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void resultsChanged();

private:
    QString text(const QString& key) const;

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    GlobalViewManager* m_views = nullptr;
    class BranchLocatorModel* m_model = nullptr;
};
