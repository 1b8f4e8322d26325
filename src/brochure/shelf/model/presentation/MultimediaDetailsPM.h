#pragma once

#include "brochure/shelf/utils/MultimediaRules.h"
#include "core/context/PresentationModel.h"
#include "core/time/Scheduler.h"

#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class AppConfigModel;
class Event;
class IImageDownloadManager;
class IMyFavoritesModel;
class IPageLoadTracker;
class IViewedBrochure;
class LanguageModel;
class PhotoLibrary;
struct EventKey;

// The model of the multimedia detail pop-over: one item (the opener's shared record), its
// header icons, the video's place and embed page, the long press that opens the option sheet,
// and the four actions (social share, mail, favourite, save to the photo library). A mail or a
// save that waits for the item's picture acts only on the download result of this very item;
// results of other downloads leave it alone. A picture that cannot be read or added hides the
// busy loader and goes to the debug log.
class MultimediaDetailsPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* eventSource MEMBER m_source)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(int supportBrochureShare MEMBER m_supportShare NOTIFY dataChanged)
    Q_PROPERTY(int hideEmailShare MEMBER m_hideMail NOTIFY dataChanged)
    Q_PROPERTY(bool showFavorites READ showFavorites CONSTANT)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY favoriteChanged)
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY dataChanged)
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY imageChanged)
    Q_PROPERTY(QString shareIconStyle READ shareIconStyle CONSTANT)
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY sheetChanged)
    Q_PROPERTY(bool saveWaiting READ saveWaiting NOTIFY waitingChanged)
    Q_PROPERTY(bool mailWaiting READ mailWaiting NOTIFY waitingChanged)
public:
    static constexpr int LONG_PRESS_MS = 600;
    static constexpr double HEADER_HEIGHT = 48;
    static constexpr double IOS7_OFFSET = 40;
    static constexpr double FIRST_SLOT = 15;
    static constexpr double SLOT_SPACING = 42;
    static inline const QString NOT_SUPPORTED =
        QStringLiteral("This feature is not supported on your device");
    static inline const QString PAGE_NAME = QStringLiteral("Brochure:MultimediaDetailsView");

    explicit MultimediaDetailsPM(QObject* parent = nullptr);
    ~MultimediaDetailsPM() override;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    QVariant data() const;
    void setData(const QVariant& data);
    MultimediaRules::Media media() const { return m_media; }
    bool showFavorites() const;
    bool isFavorite() const { return m_favorite; }
    bool isVideo() const;
    QUrl imageSource() const;
    QString shareIconStyle() const;
    bool sheetOpen() const { return m_sheetOpen; }
    bool saveWaiting() const { return m_saveWaiting; }
    bool mailWaiting() const { return m_mailWaiting; }

    // The header slot of an icon ("favorite", "mail", "share") from the trailing edge, -1 when
    // it is missing or hidden: a missing icon gives its slot to the next.
    Q_INVOKABLE int iconSlot(const QString& icon) const;
    // The icon's distance from the trailing edge for a slot.
    Q_INVOKABLE static double slotOffset(int slot, double scale);
    // Where the video's web view goes on a stage of that size: under the header (40 pixels
    // lower on iOS 7 or later), full width, 16:9 in portrait, to the bottom in landscape.
    Q_INVOKABLE QRectF videoRect(double stageWidth, double stageHeight, double scale) const;
    // The image box: as wide as the stage is high and appHeight high in portrait, a square
    // of the stage width in landscape.
    Q_INVOKABLE static QSizeF imageBox(double stageWidth, double stageHeight, double appHeight);
    // The embed page of the video, "" when there is none to load.
    Q_INVOKABLE QString embedAddress() const;
    // The video page's analytics record.
    Q_INVOKABLE void trackVideoView();

    // The option sheet's texts, the favourite one by the item's state now.
    Q_INVOKABLE QStringList optionTexts() const;
    // A press on the image arms the sheet; held LONG_PRESS_MS it opens (sheetOpened).
    Q_INVOKABLE void pressImage();
    // A release before the sheet is open disarms it.
    Q_INVOKABLE void releaseImage();
    // The sheet was closed (a pick or the dark layer).
    Q_INVOKABLE void closeModal();
    // The sheet's pick: "0" share, "1" mail, "2" favourite, "3" save.
    Q_INVOKABLE void shareMultimedia(const QString& option);

    Q_INVOKABLE void shareMedia();
    Q_INVOKABLE void sendMessage();
    Q_INVOKABLE void makeFavorite();
    Q_INVOKABLE void downloadMediaImage();
    // The header's cancel or save: CHECK_FAVORITE on the pop-over, then closeRequested.
    Q_INVOKABLE void closeFromHeader();
    Q_INVOKABLE QString text(const QString& key) const;

Q_SIGNALS:
    void dataChanged();
    void favoriteChanged();
    void imageChanged();
    void sheetChanged();
    void sheetOpened();
    void waitingChanged();
    // The pop-over closes: its web view goes first.
    void closeRequested();

protected:
    void tearDown() override;

private:
    bool isOwnResult(const Event& event) const;
    void onDownloadComplete(const Event& event);
    void onDownloadFail(const Event& event);
    void startDownload();
    void raiseMail();
    void addToLibrary(const QString& imageLocalPath);
    void listenToLibrary(bool on);
    void libraryCompleted();
    void libraryFailed(const QString& message);
    void setWaiting(bool save, bool mail);
    void raise(const Event& event);
    void track(const QString& view, const QString& action, const QVariantMap& data);
    QVariantMap clickRecord(const QString& link, const QString& eventType) const;
    QVariantMap trackingFields() const;

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    IViewedBrochure* m_brochures = nullptr;
    IMyFavoritesModel* m_favorites = nullptr;
    IImageDownloadManager* m_files = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    QPointer<QObject> m_source;
    MultimediaRules::Media m_media;
    int m_supportShare = 0;
    int m_hideMail = 0;
    bool m_favorite = false;
    bool m_sheetOpen = false;
    bool m_saveWaiting = false;
    bool m_mailWaiting = false;
    bool m_downloading = false;
    QPointer<PhotoLibrary> m_library;
    Scheduler::Handle m_pressTimer = 0;
};
