#pragma once

#include "brochure/shelf/utils/MultimediaRules.h"
#include "core/context/PresentationModel.h"
#include "core/model/RecordListModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class Event;
class IImageDownloadManager;
class IMyFavoritesModel;
class IPageLoadTracker;
class IViewedBrochure;
class LanguageModel;

// The model of the favourites screen: the favourites model's list (the records themselves)
// through the screen's own type filter, the favourites check that shows the filter, the list or
// the empty text, the rows' favourite and mail, and the mail that waits for an image's
// download. When the check hides the filter the pick returns to "All", so the remaining
// favourites stay listed.
class MyFavoritesPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* eventSource MEMBER m_source)
    Q_PROPERTY(RecordListModel* items READ items CONSTANT)
    Q_PROPERTY(QVariantList filterEntries READ filterEntries NOTIFY opened)
    Q_PROPERTY(int filterIndex READ filterIndex NOTIFY checked)
    Q_PROPERTY(bool filterShown READ filterShown NOTIFY checked)
    Q_PROPERTY(bool listShown READ listShown NOTIFY checked)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY checked)
    Q_PROPERTY(QVariantMap rowPresets READ rowPresets NOTIFY opened)
    Q_PROPERTY(QString pageName READ pageName NOTIFY opened)
    Q_PROPERTY(int supportBrochureShare READ supportBrochureShare NOTIFY opened)
    Q_PROPERTY(int hideEmailShare READ hideEmailShare NOTIFY opened)
    Q_PROPERTY(bool mailPending READ mailPending NOTIFY checked)
public:
    static inline const QString VIEW = QStringLiteral("MyFavorites");

    explicit MyFavoritesPM(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    AppConfigModel* appConfigModel() const { return m_config; }
    LanguageModel* languageModel() const { return m_language; }
    IMyFavoritesModel* myFavoritesModel() const { return m_favorites; }

    RecordListModel* items() const { return m_shown; }
    QVariantList filterEntries() const { return m_entries; }
    int filterIndex() const { return m_filterIndex; }
    bool filterShown() const { return m_filterShown; }
    bool listShown() const { return m_listShown; }
    bool emptyShown() const { return m_opened && !m_listShown; }
    QVariantMap rowPresets() const;
    QString pageName() const;
    int supportBrochureShare() const;
    int hideEmailShare() const;
    bool mailPending() const { return m_mailPending; }

    // The screen's activation: the filter on "All", the list, the check, the page load.
    Q_INVOKABLE void activate();
    Q_INVOKABLE void selectFilter(int index);
    // The favourites check: the filter when more than one type is among the favourites, the
    // list while there is one, else the empty text.
    Q_INVOKABLE void checkFavorites();
    // The pop-over closed from its header: the filter back on "All", then the check.
    Q_INVOKABLE void onCheckFavorite();
    // The rows' events.
    Q_INVOKABLE void setFavorite(const QVariant& item, bool selected);
    Q_INVOKABLE void sendMessage(const QVariant& item);
    // A row's item tapped: its click record (the screen then opens the pop-over).
    Q_INVOKABLE void itemSelected(const QVariant& item);
    Q_INVOKABLE QString text(const QString& key) const;

Q_SIGNALS:
    void opened();
    void checked();

protected:
    void tearDown() override;

private:
    QList<MultimediaRules::Media> favorites() const;
    void refilter();
    void startDownload(const MultimediaRules::Media& item);
    void raiseMail(const MediaVO& item);
    void onDownloadComplete(const Event& event);
    void onDownloadFail(const Event& event);

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    IMyFavoritesModel* m_favorites = nullptr;
    IViewedBrochure* m_brochures = nullptr;
    IImageDownloadManager* m_files = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    QPointer<QObject> m_source;
    RecordListModel* m_shown = nullptr;
    QVariantList m_entries;
    MultimediaRules::Media m_item;
    int m_filterIndex = 0;
    bool m_opened = false;
    bool m_filterShown = false;
    bool m_listShown = false;
    bool m_mailPending = false;
};
