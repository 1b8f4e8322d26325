#pragma once

#include "account/utils/SettingsRules.h"
#include "core/context/PresentationModel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

class AppConfigModel;
class GlobalViewManager;
class IPageLoadTracker;
class IPushServiceModel;
class IRepProfileModel;
class ISyncManager;
class ISyncModel;
class LanguageModel;
class NetworkManager;
struct AppConfigVO;
struct FullRepOrderingVO;

// What the representative's and the customer's settings screens share: the navigation of web
// ordering, the push switches and their refresh, the reset with its confirmation and delay,
// the version bar and the developer controls behind ten taps. Each screen's model names its
// own page and reset alert.
class SettingsPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool webOrdering READ webOrdering NOTIFY built)
    Q_PROPERTY(QString versionText READ versionText NOTIFY built)
    Q_PROPERTY(bool offersOn READ offersOn NOTIFY pushRefreshed)
    Q_PROPERTY(bool ordersOn READ ordersOn NOTIFY pushRefreshed)
    Q_PROPERTY(bool genericOn READ genericOn NOTIFY pushRefreshed)
    Q_PROPERTY(bool sendReportShown READ sendReportShown NOTIFY controlsChanged)
    Q_PROPERTY(bool forceSyncShown READ forceSyncShown NOTIFY controlsChanged)
    Q_PROPERTY(bool copyDbShown READ copyDbShown NOTIFY controlsChanged)
    Q_PROPERTY(bool workOfflineShown READ workOfflineShown NOTIFY controlsChanged)
    Q_PROPERTY(bool workOffline READ workOffline NOTIFY controlsChanged)
public:
    static inline const QString SECTION = QStringLiteral("Settings");
    static constexpr int RESET_DELAY_MS = 500;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    bool webOrdering() const { return m_webOrdering; }
    QString versionText() const;
    bool offersOn() const { return m_offersOn; }
    bool ordersOn() const { return m_ordersOn; }
    bool genericOn() const { return m_genericOn; }
    bool sendReportShown() const { return m_sendReportShown; }
    bool forceSyncShown() const { return m_forceSyncShown; }
    bool copyDbShown() const { return m_copyDbShown; }
    // Demonstration mode reads online throughout; the developer may switch it offline.
    bool workOfflineShown() const;
    bool workOffline() const;
    bool online() const;

    Q_INVOKABLE QString text(const QString& key) const;

    // Developer taps: the version bar (force sync), the screen title (copy of the databases)
    // and the label the log settings name (send report, counted only when they ask for it).
    Q_INVOKABLE void tapVersion();
    Q_INVOKABLE void tapTitle();
    Q_INVOKABLE void tapReportLabel();
    Q_INVOKABLE void forceSync();
    Q_INVOKABLE void copyDatabases();
    Q_INVOKABLE void sendReport();
    Q_INVOKABLE void switchWorkOffline();

    // The switches from the stored preferences; closes the busy overlay.
    Q_INVOKABLE void refreshPush();
    // The back button of web ordering: the screen goes.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void built();
    void pushRefreshed();
    void controlsChanged();

protected:
    // The names of one screen's reset alert and its records.
    struct ResetAlert {
        QString titleKey;
        QString view;
        QString cancelLink;
        QString okLink;
    };

    virtual QString viewName() const = 0;
    virtual QString pageName() const = 0;
    virtual SettingsRules::ReportButton reportButton(const AppConfigVO& settings) const = 0;

    // Offline: the offline alert only; online: the confirmation, whose main button shows the
    // busy overlay and raises the reset 500 ms later.
    void confirmReset(const ResetAlert& alert);
    void showOfflineAlert() const;
    void trackClick(const QString& linkName) const;
    void track(const QString& view, const QString& action, const QVariantMap& data) const;
    void pushScreen(const QString& viewClass, const QVariant& data = {}) const;
    // The switches from the stored preferences, all off without any.
    void readSwitches();
    const AppConfigVO* settings() const;
    // The market's full ordering block, which holds its push settings; nullptr without one.
    const FullRepOrderingVO* ordering() const;

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    IPushServiceModel* m_push = nullptr;
    IRepProfileModel* m_repProfile = nullptr;
    ISyncModel* m_syncModel = nullptr;
    ISyncManager* m_syncManager = nullptr;
    QPointer<GlobalViewManager> m_views;

private:
    void raiseReset();

    bool m_webOrdering = false;
    bool m_offersOn = false;
    bool m_ordersOn = false;
    bool m_genericOn = false;
    bool m_reportCounting = false;
    bool m_sendReportShown = false;
    bool m_forceSyncShown = false;
    bool m_copyDbShown = false;
    TenTapCounter m_versionTaps;
    TenTapCounter m_titleTaps;
    TenTapCounter m_reportTaps;
};
