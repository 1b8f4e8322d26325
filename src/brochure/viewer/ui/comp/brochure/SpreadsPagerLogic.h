#pragma once

#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "core/events/EventKey.h"
#include "core/model/RecordListModel.h"
#include "core/time/Scheduler.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

#include <memory>

// The rules of the spread pager's strip. It never holds the whole brochure: a window of three
// page objects (six while a jump's old pages are still shown) at the positions of a table of
// the whole list. The strip's QML creates, feeds and destroys the page objects this class asks
// for (pageAdded, pageDataChanged, pageRemoved) and reports user drags and scroll changes back.
// The items are the screen's shared list: marks and download flags are set on its records.
// Indexes from outside (start, jump) are clamped into the list; an empty list shows nothing.
class SpreadsPagerLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListModel* dataProvider READ dataProvider WRITE setDataProvider NOTIFY
                   dataProviderChanged)
    Q_PROPERTY(QString mode READ mode NOTIFY layoutChanged)
    Q_PROPERTY(double viewWidth READ viewWidth NOTIFY layoutChanged)
    Q_PROPERTY(double viewHeight READ viewHeight NOTIFY layoutChanged)
    Q_PROPERTY(int indexInView READ indexInView NOTIFY indexInViewChanged)
    Q_PROPERTY(int counter READ counter NOTIFY windowChanged)
    Q_PROPERTY(int removedElementsCount READ removedElementsCount NOTIFY windowChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY windowChanged)
    Q_PROPERTY(bool horizontalScroll READ horizontalScroll NOTIFY scrollLockChanged)
    Q_PROPERTY(bool verticalScroll READ verticalScroll NOTIFY scrollLockChanged)
    Q_PROPERTY(bool hPositionChanged READ hPositionChanged NOTIFY dragStateChanged)
    // The strip: the pages' taps and scroll locks are heard on it, the pager's events raised.
    Q_PROPERTY(QObject* eventSource READ eventSource WRITE setEventSource NOTIFY eventSourceChanged)
    Q_PROPERTY(bool isProgressiveDownload READ isProgressiveDownload WRITE setIsProgressiveDownload
                   NOTIFY isProgressiveDownloadChanged)
public:
    static inline const QString PORTRAIT = QStringLiteral("portrait");
    static inline const QString LANDSCAPE = QStringLiteral("landscape");
    static inline const QString COVER = QStringLiteral("cover");
    static inline const QString BACK = QStringLiteral("back");
    static inline const QString MINI = QStringLiteral("mini");

    static constexpr int RELAYOUT_SCROLL_MS = 200;
    static constexpr int JUMP_CLEAN_UP_MS = 400;

    // The reference size of the hot-spot frames: across by 850 and 896, down by 596 and 449.
    static constexpr double HOT_SPOT_X_UNITS = 850;
    static constexpr double HOT_SPOT_Y_UNITS = 596;
    static constexpr double HOT_SPOT_WIDTH_UNITS = 896;
    static constexpr double HOT_SPOT_HEIGHT_UNITS = 449;

    struct Window {
        int first = 0;
        int last = -1;
        bool operator==(const Window&) const = default;
    };
    // One page object of the strip, in strip order.
    struct Page {
        int id = 0;
        int index = 0;
        double x = 0;
        double width = 0;
    };

    explicit SpreadsPagerLogic(QObject* parent = nullptr);

    // The mode of a view: landscape when wider than high.
    static QString modeOf(double viewWidth, double viewHeight);
    static double spreadWidth(const QString& mode, const QString& spreadType, double viewWidth);
    // x of every item: portrait cover w wide, spreads 2w, back w; the mini item starts where the
    // item before it ends; landscape k × w.
    static QList<double> positionTable(const QString& mode, const QStringList& spreadTypes,
                                       double viewWidth);
    // The items shown around index i of n: three where there are three, else all there are.
    static Window windowFor(int index, int count);
    // Marks the first product whose frame holds the point (edges excluded) with isSelected 1 and
    // every other with 0; the chosen product's position, -1 when none was hit.
    static int hitTest(QList<ProductVO>& products, double hx, double hy, double imageWidth,
                       double imageHeight);
    // Where a released drag settles: the next multiple of the view width in the drag's
    // direction, within the content.
    Q_INVOKABLE static double settleTarget(double position, double dragStart, double viewWidth,
                                           double contentWidth);

    QObject* eventSource() const { return m_source; }
    void setEventSource(QObject* source);
    RecordListModel* dataProvider() const { return m_items; }
    void setDataProvider(RecordListModel* items);
    QString mode() const { return m_mode; }
    double viewWidth() const { return m_viewWidth; }
    double viewHeight() const { return m_viewHeight; }
    int indexInView() const { return m_indexInView; }
    int counter() const { return m_counter; }
    int removedElementsCount() const { return m_removed; }
    double contentWidth() const;
    bool horizontalScroll() const { return m_horizontalScroll; }
    bool verticalScroll() const { return false; }
    bool hPositionChanged() const { return m_hPositionChanged; }
    bool isProgressiveDownload() const { return m_progressive; }
    void setIsProgressiveDownload(bool progressive);

    int count() const;
    std::shared_ptr<SpreadVO> itemAt(int index) const;
    const QList<Page>& pages() const { return m_pages; }
    QList<int> pageIndexes() const;
    QList<double> positions() const { return m_positions; }

    // Sets the index in view (clamped) and the view size, then lays out.
    Q_INVOKABLE void open(int startIndex, double viewWidth, double viewHeight);
    Q_INVOKABLE void resize(double viewWidth, double viewHeight);
    // Relayout around indexInView: the window's pages anew, the scroll 200 ms later.
    Q_INVOKABLE void changeLayout();
    // Jump: the new window's pages after the old ones, which go 400 ms later.
    Q_INVOKABLE void setSelectedIndex(int index);
    // A user drag started on the strip: scroll changes page from now on.
    Q_INVOKABLE void dragStarted();
    // The strip's horizontal scroll position changed.
    Q_INVOKABLE void scrollChanged(double position);
    // The hit test of a page's tap data, on the item of its sequenceIndex; raises
    // SHOW_PRODUCT_LIST with the data, products marked.
    void spreadTapped(const QVariantMap& tapData);
    Q_INVOKABLE void disableScroll();
    Q_INVOKABLE void enableScroll();
    // Every page showing the spreadID of the item at index is given that item again.
    Q_INVOKABLE void updateView(int index);
    // An arrived or changed spread replaces the item at its sequenceIndex.
    void updateData(const std::shared_ptr<SpreadVO>& spread);
    Q_INVOKABLE void updateData(const QVariantMap& spread);
    // The item a page shows, as the page reads it.
    Q_INVOKABLE QVariantMap pageData(int pageId) const;
    // The owner is done with it (QML's own destroy() would delete the object itself).
    Q_INVOKABLE void tearDown();

Q_SIGNALS:
    void dataProviderChanged();
    void layoutChanged();
    void indexInViewChanged();
    void windowChanged();
    void scrollLockChanged();
    void dragStateChanged();
    void isProgressiveDownloadChanged();
    // position: where the page goes in strip order.
    void pageAdded(int pageId, int index, double x, double width, int position);
    void pageDataChanged(int pageId);
    void pageRemoved(int pageId);
    void scrollRequested(double position);
    void eventSourceChanged();

private:
    void raise(const EventKey& key, const QVariant& data);
    void setIndexInView(int index);
    void applyWindow(int index);
    void rebuildPositions();
    int addPage(int index, int position, double x);
    void removePage(int position);
    void removePageById(int pageId);
    void requestImage(int index);
    void scrollLater(int ms, Scheduler::Handle& handle);
    void stepForward(double position);
    void stepBack(double position);
    int clamp(int index) const;
    int positionOfPage(int pageId) const;

    QPointer<QObject> m_source;
    QPointer<RecordListModel> m_items;
    QString m_mode = PORTRAIT;
    double m_viewWidth = 0;
    double m_viewHeight = 0;
    int m_indexInView = 0;
    int m_counter = 0;
    int m_removed = 0;
    bool m_horizontalScroll = true;
    bool m_hPositionChanged = true;
    bool m_progressive = false;
    bool m_destroyed = false;
    QList<double> m_positions;
    QList<Page> m_pages;
    int m_nextPageId = 1;
    Scheduler::Handle m_relayoutScroll = 0;
};
