/*
 * Builds a window in which tests run viewer QML against generated spreads, with a clock the test
 * moves itself. A test adds its beans to the context, makes a list with brochure(), wraps its QML
 * with show(), and then calls open() to hand the list to the pager. Only show() creates the view,
 * so the lookups, click(), drag() and grab() need a successful show() first. The spread images are
 * reached through AppStorage, which is process-wide, so the stage has to live as long as the lists
 * it serves. Teardown takes the view down before the context its engine was attached to.
 */
#pragma once

#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/RecordListModel.h"
#include "core/storage/AppStorage.h"
#include "shell/utils/ComponentEvents.h"
#include "support/FakeTime.h"
#include "support/QuickSettle.h"
#include "support/TempAppStorage.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// An offscreen window for the viewer's components on virtual time, with generated spreads
// written into a temporary app storage: each page a colour of its own with its page number and
// its product frames drawn, so a screenshot shows where taps land.
class ViewerStage {
public:
    ViewerStage()
        : m_storage(std::make_unique<TempAppStorage>())
        , m_context(std::make_unique<Context>(m_bus))
    {}

    // The view goes first, while the context and bus still exist, because its QML may refer to
    // both. Sending the deferred deletes then finishes objects that were released with
    // deleteLater, which would otherwise linger into the next test. The right-to-left flag is
    // static, so it is put back for whichever test follows.
    ~ViewerStage()
    {
        m_view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppConstants::setIS_RTL(false);
    }

    FakeTime& time() { return m_time; }
    // Beans of the test's own, added before show() starts the container.
    Context& context() { return *m_context; }
    EventBus& bus() { return m_bus; }

    // A spread image of the given size in app storage; its app-storage address.
    static QString writeSpread(int index, QSize size, const QString& type)
    {
        QImage image(size, QImage::Format_RGB32);
        // The hue moves 37 degrees per index, so neighbours differ clearly: index 1 gets 37, index
        // 2 gets 74, and index 10 wraps from 370 to 10.
        image.fill(QColor::fromHsv((index * 37) % 360, 90, 235));
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 3));
        // Covers and backs are single pages: they get no centre fold and show their type as text
        // instead of page numbers.
        const bool onePage = type == QLatin1String("cover") || type == QLatin1String("back");
        if (!onePage)
            painter.drawLine(size.width() / 2, 0, size.width() / 2, size.height());
        QFont font = painter.font();
        font.setPixelSize(size.height() / 8);
        painter.setFont(font);
        // Page numbers follow from the cover being index 0: index 1 is labelled "1 | 2" and index
        // 8 "15 | 16".
        const QString label =
            onePage ? type : QStringLiteral("%1 | %2").arg(index * 2 - 1).arg(index * 2);
        painter.drawText(image.rect(), Qt::AlignCenter, label);
        // The frame starts an eighth in from the left and top and spans a quarter of each side;
        // for 586 x 400 that is 146 x 100 at (73, 50).
        painter.drawRect(
            QRect(size.width() / 8, size.height() / 8, size.width() / 4, size.height() / 4));
        // Painting has to end before the image is saved, so that nothing is still pending on it.
        painter.end();
        const QString relative = QStringLiteral("images/b1/large/spread_%1.jpg").arg(index);
        // QImage::save does not create folders, so the path is made first. The name depends only
        // on the index, so a second list overwrites the files of the first.
        QDir().mkpath(QFileInfo(AppStorage::filePath(relative)).absolutePath());
        image.save(AppStorage::filePath(relative), "JPG", 80);
        return AppStorage::address(relative);
    }

    // The viewer's shared list: the types in order, each downloaded unless states says.
    static std::unique_ptr<RecordListModel>
    brochure(const QStringList& types, const QList<int>& states = {}, QSize imageSize = {586, 400})
    {
        auto list = std::unique_ptr<RecordListModel>(RecordListModel::of<SpreadVO>());
        QList<std::shared_ptr<SpreadVO>> records;
        for (int k = 0; k < types.size(); ++k) {
            auto spread = std::make_shared<SpreadVO>();
            spread->spreadType = types.at(k);
            spread->sequenceIndex = k;
            spread->spreadID = QStringLiteral("S%1").arg(k);
            // A states list shorter than types is allowed: {0} leaves the first spread not
            // downloaded and marks all the others with 1.
            spread->isDownloaded = k < states.size() ? states.at(k) : 1;
            // Only a downloaded spread that is not a mini gets an image; the others keep the local
            // path they were constructed with.
            if (types.at(k) != QLatin1String("mini") && spread->isDownloaded == 1) {
                const bool onePage =
                    types.at(k) == QLatin1String("cover") || types.at(k) == QLatin1String("back");
                // A single page is half as wide as a spread at the same height, so the default 586
                // x 400 gives 293 x 400.
                const QSize size =
                    onePage ? QSize(imageSize.width() / 2, imageSize.height()) : imageSize;
                spread->mediumImagePathLocal = writeSpread(k, size, types.at(k));
            }
            // One product per spread, with the spread's index in its ID, so a test can tell which
            // page a tap reached. The position keeps its fraction (106.25, 74.5), while the size
            // is an integer division and comes to 224 x 112.
            ProductVO product;
            product.productID = QStringLiteral("P%1").arg(k);
            product.productX = 850 / 8.0;
            product.productY = 596 / 8.0;
            product.productWidth = 896 / 4;
            product.productHeight = 449 / 4;
            spread->products = {product};
            records.append(spread);
        }
        list->setRecords(records);
        return list;
    }

    // Cover, eight spreads and the back cover.
    static QStringList tenSpreads()
    {
        QStringList types{QStringLiteral("cover")};
        for (int k = 0; k < 8; ++k)
            types.append(QStringLiteral("spread"));
        types.append(QStringLiteral("back"));
        return types;
    }

    // Shows content under the viewer's imports, mirrored in a right-to-left app.
    bool show(const QByteArray& content, QSize size)
    {
        // The container starts once, so beans must be in place before the first show(); later
        // calls reuse the running one.
        if (!m_context->isStarted())
            m_context->start();
        // The app size and the context are set before the component is created, because bindings
        // may read them during creation.
        AppConstants::setAppSize(size.width(), size.height());
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_context->attach(m_view->engine());
        const QByteArray qml =
            "import QtQuick\nimport Bexa.Core\nimport Bexa.Contracts\nimport Bexa.Shell\n"
            "import Bexa.Configuration\nimport Bexa.Brochure.Viewer\nItem {\n"
            "objectName: \"stage\"\nLayoutMirroring.enabled: AppConstants.isRtl\n"
            "LayoutMirroring.childrenInherit: true\n"
            "Rectangle { anchors.fill: parent; color: \"#D9D9D9\" }\n" +
            content + "\n}\n";
        QQmlComponent component(m_view->engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/tests/ViewerStage.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        // A QML error leaves no root object. The messages are printed and false is returned, so
        // callers should check the result before using the stage.
        if (!root) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        m_view->setContent(QUrl(), nullptr, root);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(size);
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    // Opens the pager named "viewer" on the list at startIndex, filling the window.
    void open(RecordListModel* spreads, int startIndex = 0)
    {
        QQuickItem* viewer = find(QStringLiteral("viewer"));
        const QSize size = m_view->size();
        // A QML function takes its arguments as QVariant, hence the wrapping. They are matched by
        // position, and height comes before width here.
        QMetaObject::invokeMethod(
            viewer, "createUserInterface", Q_ARG(QVariant, QVariant::fromValue(spreads)),
            Q_ARG(QVariant, true), Q_ARG(QVariant, QStringLiteral("12 MB")),
            Q_ARG(QVariant, QStringLiteral("7")), Q_ARG(QVariant, size.height()),
            Q_ARG(QVariant, size.width()), Q_ARG(QVariant, false), Q_ARG(QVariant, QString()),
            Q_ARG(QVariant, 0), Q_ARG(QVariant, startIndex));
        // Moves the virtual clock on by 200 ms, so that work timed within that span has run before
        // the test looks at the pager.
        m_time.advance(200);
    }

    QQuickView* view() const { return m_view.get(); }
    QQuickItem* root() const { return m_view ? m_view->rootObject() : nullptr; }

    QQuickItem* find(const QString& name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(root(), name));
    }

    // The page object of the pager showing the item at index.
    QQuickItem* page(int index) const
    {
        // The result travels as a QVariant and becomes null when it does not hold an item.
        QVariant page;
        QMetaObject::invokeMethod(find(QStringLiteral("spreadsViewerList")), "pageAt",
                                  Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, index));
        return qvariant_cast<QQuickItem*>(page);
    }

    // Clicks at a point in the item's own coordinates; a negative x, as in the default, means its
    // centre. The window must settle first, since an item still moving would no longer be under
    // the mapped point.
    void click(QQuickItem* item, QPointF at = {-1, -1})
    {
        QVERIFY(waitUntilSettled(m_view.get()));
        const QPointF local = at.x() < 0 ? QPointF(item->width() / 2, item->height() / 2) : at;
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, item->mapToScene(local).toPoint());
    }

    // A horizontal drag by dx across the middle of the window, in small steps.
    void drag(double dx)
    {
        // The press starts 100 pixels off centre, on the side the drag moves away from. With dx =
        // -200 in an 800 wide window it runs from x = 500 to x = 300.
        const QPoint from(m_view->width() / 2 + (dx < 0 ? 100 : -100), m_view->height() / 2);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, from);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            // Each position is computed from the start, not from the previous step, so rounding
            // does not add up and the twelfth move lands exactly on int(dx).
            QTest::mouseMove(m_view.get(), from + QPoint(int(dx * i / steps), 0), 16);
        }
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, from + QPoint(int(dx), 0), 16);
    }

    QImage grab() const { return grabSettled(m_view.get()); }

private:
    // Members are destroyed in reverse order, so the storage outlives everything that may read its
    // files, and the bus outlives the context built on it.
    std::unique_ptr<TempAppStorage> m_storage;
    FakeTime m_time;
    EventBus m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QQuickView> m_view;
};
