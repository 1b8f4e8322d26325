#pragma once

#include "brochure/catalogue/model/vo/MediaVO.h"
#include "brochure/catalogue/model/vo/ProductVO.h"
#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "brochure/viewer/ui/comp/brochure/SpreadProductListSettings.h"
#include "core/context/PresentationModel.h"
#include "core/model/RecordListModel.h"
#include "MediaShare.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

#include <memory>

class AppConfigModel;
class Event;
class IBrochureProfile;
class IImageDownloadManager;
class IMyFavoritesModel;
class IPendingOrderTypes;
class IViewedBrochure;
class LanguageModel;
struct EventKey;

// The model of the products panel that slides up over a tapped page: the page filter, the
// header, the product and media lists (fresh deep copies of the tapped spread's records, held
// shared so that the rows show every change), the tabs, the footer, the order types offered to
// representative rows and the order-type question, the picked customer, and the media rows'
// favourite, mail and download. The catalogue's own records change only through its
// favourite flag. Events go out through the panel item (eventSource), so that they bubble to
// the viewer and on to the bus.
class SpreadProductsPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* eventSource MEMBER m_source)
    Q_PROPERTY(QVariantMap productsData MEMBER productsData NOTIFY filled)
    Q_PROPERTY(QString user MEMBER user NOTIFY filled)
    Q_PROPERTY(bool isDemoBrochure READ isDemoBrochure WRITE setIsDemoBrochure NOTIFY filled)
    Q_PROPERTY(bool isMediaSelected MEMBER IsMediaSelected NOTIFY filled)
    Q_PROPERTY(QString headerText READ headerText NOTIFY filled)
    Q_PROPERTY(QString pageName MEMBER pageName NOTIFY pageNameChanged)
    Q_PROPERTY(RecordListModel* products READ products CONSTANT)
    Q_PROPERTY(RecordListModel* multimedia READ multimedia CONSTANT)
    Q_PROPERTY(SpreadProductListSettings* listSettings READ listSettings CONSTANT)
    Q_PROPERTY(int hotSpotIndex MEMBER hotSpotIndex NOTIFY filled)
    Q_PROPERTY(bool showCustomerList MEMBER showCustomerList NOTIFY filled)
    Q_PROPERTY(QStringList tabLabels MEMBER tabLabels NOTIFY filled)
    Q_PROPERTY(int selectedTab MEMBER selectedTab NOTIFY tabChanged)
    Q_PROPERTY(bool showExtrasButton READ showExtrasButton NOTIFY filled)
    Q_PROPERTY(QString noProductsText READ noProductsText NOTIFY filled)
    Q_PROPERTY(QString pricingNote READ pricingNote NOTIFY filled)
    Q_PROPERTY(bool showFindRep READ showFindRep NOTIFY filled)
    Q_PROPERTY(QVariantMap rowPresets READ rowPresets NOTIFY filled)
    Q_PROPERTY(QVariantMap mediaPresets READ mediaPresets NOTIFY filled)
public:
    static inline const QString PORTRAIT_LEFT = QStringLiteral("portraitLeft");
    static inline const QString PORTRAIT_RIGHT = QStringLiteral("portraitRight");
    static inline const QString REPRESENTATIVE = QStringLiteral("Representative");
    static inline const QString MARKET_ES = QStringLiteral("ES");

    explicit SpreadProductsPM(QObject* parent = nullptr);
    ~SpreadProductsPM() override;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // ---- Rules of the panel, also used by the viewer for its analytics ----------------------
    // The half a spread's first (odd) page is printed on: its left, or its right in a
    // right-to-left market, whose brochures are printed from the right.
    static QString firstPageSide();
    // The records of the tapped page: none without a pageSide; the odd page numbers on the
    // first page's half and the even ones on the other of a spread that is not a "back"; else
    // all.
    template <class T>
    static QList<T> filterByPage(const QString& pageSide, const QString& spreadType,
                                 const QList<T>& records);
    static QList<ProductVO> filterListData(const QVariantMap& request);
    static QList<MediaVO> filterMediaData(const QVariantMap& request);
    // The spread record of the tap data.
    static SpreadVO spreadOf(const QVariantMap& request);
    // The page number the header shows.
    static int pageNumberOf(const QVariantMap& request);
    // P and E are the texts of the two tab headers.
    static QStringList tabLabelsFor(int products, int media, const QString& p, const QString& e);

    // ---- What the panel calls ----------------------------------------------------------------
    // The panel opened: its closing will be announced.
    Q_INVOKABLE void opened() { m_isOpen = true; }
    // The fill, once per opening.
    Q_INVOKABLE void fill();
    // The tab switch; renamed sets the page name of the tab shown.
    Q_INVOKABLE void selectTab(int index, bool renamed = true);
    // CHECK_ORDER_TYPE from a representative row.
    Q_INVOKABLE void onCheckOrderType(const QVariantMap& question);
    // A customer picked for the list; every product of the list takes it.
    Q_INVOKABLE void updateCustomer(const QVariant& customer);
    // The user's first change of the selected row: the record at that index loses its mark.
    Q_INVOKABLE void clearHighlight(int index);
    Q_INVOKABLE void onSetFavorite(int index, bool selected);
    Q_INVOKABLE void onSendMessage(int index);
    // Releases the lists; raises PRODUCT_LIST_CLOSED once per opening.
    Q_INVOKABLE void closeLists();
    // The panel's lists: the order-type question of the product rows, and the favourite and
    // mail of the media rows, heard as they bubble through the lists.
    Q_INVOKABLE void listenTo(QObject* productList, QObject* mediaList);
    // Stops the media list listening for taps (its own destroy()).
    Q_INVOKABLE void releaseMediaList(QObject* mediaList);
    Q_INVOKABLE QString text(const QString& key) const;

    RecordListModel* products() const { return m_products; }
    RecordListModel* multimedia() const { return m_multimedia; }
    SpreadProductListSettings* listSettings() const { return m_settings; }
    bool isDemoBrochure() const { return m_isDemoBrochure; }
    void setIsDemoBrochure(bool demo);
    QString headerText() const;
    bool showExtrasButton() const;
    QString noProductsText() const;
    QString pricingNote() const;
    bool showFindRep() const;
    QVariantMap rowPresets() const;
    QVariantMap mediaPresets() const;
    // The media record acted on last, and whether a mail waits for a download.
    std::shared_ptr<MediaVO> mediaVO() const { return m_media.media(); }
    bool mailPending() const { return m_media.mailPending(); }

    QVariantMap productsData;
    QString user;
    bool IsMediaSelected = false;
    QString pageName;
    int hotSpotIndex = 0;
    bool showCustomerList = true;
    QStringList tabLabels;
    int selectedTab = 0;

Q_SIGNALS:
    void filled();
    void tabChanged();
    void pageNameChanged();

protected:
    void tearDown() override;

private:
    void fillOrderTypes();
    int storedOrderTypePosition() const;
    void answerOrderType(int index);
    MediaShare::Raise raiser();
    void onDownloadComplete();
    void onDownloadFail();
    void raise(const EventKey& key, const QVariant& data = {});
    bool isRep() const;
    int indexOfMedia(const QVariant& media) const;

    QPointer<QObject> m_source;
    RecordListModel* m_products;
    RecordListModel* m_multimedia;
    SpreadProductListSettings* m_settings;
    bool m_isDemoBrochure = false;
    bool m_isOpen = false;
    int m_productCount = 0;
    int m_mediaCount = 0;
    int m_pickedIndex = 0;
    int m_previousIndex = 0;
    MediaShare m_media;
    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    IViewedBrochure* m_brochures = nullptr;
    IBrochureProfile* m_profile = nullptr;
    IPendingOrderTypes* m_pendingOrders = nullptr;
};

template <class T>
QList<T> SpreadProductsPM::filterByPage(const QString& pageSide, const QString& spreadType,
                                        const QList<T>& records)
{
    if (pageSide.isEmpty())
        return {};
    const bool halves = spreadType != QLatin1String("back");
    if (!halves || (pageSide != PORTRAIT_LEFT && pageSide != PORTRAIT_RIGHT))
        return records;
    const int parity = pageSide == firstPageSide() ? 1 : 0;
    QList<T> page;
    for (const T& record : records) {
        if (int(record.pageNumber) % 2 == parity)
            page.append(record);
    }
    return page;
}
