#pragma once

#include "core/context/PresentationModel.h"
#include "core/time/Scheduler.h"
#include "forms/model/PhotoCaptureFlowRule.h"
#include "profile/utils/SocialProfileDisplayRules.h"

#include <QImage>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantMap>

class AppConfigModel;
class Event;
class ICameraManager;
class IPageLoadTracker;
class ISyncState;
class LanguageModel;
class NetworkManager;

class SocialProfileRepModel;
class VanityNameModel;

// The public profile screen's model, one per screen: the profile's loading, what the screen
// shows of it (SocialProfileDisplayRules), the buttons the market allows, the photo's
// replacement through the shared photo flow and its upload, and the screen's analytics.
//
// It answers the model's SocialProfileModelEvent with a SocialProfileEvent carrying the record,
// which it then shows; the two classes share type strings and are kept apart by class.
class SocialProfileRepPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap display READ display NOTIFY displayChanged)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY photoChanged)
    Q_PROPERTY(bool contactBarShown READ contactBarShown NOTIFY settingsChanged)
    Q_PROPERTY(bool cameraShown READ cameraShown NOTIFY settingsChanged)
    Q_PROPERTY(bool editShown READ editShown NOTIFY settingsChanged)
    Q_PROPERTY(bool editEnabled READ editEnabled NOTIFY editEnabledChanged)
    Q_PROPERTY(bool menuButtonShown READ menuButtonShown NOTIFY settingsChanged)
    Q_PROPERTY(QString viewPageName READ viewPageName NOTIFY settingsChanged)
    Q_PROPERTY(QString viewSection READ viewSection NOTIFY settingsChanged)
    Q_PROPERTY(PhotoCaptureFlowRule* photoFlow READ photoFlow CONSTANT)
public:
    static inline const QString VIEW = QStringLiteral("SocialProfileRepView");
    static inline const QString CAPTURE_VIEW = QStringLiteral("RepresentativeSocialProfile");
    static inline const QString EDITOR = QStringLiteral("SocialProfileRepEdit");
    static inline const QString MENU_PAGE = QStringLiteral("RepSocialProfile:PublicView");
    static inline const QString MENU_SECTION = QStringLiteral("RepSocialProfile");
    static inline const QString SETTINGS_PAGE = QStringLiteral("Settings:RepView");
    static inline const QString SETTINGS_SECTION = QStringLiteral("Settings");
    static inline const QString NO_CONTACT_BAR_MARKET = QStringLiteral("US");
    static constexpr int UPLOAD_DELAY_MS = 2;
    static constexpr int PHOTO_SIDE = 500;

    explicit SocialProfileRepPM(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Each time the screen becomes active: page names, settings, then loadProfileService(true).
    Q_INVOKABLE void activate();
    Q_INVOKABLE void loadProfileService(bool load = false, bool force = false);
    Q_INVOKABLE void loadFieldAppConfigModel();
    Q_INVOKABLE void uploadRepPhoto(const QImage& bitmap);
    // The crop pop-over closed; bitmapData is its crop or nothing.
    Q_INVOKABLE void cropClosed(const QVariant& bitmapData);

    Q_INVOKABLE void cameraTapped();
    Q_INVOKABLE void editTapped();
    Q_INVOKABLE void backTapped();
    // Where the profile editor is made from: its screen, or the placeholder until it exists.
    Q_INVOKABLE QUrl editorUrl() const;
    static bool editorBuilt();

    QVariantMap display() const { return m_display; }
    QString photoUrl() const { return m_photoUrl; }
    bool contactBarShown() const;
    bool cameraShown() const;
    bool editShown() const;
    bool editEnabled() const { return m_editEnabled; }
    bool menuButtonShown() const;
    QString viewPageName() const;
    QString viewSection() const;
    PhotoCaptureFlowRule* photoFlow() const { return m_flow; }
    QImage selectedBitmap() const { return m_selectedBitmap; }
    const SocialProfileDisplayRules& rules() const { return m_rules; }

Q_SIGNALS:
    void displayChanged();
    void photoChanged();
    void settingsChanged();
    void editEnabledChanged();
    // The screen drops any editor and opens a new one from editorUrl().
    void editorRequested();

protected:
    void tearDown() override;

private:
    QString text(const QString& key) const;
    bool fromMenu() const;
    void announceRecord();
    void onModelLoaded();
    void onSocialProfileRepLoaded(const Event& event);
    void onPhotoUploaded();
    void onPhotoUploadedFailed(const Event& event);
    void onImageUploaded();
    void onCaptureStarted(bool camera);
    void sendPhoto();
    void setEditEnabled(bool enabled);
    void track(const QString& view, const QString& linkName);

    QPointer<AppConfigModel> m_config;
    QPointer<SocialProfileRepModel> m_model;
    QPointer<LanguageModel> m_language;
    QPointer<VanityNameModel> m_vanity;
    QPointer<NetworkManager> m_network;
    IPageLoadTracker* m_tracker = nullptr;
    ISyncState* m_sync = nullptr;
    ICameraManager* m_camera = nullptr;
    PhotoCaptureFlowRule* m_flow = nullptr;
    SocialProfileDisplayRules m_rules;
    QVariantMap m_display;
    QString m_photoUrl;
    bool m_editEnabled = true;
    QImage m_selectedBitmap;
    QImage m_heldBitmap;
    Scheduler::Handle m_uploadTimer = 0;
};
