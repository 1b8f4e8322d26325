#pragma once

#include "brochure/shelf/utils/BrochureShareRules.h"
#include "core/context/PresentationModel.h"
#include "shell/ui/view/PopOverView.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

#include <optional>

class BexaMobileApp;
class IPageLoadTracker;
class LanguageModel;

// The carousel's own model: its texts, the delete confirmation and the sharing of the selected
// brochure, with their analytics. Declared inside the carousel, so the landing and the demo
// screens share it; the carousel binds its sharing properties to it. Shares are raised on the
// carousel and bubble to the bus, where the share controller carries them out.
class BrochureCarouselPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString urlWebBrochure MEMBER m_urlWebBrochure NOTIFY sharingChanged)
    Q_PROPERTY(QString languageCode MEMBER m_languageCode NOTIFY sharingChanged)
    Q_PROPERTY(QString marketCode MEMBER m_marketCode NOTIFY sharingChanged)
    Q_PROPERTY(QString vanityName MEMBER m_vanityName NOTIFY sharingChanged)
    Q_PROPERTY(bool isRepresentative MEMBER m_isRepresentative NOTIFY sharingChanged)
    Q_PROPERTY(QString eStoreURL MEMBER m_eStoreURL NOTIFY sharingChanged)
public:
    static inline const QString SECTION = QStringLiteral("Brochures");
    static inline const QString VIEW = QStringLiteral("BrochureView");
    static inline const QString PROFILE_EDITOR = QStringLiteral("SocialProfileRepEdit");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // The text of a key, its default until the market's translations have arrived.
    Q_INVOKABLE QString text(const QString& key) const;
    // Asks before a delete and records the page load; the delete button raises
    // DELETE_BROCHURE_IMAGE on carousel and records the click, "[No]" only closes.
    Q_INVOKABLE void confirmDelete(QObject* carousel, const QVariantMap& brochure,
                                   bool isRepresentative);

    // The brochure link by mail, or on the social network; the vanity alert instead when the
    // link needs the representative's missing vanity name.
    Q_INVOKABLE void shareByMail(QObject* carousel, const QVariantMap& brochure);
    Q_INVOKABLE void shareOnSocialNetwork(QObject* carousel, const QVariantMap& brochure);
    // The representative's shop link on the social network, or the vanity alert; no analytics.
    Q_INVOKABLE void shareShop(QObject* carousel);

    // The profile editor the vanity alert opened last.
    PopOverView* profileEditor() const { return m_profileEditor; }

Q_SIGNALS:
    void sharingChanged();

private:
    void onDelete(const QVariantMap& brochure, bool isRepresentative);
    std::optional<QString> brochureLink(const QVariantMap& brochure) const;
    std::optional<QString> trackedLink(const QVariantMap& brochure,
                                       BrochureShareRules::Share share);
    static void raiseShare(QObject* carousel, const QString& url);
    void track(const QVariantMap& data, const QString& action) const;
    void showVanityAlert();
    void openProfileEditor();

    IPageLoadTracker* m_tracker = nullptr;
    LanguageModel* m_language = nullptr;
    BexaMobileApp* m_app = nullptr;
    QPointer<QObject> m_carousel;
    QPointer<PopOverView> m_profileEditor;
    QString m_urlWebBrochure;
    QString m_languageCode;
    QString m_marketCode;
    QString m_vanityName;
    bool m_isRepresentative = false;
    QString m_eStoreURL;
};
