#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

class AppConfigModel;
class GlobalViewManager;
class IPageLoadTracker;
class IRepProfileModel;
class LanguageModel;
class NetworkManager;

// The help and privacy screen's link to the app: which group of texts it shows, its page name,
// its navigation in web ordering mode, and what its four controls do.
class HelpAndPrivacyPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRep READ isRep CONSTANT)
    Q_PROPERTY(QString pageName READ pageName CONSTANT)
    Q_PROPERTY(bool webOrderingMode READ webOrderingMode CONSTANT)
public:
    using PresentationModel::PresentationModel;

    static inline const QString SECTION = QStringLiteral("Help");
    static inline const QString CLICK_VIEW = QStringLiteral("AboutBexaLanding");

    void wire(Context& context) override;

    bool isRep() const;
    QString pageName() const;
    bool webOrderingMode() const;

    // Each control's tap; the first three answer the click record they made, which the screen
    // keeps as its analytics data.
    Q_INVOKABLE QVariantMap privacy();
    Q_INVOKABLE QVariantMap terms();
    Q_INVOKABLE QVariantMap email();
    Q_INVOKABLE void link();
    // The back button of web ordering mode: the screen goes.
    Q_INVOKABLE void back();

    Q_INVOKABLE QString text(const QString& key) const;

private:
    QVariantMap trackClick(const QString& linkType, const QString& suffix) const;

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    IRepProfileModel* m_profile = nullptr;
    GlobalViewManager* m_views = nullptr;
};
