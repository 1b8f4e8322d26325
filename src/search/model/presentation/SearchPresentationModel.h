#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/ProductVO.h"
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/context/PresentationModel.h"
#include "core/model/RecordListModel.h"
#include "offers/model/vo/RepItemVO.h"
#include "search/model/SearchQueries.h"
#include "search/model/vo/SearchedProductVO.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <map>
#include <memory>
#include <optional>

class AppConfigModel;
class BexaMobileApp;
class PopOverView;
class Event;
class IBrochureProfile;
class IBrochureSearch;
class ICustQuickAddModel;
class ICustomerDetailsModel;
class IOffersProfile;
class IPageLoadTracker;
class IPendingOrderTypes;
class IProdTypeLimitModel;
class IQuickAddModel;
class IRepItemRecords;
class ISpreadDownloadManager;
class LanguageModel;
class NativeLocalDataModel;
class SearchProductStore;

// The model of the product search pop-over, one per pop-over: looks a keyword up in the brochure
// products, or under full representative ordering in the representative's item catalogue, of
// the native database; groups the hits by campaign, one page per campaign at a time, with a
// header row per campaign (a representative's search) and a see-next row after a campaign's
// first page when it has more; serves the next pages, a row's customer and quantity, the image
// downloads and the hand-over of a row to the bag.
//
// Rows are shared (SearchedProductVO::Row): resultDataProvider and the pop-over's list, rows(),
// hold the same records, so a change to one row redraws that row only.
class SearchPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListModel* rows READ rows CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndexValue NOTIFY selectionChanged)
    // Read by each row as it is made, so a row made later sees the current user record.
    Q_PROPERTY(bool fullOrderingRep READ fullOrderingRep NOTIFY rowSettingsChanged)
    Q_PROPERTY(int isRepUser READ isRepUser NOTIFY rowSettingsChanged)
    Q_PROPERTY(bool pickerMode READ isPicker NOTIFY rowSettingsChanged)
    Q_PROPERTY(double defaultOrdTypeIndex READ defaultOrdTypeIndex NOTIFY rowSettingsChanged)
    Q_PROPERTY(bool personalUseShown READ personalUseShown NOTIFY rowSettingsChanged)
    Q_PROPERTY(bool priceShown READ priceShown NOTIFY rowSettingsChanged)
public:
    using Row = SearchedProductVO::Row;
    using Brochure = QSharedPointer<BrochureVO>;

    static constexpr int REMOVE_ITEM_DELAY_MS = 100;
    static constexpr int SEARCH_DELAY_MS = 500;
    static constexpr int PICKER_DELAY_MS = 1000;
    static inline const QString CLASS_NAME = QStringLiteral("SearchPresentationModel");
    static inline const QString FOR_SALE_INDICATOR = QStringLiteral("Y");
    static inline const QString IMAGE_SIZE_MEDIUM = QStringLiteral("large");
    static inline const QString IMAGE_SIZE_SMALL = QStringLiteral("small");

    // One found record: a brochure product, which its row shares (a product of a first page is
    // read when first asked for), or a catalogue item.
    struct Found {
        static Found ofProduct(ProductVO&& product);
        static Found ofListed(SearchRowProduct::Key&& key,
                              std::weak_ptr<const SearchRowProduct::Source> source);
        static Found ofItem(double campaign, qsizetype index);
        bool isItem() const { return itemIndex >= 0; }
        double campaign = 0;
        SearchRowProduct product;
        // Where the catalogue item stands in the search's items, kept in the order of the scan;
        // -1 for a brochure product.
        qsizetype itemIndex = -1;
    };
    struct CampaignTotal {
        double campaignNo = 0;
        int campaignTotal = 0;
    };

    explicit SearchPresentationModel(QObject* parent = nullptr);
    ~SearchPresentationModel() override;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // ---- The search ---------------------------------------------------------------------
    // The rows of a new search of the converted keyword (the typed one travels along); an empty
    // list when the page size is 0 or less, nothing matched or a count failed.
    QList<Row> search(const QString& convertedKeyword, const QString& typedKeyword);
    // campaign -1 without a brochure id: every campaign; else that brochure.
    QList<ProductVO> searchProducts(double campaign, const QString& brochureId,
                                    const QString& convertedKeyword, const QString& typedKeyword);
    // campaign -1: every campaign.
    QList<RepItemVO> searchItemProducts(double campaign, const QString& convertedKeyword,
                                        const QString& typedKeyword);
    // The picked customer onto the selected row.
    Q_INVOKABLE void updateCustomerDetails();
    // The quantity of the row being added onto the selected row.
    void updateProductQuantity(const Row& row);
    Q_INVOKABLE void resetSearchFlagsFromMenu();

    // ---- The pop-over's side ------------------------------------------------------------
    RecordListModel* rows() const { return m_rows; }
    // {typed: the trimmed text, converted: without accents}.
    Q_INVOKABLE QVariantMap prepareKeyword(const QString& text) const;
    // The enter step: a keyword left after trimming is searched 500 ms later (searched()), in
    // place of the one scheduled before, under the busy overlay; false for a blank one.
    Q_INVOKABLE bool enterSearch(const QString& boxText, const QString& placeholder,
                                 const QString& downloadBg);
    // The search's page load; returns viewData with the search's values.
    Q_INVOKABLE QVariantMap trackSearch(const QVariantMap& viewData, const QString& boxText,
                                        int count) const;
    // A new customer picker for the search, in place of the one opened before.
    Q_INVOKABLE void openCustomerPicker();
    bool searchPending() const;
    // The search step: the list shows the new rows (with their order types under full ordering);
    // returns their number.
    Q_INVOKABLE int showSearch(const QString& convertedKeyword, const QString& typedKeyword);
    // The rows of the page fetched last, put in at that position ahead of the see-next row.
    Q_INVOKABLE void insertSeeNext(int visibleIndex);
    // Takes the row out of the list while it is there.
    Q_INVOKABLE bool removeListRow(const QVariant& row);
    Q_INVOKABLE QVariant rowAt(int index) const;
    // What a result row shows of its record.
    Q_INVOKABLE QVariantMap rowView(int index) const;
    Q_INVOKABLE QVariantList orderTypesOf(int index) const;
    // The brochure of the search, as the pop-over's page load records it ({} without one).
    Q_INVOKABLE QVariantMap prepareBrochure();
    Q_INVOKABLE void setSearchImages(const QString& placeholder, const QString& downloadBg);
    Q_INVOKABLE void track(const QString& section, const QString& view, const QString& action,
                           const QVariantMap& data) const;

    // ---- What the rows ask ---------------------------------------------------------------
    Q_INVOKABLE void selectRow(int index);
    // Picker mode: the row goes to the asking screen and the pop-over closes.
    Q_INVOKABLE void pickRow(int index);
    Q_INVOKABLE void showNext(int index);
    Q_INVOKABLE void openCustomerList();
    // The Add button with the quantity field's text and the drop-down's position (-1: none).
    Q_INVOKABLE void addFromRow(int index, const QString& quantityText, int orderTypeIndex);
    Q_INVOKABLE void downloadImage(int index);
    // The personal-use check: checkboxTicked "Y" or "N".
    Q_INVOKABLE void setPersonalUse(int index, bool ticked);
    // The file of an app-storage address as an image source; empty outside app storage.
    Q_INVOKABLE QUrl localImageUrl(const QString& address) const;
    // The stored page image in the in-app browser; nothing without a product or a stored file
    // inside app storage.
    Q_INVOKABLE bool openImage(int index);
    // An order type picked in a row: the confirmation, then the question on the bus.
    Q_INVOKABLE void checkOrderType(int index, int selectedIndex, int previousIndex);

    // ---- State, open to the pop-over and to tests --------------------------------------------
    const QList<Row>& resultDataProvider() const { return m_result; }
    const QList<Row>& seeNextCollection() const { return m_seeNext; }
    const QList<Found>& searchCollection() const { return m_found; }
    const QList<CampaignTotal>& campaignTotalDictionary() const { return m_totals; }
    QString convertedSearchKeywordsLikeQuery() const { return m_pattern; }
    int selectedIndexValue() const { return selectedIndex; }
    bool fullOrderingRep() const;
    const SearchQueries& queries() const { return m_queries; }
    int pageSize() const;
    bool isRep() const;
    bool isPicker() const;
    int isRepUser() const { return isRep() ? 1 : 0; }
    double defaultOrdTypeIndex() const;
    // fullRepOrdering.enableAgrmntIndOnSubmit.
    bool personalUseShown() const;
    // The market's showPrice is "1".
    bool priceShown() const;
    // The order types a row of that campaign offers.
    QList<OrderTypeVO> orderTypesFor(const SearchedProductVO& row) const;

    int searchLimit = 0;
    int searchOffset = 0;
    double currentCampaignNo = 0;
    int currentItemIndex = -1;
    int selectedIndex = -1;
    int totalSearchCount = 0;

    AppConfigModel* appConfigModel = nullptr;
    IBrochureSearch* brochureModel = nullptr;
    IRepItemRecords* offersModel = nullptr;
    NativeLocalDataModel* nativeLocalDataModel = nullptr;
    ICustomerDetailsModel* customerDetailsModel = nullptr;
    ISpreadDownloadManager* downloadManager = nullptr;
    IQuickAddModel* quickAddModel = nullptr;
    ICustQuickAddModel* custQuickAddModel = nullptr;
    IProdTypeLimitModel* prodTypeLimitModel = nullptr;
    LanguageModel* languageModel = nullptr;
    IBrochureProfile* repProfileModel = nullptr;
    IOffersProfile* offersProfile = nullptr;
    IPendingOrderTypes* repPendingOrderModel = nullptr;
    IPageLoadTracker* tracker = nullptr;

Q_SIGNALS:
    void selectionChanged();
    // The scheduled search ran: its number of rows and the box text it was asked with.
    void searched(int count, const QString& boxText);
    void rowSettingsChanged();

protected:
    void tearDown() override;

private:
    void onSeeNextHandler(const Event& event);
    void onAddIemInWhistlist(const Event& event);
    void onDownloadImage(const Event& event);
    void onUpdateSelectedIndex(const Event& event);
    void onInvalidQuantity();
    void onInvalidCustomer();
    void onSpreadDownloadComplete(const Event& event);
    void onBrochuresLoaded();
    void onSetOrderType(int index);

    // The brochure and spread looked up last for a product row: the rows of a page mostly
    // share them, and the brochure list does not change while rows are built.
    struct Place {
        bool known = false;
        QString brochureId;
        Brochure held;
        BrochureVO shown;
        bool spreadKnown = false;
        QString spreadId;
        std::optional<SpreadVO> spread;
        // The row every product of the spread starts from.
        SearchedProductVO row;
    };

    QList<Row> fetchAndBuild();
    // The counts and first pages into the search's records (searchProducts and
    // searchItemProducts without the list they return).
    void findProducts(double campaign, const QString& brochureId, const QString& convertedKeyword);
    void findItems(double campaign, const QString& convertedKeyword);
    // A new search starts from no records: the previous one's found rows, items and totals go.
    void forgetFound();
    // The pages of the counted campaigns into the search's records, in campaign order.
    void keepFirstPages(const QList<SearchQueries::CampaignCount>& counts,
                        std::map<double, QList<Found>>& pages);
    QList<Row> buildResult();
    // The rows of the search's records, in order.
    QList<Row> rowsOfFound();
    // The rows as the row builders give them, with the name they show (productName).
    Row rowOfProduct(const Found& found, Place& place) const;
    void lookUpPlace(const SearchRowProduct::Key& product, Place& place) const;
    QList<Row> rowsOfItems(const QList<RepItemVO>& items);
    static Row rowOfItem(SearchedProductVO&& built);
    QList<Row> nextPage(const Row& footer);
    int campaignTotal(double campaign) const;
    Row selectedRow() const;
    Row listRow(int index) const;
    void applyOrderTypes(const QList<Row>& rows);
    QStringList segmentedLines() const;
    Brochure pickerBrochure() const;
    void showAlert(const QString& messageKey, const QString& fallback) const;
    QString text(const QString& key) const;
    static Row rowOf(const QVariant& value);

    RecordListModel* m_rows = nullptr;
    SearchQueries m_queries;
    std::shared_ptr<SearchProductStore> m_products;
    QList<Found> m_found;
    // The catalogue items of m_found, in the order the scan gave them.
    QList<RepItemVO> m_items;
    QList<Row> m_result;
    QList<Row> m_seeNext;
    QList<CampaignTotal> m_totals;
    QString m_convertedKeyword;
    QString m_typedKeyword;
    QString m_pattern;
    // The scope of the current search.
    bool m_itemSearch = false;
    Row m_servedFooter;
    Row m_selected;
    bool m_indexesChecked = false;
    quint64 m_searchHandle = 0;
    BexaMobileApp* m_app = nullptr;
    QPointer<PopOverView> m_picker;
    bool m_tornDown = false;
    int m_chosenOrderType = 0;
    int m_previousOrderType = 0;
};
