/*
 * Turns taps, pinches and layout sizes of one spread page into events, tween runs and the values
 * its QML binds to. Except for a mini spread, the entry decides what is open: state 0 brings
 * download icons, a missing state or a tapped icon brings loaders, and both keep taps from the
 * content. A content tap waits on a scheduler timer and ends as a tap event or a zoom. A zoom runs
 * the tween on the scale property and finishes in zoomEnded(). After tearDown() the gesture
 * handlers do nothing.
 */
#include "SpreadPageLogic.h"

#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "core/constants/AppConstants.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "shell/utils/ComponentEvents.h"
#include "shell/utils/Tween.h"

#include <utility>

namespace {
const QString COVER = QStringLiteral("cover");
const QString BACK = QStringLiteral("back");
const QString MINI = QStringLiteral("mini");
const QString LANDSCAPE = QStringLiteral("landscape");
} // namespace

SpreadPageLogic::SpreadPageLogic(QObject* parent)
    : QObject(parent)
    , m_aspectRatio(AppConstants::ASPECT_RATIO_SPREAD)
    , m_tween(new Tween(this))
{
    // The tween writes the scale property, so its steps go through setScale() and reach QML as
    // zoomChanged.
    m_tween->setTarget(this);
    m_tween->setPropertyName(QStringLiteral("scale"));
    m_tween->setDuration(ZOOM_MS);
    connect(m_tween, &Tween::finished, this, &SpreadPageLogic::zoomEnded);
    // The icon and loader positions depend on both the page box and the entry, so either signal
    // must refresh them.
    connect(this, &SpreadPageLogic::layoutChanged, this, &SpreadPageLogic::placesChanged);
    connect(this, &SpreadPageLogic::entryChanged, this, &SpreadPageLogic::placesChanged);
}

SpreadPageLogic::~SpreadPageLogic()
{
    Scheduler::current().cancel(m_timer);
}

void SpreadPageLogic::raise(const EventKey& key, const QVariant& data)
{
    ComponentEvents::raise(m_source ? m_source.data() : this, BrochureEvents(key, data));
}

QSizeF SpreadPageLogic::imageSize(const QString& mode, const QString& spreadType, double boxWidth,
                                  double boxHeight, double aspectRatio)
{
    // A box without height is returned as it is, which also keeps the division below from a zero
    // divisor.
    if (mode == LANDSCAPE || boxHeight <= 0)
        return {boxWidth, boxHeight};
    const double ratio = isOnePage(spreadType) ? aspectRatio / 2 : aspectRatio;
    // The spread is wider in shape than the box, so the width limits it: a 400 × 600 box at ratio
    // 1.5 gives 400 × 266.7 for two pages and 400 × 533.3 for a cover (ratio 0.75).
    if (ratio > boxWidth / boxHeight)
        return {boxWidth, boxWidth / ratio};
    // Here height times ratio is no more than the box width, so the maximum fills the box: a cover
    // at 0.75 in 800 × 600 would be 450 wide and gets 800.
    return {std::max(boxHeight * ratio, boxWidth), boxHeight};
}

QSizeF SpreadPageLogic::initialImageSize() const
{
    return imageSize(m_mode, spreadType(), m_imageWidth, m_imageHeight, m_aspectRatio);
}

QSizeF SpreadPageLogic::fittedSize(double pictureWidth, double pictureHeight) const
{
    const QVariantMap size =
        Utils::resizeImage(m_imageWidth, m_imageHeight, pictureWidth, pictureHeight);
    return {size.value(QStringLiteral("new_width")).toDouble(),
            size.value(QStringLiteral("new_height")).toDouble()};
}

bool SpreadPageLogic::isOnePage(const QString& spreadType)
{
    return spreadType == COVER || spreadType == BACK;
}

void SpreadPageLogic::setMode(const QString& mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT layoutChanged();
}

void SpreadPageLogic::setImageWidth(double width)
{
    if (m_imageWidth == width)
        return;
    m_imageWidth = width;
    // While zoomed, the content width may stand for one half only, so it is kept until the zoom is
    // undone.
    if (!m_zoomed)
        widthsBack();
    Q_EMIT layoutChanged();
    // The content and scroll widths notify through zoomChanged, not layoutChanged.
    Q_EMIT zoomChanged();
}

void SpreadPageLogic::setImageHeight(double height)
{
    if (m_imageHeight == height)
        return;
    m_imageHeight = height;
    Q_EMIT layoutChanged();
}

void SpreadPageLogic::setScaleFactor(double factor)
{
    if (m_scaleFactor == factor)
        return;
    m_scaleFactor = factor;
    Q_EMIT layoutChanged();
}

void SpreadPageLogic::setAspectRatio(double ratio)
{
    // The ratio is a divisor in imageSize() and legalIcon(), so zero and negative values are
    // refused.
    if (m_aspectRatio == ratio || ratio <= 0)
        return;
    m_aspectRatio = ratio;
    Q_EMIT layoutChanged();
}

void SpreadPageLogic::setShowBrochureLegalInfo(int show)
{
    if (m_showLegal == show)
        return;
    m_showLegal = show;
    Q_EMIT layoutChanged();
}

// There is no equality check: setting even the same entry again ends the loaders of a tapped
// download and notifies.
void SpreadPageLogic::setEntry(const QVariantMap& entry)
{
    m_entry = entry;
    m_downloadTapped = false;
    Q_EMIT entryChanged();
}

QString SpreadPageLogic::spreadType() const
{
    return m_entry.value(QStringLiteral("spreadType")).toString();
}

int SpreadPageLogic::isDownloaded() const
{
    // An entry without the key counts as -1, still awaited, so an empty entry shows loaders and
    // not download icons.
    return m_entry.value(QStringLiteral("isDownloaded"), -1).toInt();
}

void SpreadPageLogic::setLayoutWidth(double width)
{
    if (m_layoutWidth == width)
        return;
    m_layoutWidth = width;
    Q_EMIT layoutChanged();
}

void SpreadPageLogic::setLayoutHeight(double height)
{
    if (m_layoutHeight == height)
        return;
    m_layoutHeight = height;
    Q_EMIT layoutChanged();
}

bool SpreadPageLogic::loading() const
{
    return spreadType() != MINI && (isDownloaded() == -1 || m_downloadTapped);
}

bool SpreadPageLogic::blocked() const
{
    return loading() || !downloadIconXs().isEmpty();
}

void SpreadPageLogic::downloadIconTapped()
{
    if (m_destroyed || loading() || downloadIconXs().isEmpty())
        return;
    // Set before the event goes out, so loading() is already true and a second tap cannot ask for
    // the same spread again.
    m_downloadTapped = true;
    Q_EMIT entryChanged();
    const SpreadVO spread = Records::fromMap<SpreadVO>(m_entry);
    raise(BrochureEvents::DOWNLOAD_SPREAD_IMAGE,
          QVariantMap{{QStringLiteral("spread"), QVariant::fromValue(spread)}});
}

void SpreadPageLogic::setScale(double scale)
{
    if (m_scale == scale)
        return;
    m_scale = scale;
    Q_EMIT zoomChanged();
}

QVariantList SpreadPageLogic::downloadIconXs() const
{
    if (isDownloaded() != 0 || spreadType() == MINI)
        return {};
    // Taken off so that the icon's middle, not its left edge, falls on the page's middle: at width
    // 800 and factor 1 the portrait icons start at 165 and 565.
    const double half = 35 * m_scaleFactor;
    if (m_mode == LANDSCAPE)
        return {m_imageWidth / 2 - half};
    // Two icons whatever the entry, a one-page cover included.
    return {m_imageWidth / 4 - half, m_imageWidth * 3 / 4 - half};
}

QVariantList SpreadPageLogic::loaderXs() const
{
    if (spreadType() == MINI)
        return {};
    // These are centre positions, with no half width taken off: 400 for a single page 800 wide,
    // 200 and 600 for a portrait two-page spread.
    if (m_mode == LANDSCAPE || isOnePage(spreadType()))
        return {m_imageWidth / 2};
    return {m_imageWidth / 4, m_imageWidth * 3 / 4};
}

QVariantMap SpreadPageLogic::mediaIcons() const
{
    bool odd = false;
    bool even = false;
    const bool shown = isDownloaded() == 1 && !isOnePage(spreadType()) && spreadType() != MINI;
    const QVariantList media = m_entry.value(QStringLiteral("multimedia")).toList();
    for (const QVariant& item : media) {
        // An item without a page number reads as page 0 and so counts as even.
        const int page = item.toMap().value(QStringLiteral("pageNumber")).toInt();
        (page % 2 != 0 ? odd : even) = true;
    }
    if (m_mode == LANDSCAPE)
        return {{QStringLiteral("single"), shown && !media.isEmpty()}};
    // A right-to-left brochure is printed from the right: its odd page is the right half.
    if (AppConstants::IS_RTL())
        std::swap(odd, even);
    return {{LEFT, shown && odd}, {RIGHT, shown && even}};
}

double SpreadPageLogic::mediaIconX(bool right) const
{
    if (m_mode == LANDSCAPE)
        return 0;
    return right ? m_imageWidth / 2 + 10 * m_scaleFactor : 10 * m_scaleFactor;
}

double SpreadPageLogic::mediaIconY(double iconHeight) const
{
    // The icon's lower edge ends 3 units below the page box.
    return m_imageHeight - iconHeight + 3 * m_scaleFactor;
}

QVariantMap SpreadPageLogic::legalIcon() const
{
    const double s = m_scaleFactor;
    const bool visible = spreadType() == COVER && m_showLegal != 0;
    // One page has the ratio A / 2. When that exceeds the box's own ratio, the width limits the
    // cover and its height is 2 * width / A: a 400 × 800 box at A = 1.5 gives 533.3, so the
    // portrait icon sits at 453.3 with factor 1.
    const bool wide = m_imageHeight > 0 && m_aspectRatio > 2 * m_imageWidth / m_imageHeight;
    if (m_mode == LANDSCAPE) {
        // The cover is centred and height * A / 2 wide, so its left edge lies a quarter of height
        // * A left of the middle: 1200 × 800 at A = 1.5 gives 600 - 300 = 300.
        return {{QStringLiteral("visible"), visible},
                {QStringLiteral("x"), m_imageWidth / 2 - m_imageHeight * m_aspectRatio / 4},
                {QStringLiteral("y"),
                 wide ? 2 * m_imageWidth / m_aspectRatio - 64 * s : m_imageHeight - 80 * s}};
    }
    return {{QStringLiteral("visible"), visible},
            {QStringLiteral("x"), 15 * s},
            {QStringLiteral("y"),
             wide ? 2 * m_imageWidth / m_aspectRatio - 80 * s : m_imageHeight - 80 * s}};
}

// The first tap is held for TIME_OUT. A second one within that time cancels it and becomes a
// double tap at the second position; otherwise the timer reports the first position as a single
// tap.
void SpreadPageLogic::tap(double x, double y)
{
    if (m_destroyed || blocked())
        return;
    if (m_pending) {
        Scheduler::current().cancel(m_timer);
        m_pending = false;
        doubleTap(x);
        return;
    }
    m_pending = true;
    m_pendingAt = QPointF(x, y);
    m_timer = Scheduler::current().after(TIME_OUT, this, [this] {
        m_pending = false;
        singleTap(m_pendingAt);
    });
}

void SpreadPageLogic::mediaTap(double iconX, double x, double y)
{
    if (m_destroyed)
        return;
    // Read and cleared by raiseTap(), which puts it into the event.
    m_isMediaClick = true;
    if (m_mode == LANDSCAPE) {
        raiseTap(QPointF(x, y), LANDSCAPE_SIDE);
        return;
    }
    // In portrait a content tap still waiting is dropped, so that it is not reported after the
    // icon's own tap.
    Scheduler::current().cancel(m_timer);
    m_pending = false;
    const QPointF at(iconX + 2, y);
    raiseTap(at, at.x() <= m_imageWidth / 2 ? PORTRAIT_LEFT : PORTRAIT_RIGHT);
}

void SpreadPageLogic::singleTap(QPointF at)
{
    if (m_mode == LANDSCAPE) {
        raiseTap(at, LANDSCAPE_SIDE);
        return;
    }
    // The back cover counts as a two-page spread here: its halves are told apart.
    raiseTap(at, at.x() <= m_imageWidth / 2 ? PORTRAIT_LEFT : PORTRAIT_RIGHT);
}

bool SpreadPageLogic::answersTaps() const
{
    const QString type = spreadType();
    // The key need only be present, even with an empty list. A back cover answers taps, a cover
    // does not.
    return m_entry.contains(QStringLiteral("products")) && type != COVER && type != MINI;
}

void SpreadPageLogic::raiseTap(QPointF at, const QString& side)
{
    // Cleared before the check below, so a media tap that goes unanswered does not mark the next
    // content tap.
    const bool media = m_isMediaClick;
    m_isMediaClick = false;
    if (!answersTaps())
        return;
    // In portrait the event carries the width of one page: a layout width of 800 at scale 2 is
    // sent as 800, with the hit point scaled by the same 2.
    const double width = m_mode == LANDSCAPE ? m_layoutWidth : m_layoutWidth / 2;
    raise(BrochureEvents::SPREAD_ITEM_TAPPED,
          QVariantMap{{QStringLiteral("hitPoint"), at * m_scale},
                      {QStringLiteral("imageWidth"), width * m_scale},
                      {QStringLiteral("imageHeight"), m_layoutHeight * m_scale},
                      {QStringLiteral("pageSide"), side},
                      {QStringLiteral("itemData"), m_entry},
                      {QStringLiteral("mediaClick"), media}});
}

void SpreadPageLogic::doubleTap(double x)
{
    if (!canZoom())
        return;
    if (!m_zoomed) {
        m_zoomed = true;
        raise(BrochureEvents::DISABLE_SCROLL);
        prepareZoom(x);
        zoomTo(ZOOM_SCALE);
        return;
    }
    // Called while m_zoomed is still true, so in portrait only the content width returns and the
    // scroll width stays. The mask and the panning end later, in resetZoom(), once the tween has
    // finished.
    widthsBack();
    m_zoomed = false;
    Q_EMIT zoomChanged();
    raise(BrochureEvents::ENABLE_SCROLL);
    zoomTo(1);
}

// Sets the origin and widths before the scale grows. A portrait spread zooms on the half that was
// touched and has the other masked: at width 800 and scale 1, x = 300 gives origin 0 and content
// width 400, x = 500 gives origin 400 and content width 800.
void SpreadPageLogic::prepareZoom(double x)
{
    const bool onePage = isOnePage(spreadType());
    if (m_mode == LANDSCAPE) {
        m_originX = onePage ? m_imageWidth / 2 : 0;
        m_contentWidth = m_scrollWidth = onePage ? m_imageWidth * 2 : m_imageWidth;
    } else if (onePage) {
        m_contentWidth = m_imageWidth;
    } else if (x <= m_imageWidth / 2 * m_scale) {
        m_originX = 0;
        m_zoomedHalf = LEFT;
        m_contentWidth = m_imageWidth / 2;
        Q_EMIT maskRequested(RIGHT);
    } else {
        m_originX = m_imageWidth / 2;
        m_zoomedHalf = RIGHT;
        m_contentWidth = m_imageWidth;
        Q_EMIT maskRequested(LEFT);
    }
    Q_EMIT zoomChanged();
}

void SpreadPageLogic::pinchUpdate(double factor, double x, bool first, bool last)
{
    if (!canZoom())
        return;
    raise(BrochureEvents::DISABLE_SCROLL);
    if (first) {
        // A running zoom would go on writing the scale against the fingers.
        m_tween->stop();
        const bool portraitOnePage = m_mode != LANDSCAPE && isOnePage(spreadType());
        // An already zoomed page keeps its half; a new pinch does not choose again.
        if (!m_zoomed && !portraitOnePage)
            prepareZoom(x);
    }
    // Each update adds its change to the scale: 1.5 with factor 1.1 gives 1.6. An update that
    // would reach MIN_PINCH_SCALE or less is dropped, not clamped.
    if (m_scale + (factor - 1) > MIN_PINCH_SCALE)
        setScale(m_scale + (factor - 1));
    if (!last)
        return;
    // On release, a scale of 2 or more settles at 2 and one of 1 or less at 1. Anything between,
    // such as 1.6, stays as it is with panning on at once, since no tween runs to turn it on.
    if (m_scale >= ZOOM_SCALE) {
        m_zoomed = true;
        raise(BrochureEvents::DISABLE_SCROLL);
        zoomTo(ZOOM_SCALE);
    } else if (m_scale <= 1) {
        // Cleared before widthsBack(), which then resets the scroll width in portrait too.
        m_zoomed = false;
        widthsBack();
        raise(BrochureEvents::ENABLE_SCROLL);
        zoomTo(1);
    } else {
        m_zoomed = true;
        m_panning = true;
        raise(BrochureEvents::DISABLE_SCROLL);
    }
    Q_EMIT zoomChanged();
}

void SpreadPageLogic::zoomTo(double scale)
{
    m_tween->setTo(scale);
    m_tween->start();
}

void SpreadPageLogic::zoomEnded()
{
    if (m_destroyed)
        return;
    // The tween's target tells the direction: a finished zoom in turns panning on, a finished zoom
    // out clears the half and the mask.
    if (m_tween->to() >= ZOOM_SCALE) {
        m_panning = true;
        Q_EMIT zoomChanged();
        return;
    }
    resetZoom();
}

void SpreadPageLogic::resetZoom()
{
    m_panning = false;
    m_zoomedHalf.clear();
    Q_EMIT maskRequested(QString());
    Q_EMIT zoomChanged();
}

void SpreadPageLogic::widthsBack()
{
    m_contentWidth = m_imageWidth;
    if (m_mode == LANDSCAPE || !m_zoomed)
        m_scrollWidth = m_imageWidth;
}

void SpreadPageLogic::tearDown()
{
    // Set first and never cleared, so a tween or tap that still reports afterwards is ignored.
    m_destroyed = true;
    Scheduler::current().cancel(m_timer);
    m_pending = false;
    m_tween->stop();
}
