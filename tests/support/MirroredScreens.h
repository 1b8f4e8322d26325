#pragma once

#include "Screenshots.h"

#include <QHash>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QUrl>

// A screen drawn in UK and in right-to-left AE: whatever UK draws at one side AE draws at the
// other, and an arrow UK points one way AE points the other way. Items are matched by their
// place in the item tree; what AE draws at its reading edge is found by the edge a text starts
// from (its alignment), an image or shape by its centre. Only items clearly off the middle are
// judged, so centred titles, full-width bands and texts of other lengths do not count.
namespace mirrored_screens {

// Components the app keeps left to right in every market: printed pages and their
// panel, the viewer's round up and down arrow, number pads and PIN boxes, rows and strips drawn as
// their pictures are, the launch screen, the date wheels, a form field a market keeps left to right
// (an e-mail address) with its prompt and its optional mark.
inline const QStringList& keptLeftToRight()
{
    static const QStringList files{
        QStringLiteral("LaunchView"),
        QStringLiteral("SpreadPage"),
        QStringLiteral("SpreadProducts"),
        QStringLiteral("MiniDownloadPanel"),
        QStringLiteral("LegalNoticePopup"),
        QStringLiteral("BottomArrowButton"),
        QStringLiteral("NumberKeyPad"),
        QStringLiteral("PinBoxHolder"),
        QStringLiteral("RepScreenLock"),
        QStringLiteral("RepScreenLockNew"),
        QStringLiteral("RepLockPopOverView"),
        QStringLiteral("PricingDetailsItemRenderer"),
        QStringLiteral("SearchHeaderRenderer"),
        QStringLiteral("SearchSeeNextRenderer"),
        QStringLiteral("CustPendingOrderItemRenderer"),
        QStringLiteral("CustPendingOrderDetailItemRenderer"),
        QStringLiteral("MobileDateTimeControl"),
        QStringLiteral("MobileMenu"),
        QStringLiteral("TabBarSlider"),
        QStringLiteral("IconButtonWithLabel"),
        QStringLiteral("MobileFormItem"),
    };
    return files;
}

// Text fields laid out left to right whose words still start at the reading edge.
inline const QStringList& fieldsReadFromTheRight()
{
    static const QStringList fields{QStringLiteral("BexaTextInput"),
                                    QStringLiteral("BexaTextArea")};
    return fields;
}

enum class Edge { Start, Middle, End };

struct Drawn {
    QString what;
    QRectF box;     // in the window
    Edge edge;      // the edge the item is laid out from
    int pointing;   // an arrow: +1 to the right, -1 to the left; 0 for anything else
    QString keptBy; // the component that keeps it left to right, if any
};

using Drawing = QHash<QString, Drawn>;

// Whether the item is laid out mirrored; an item made outside QML (a list's content item)
// cannot be asked and is taken to follow its parent.
inline bool mirrored(const QQuickItem* item, bool parentMirrored)
{
    QQmlContext* context = qmlContext(item);
    if (!context)
        return parentMirrored;
    return QQmlProperty(const_cast<QQuickItem*>(item), QStringLiteral("LayoutMirroring.enabled"),
                        context)
        .read()
        .toBool();
}

// The component an item is: its own type when a QML file defines it, else the file that
// declares it.
inline QString componentOf(const QQuickItem* item)
{
    const QString type = QString::fromLatin1(item->metaObject()->className());
    const int run = type.indexOf(QLatin1String("_QML"));
    if (run > 0)
        return type.left(run);
    QQmlContext* context = qmlContext(item);
    return context ? context->baseUrl().fileName().remove(QLatin1String(".qml")) : QString();
}

// +1 for a picture or a chevron of an arrow to the right, -1 to the left (a back button's among
// them), as drawn (its own mirror flag and any flipping transform of its ancestors count).
inline int pointingOf(const QQuickItem* item)
{
    static const QRegularExpression right(QStringLiteral("arrow_next|row_arrow_right"));
    static const QRegularExpression left(
        QStringLiteral("arrow_prev|row_arrow_left|/back_(white_)?(up|down)\\."));
    const QString source = item->property("source").toUrl().toString();
    const QString text = item->property("text").toString();
    int pointing = source.contains(right) || text == QStringLiteral("\u203A")  ? 1
                   : source.contains(left) || text == QStringLiteral("\u2039") ? -1
                                                                               : 0;
    if (pointing == 0)
        return 0;
    if (item->property("mirror").toBool())
        pointing = -pointing;
    const qreal leftX = item->mapToScene(QPointF(0, 0)).x();
    const qreal rightX = item->mapToScene(QPointF(item->width(), 0)).x();
    return rightX < leftX ? -pointing : pointing;
}

inline Edge edgeOf(const QQuickItem* item)
{
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") &&
        !item->inherits("QQuickTextEdit"))
        return Edge::Middle;
    const int alignment = item->property("effectiveHorizontalAlignment").toInt();
    if (alignment == Qt::AlignHCenter)
        return Edge::Middle;
    return alignment == Qt::AlignRight ? Edge::End : Edge::Start;
}

// The part of a text's box its words cover, by its alignment; the whole box for anything else.
inline QRectF inkOf(const QQuickItem* item)
{
    QRectF box(0, 0, item->width(), item->height());
    const QVariant content = item->property("contentWidth");
    if (content.isValid() && item->property("text").isValid()) {
        const qreal words = std::min(content.toReal(), item->width());
        const int alignment = item->property("effectiveHorizontalAlignment").toInt();
        if (alignment == Qt::AlignRight)
            box.setLeft(box.right() - words);
        else if (alignment == Qt::AlignHCenter)
            box = QRectF(box.center().x() - words / 2, 0, words, box.height());
        else
            box.setWidth(words);
    }
    return item->mapRectToScene(box);
}

inline bool drawsSomething(const QQuickItem* item)
{
    if (!(item->flags() & QQuickItem::ItemHasContents) || item->width() <= 0)
        return false;
    const QVariant text = item->property("text");
    if (text.isValid())
        return !text.toString().trimmed().isEmpty();
    const QVariant source = item->property("source");
    return !source.isValid() || !source.toUrl().isEmpty();
}

// The item's type, the same in every run of the engine.
inline QString typeOf(const QQuickItem* item)
{
    static const QRegularExpression runNumber(QStringLiteral("_QML(TYPE)?_\\d+$"));
    return QString::fromLatin1(item->metaObject()->className()).remove(runNumber);
}

// The component that turns the item's mirroring off: its own type, or the file that declares
// it where that is the one the app keeps left to right.
inline QString keeperOf(const QQuickItem* item)
{
    const QString type = componentOf(item);
    QQmlContext* context = qmlContext(item);
    const QString file =
        context ? context->baseUrl().fileName().remove(QLatin1String(".qml")) : QString();
    const bool fileKeeps =
        keptLeftToRight().contains(file) || fieldsReadFromTheRight().contains(file);
    const bool typeKeeps =
        keptLeftToRight().contains(type) || fieldsReadFromTheRight().contains(type);
    return fileKeeps && !typeKeeps ? file : type;
}

// Walks the tree below item; keptBy is the component of the nearest item above that
// turns the window's mirroring off, empty while the items follow the window.
inline void collect(const QQuickItem* item, const QString& path, bool parentMirrored,
                    QString keptBy, Drawing& drawing)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const bool isMirrored = mirrored(item, parentMirrored);
    if (keptBy.isEmpty() && parentMirrored && !isMirrored)
        keptBy = keeperOf(item);
    if (drawsSomething(item)) {
        const QVariant text = item->property("text");
        const QString what = text.isValid() ? text.toString() : typeOf(item);
        drawing.insert(path, {what, inkOf(item), edgeOf(item), pointingOf(item), keptBy});
    }
    const QList<QQuickItem*> children = item->childItems();
    for (int i = 0; i < children.size(); ++i) {
        const QQuickItem* child = children.at(i);
        const QString name = child->objectName().isEmpty() ? typeOf(child) : child->objectName();
        collect(child, path + u'/' + name + u'#' + QString::number(i), isMirrored, keptBy, drawing);
    }
}

inline Drawing draw(const QQuickItem* root)
{
    Drawing drawing;
    if (root)
        collect(root, QString(), mirrored(root, false), QString(), drawing);
    return drawing;
}

// Where an item is laid out from, as a share of the width: the start edge of a text that
// starts at the left, the end edge of one that ends at the right, the centre otherwise.
inline qreal anchorOf(const QRectF& box, Edge edge, bool rightToLeft)
{
    if (edge == Edge::Middle)
        return box.center().x();
    const bool left = (edge == Edge::Start) != rightToLeft;
    return left ? box.left() : box.right();
}

// One description per item AE does not draw as the mirror of UK's; empty when all are. Given
// the window, an item that neither market draws inside it (a panel parked below the screen)
// is not judged.
inline QStringList notMirrored(const Drawing& uk, const Drawing& ae, qreal width,
                               const QRectF& window = QRectF())
{
    QStringList faults;
    const qreal middle = width / 2;
    const qreal margin = width / 10;
    for (auto it = uk.cbegin(); it != uk.cend(); ++it) {
        const auto found = ae.constFind(it.key());
        if (found == ae.cend())
            continue;
        const Drawn& left = it.value();
        const Drawn& right = found.value();
        if (window.isValid() && !window.intersects(left.box) && !window.intersects(right.box))
            continue;
        if (!right.keptBy.isEmpty() && !fieldsReadFromTheRight().contains(right.keptBy)) {
            if (!keptLeftToRight().contains(right.keptBy))
                faults.append(
                    QStringLiteral("kept left to right by %1: %2").arg(right.keptBy, right.what));
            continue;
        }
        if (left.pointing != 0 && right.pointing == left.pointing)
            faults.append(QStringLiteral("points the same way as left to right: %1 at %2")
                              .arg(right.what, it.key()));
        const qreal ukAnchor = anchorOf(left.box, left.edge, false);
        if (std::abs(ukAnchor - middle) < margin)
            continue;
        const qreal aeAnchor = anchorOf(right.box, left.edge, true);
        const bool ukAtLeft = ukAnchor < middle;
        const bool aeAtLeft = aeAnchor < middle - width / 50;
        const bool aeAtRight = aeAnchor > middle + width / 50;
        if ((ukAtLeft && aeAtLeft) || (!ukAtLeft && aeAtRight))
            faults.append(QStringLiteral("on the %1 as left to right (%2 of %3, UK %4): \"%5\" "
                                         "(\"%6\") at %7")
                              .arg(ukAtLeft ? QStringLiteral("left") : QStringLiteral("right"))
                              .arg(qRound(aeAnchor))
                              .arg(qRound(width))
                              .arg(qRound(ukAnchor))
                              .arg(right.what, left.what, it.key()));
    }
    return faults;
}

inline QHash<QString, Drawing>& drawnLeftToRight()
{
    static QHash<QString, Drawing> drawings;
    return drawings;
}

} // namespace mirrored_screens

// Each screen a journey reaches, drawn in a left-to-right market, is kept under its name; drawn
// in its right-to-left counterpart, it is compared with that drawing, which a journey therefore
// runs first: AE with UK, Egypt in Arabic ("EG-ar") with Egypt in English ("EG-en"). Other
// markets are not compared.
inline void verifyMirrored(const QString& market, const QString& screen, const QQuickItem* root)
{
    using namespace mirrored_screens;
    QVERIFY(root && root->window());
    static const QHash<QString, QString> leftToRightOf{
        {QStringLiteral("AE"), QStringLiteral("UK")},
        {QStringLiteral("EG-ar"), QStringLiteral("EG-en")}};
    const QString key = QStringLiteral("%1/%2");
    if (leftToRightOf.values().contains(market)) {
        drawnLeftToRight().insert(key.arg(market, screen), draw(root));
        return;
    }
    if (!leftToRightOf.contains(market))
        return;
    const QString reference = leftToRightOf.value(market);
    const auto drawn = drawnLeftToRight().constFind(key.arg(reference, screen));
    QVERIFY2(drawn != drawnLeftToRight().cend(),
             qPrintable(screen + " was not drawn in " + reference + " first"));
    const QQuickWindow* window = root->window();
    const QStringList faults = notMirrored(drawn.value(), draw(root), window->width(),
                                           QRectF(0, 0, window->width(), window->height()));
    for (const QString& fault : faults)
        qInfo().noquote() << "not mirrored:" << screen << fault;
    if (!faults.isEmpty())
        root->window()->grabWindow().save(screenshotPath(
            QStringLiteral("not-mirrored_%1.png").arg(QString(screen).replace(u'#', u'_'))));
    QVERIFY2(faults.isEmpty(), qPrintable(screen + ":\n" + faults.join(u'\n')));
}

// Item stands where the reference starts, at the edge its market reads from: their left edges in
// a left-to-right market, their right edges right to left. For a part narrower than its column,
// whose halves a mirror check may find near enough the middle to leave unjudged.
inline void verifyAtTheReadingEdge(const QQuickItem* item, const QQuickItem* reference)
{
    QVERIFY(item && reference && item->window());
    const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF edge =
        reference->mapRectToScene(QRectF(0, 0, reference->width(), reference->height()));
    const bool rightToLeft = mirrored_screens::mirrored(item, false);
    const qreal off = rightToLeft ? edge.right() - drawn.right() : drawn.left() - edge.left();
    QVERIFY2(qAbs(off) < 0.5,
             qPrintable(QStringLiteral("%1 stands %2 px from the reading edge of %3")
                            .arg(item->objectName())
                            .arg(off)
                            .arg(reference->objectName())));
}
