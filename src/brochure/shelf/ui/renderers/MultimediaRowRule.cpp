/*
 * Drives the sideways swipe that uncovers a row's buttons, and the buttons' actions on the row's
 * shared record. The offset is 0 when closed and negative when shifted left. press() starts a
 * gesture, move() drags the row once the follow delay has passed, and release() hands over to
 * slideTo(), whose end in finishSlide() settles the open state; leave() settles it without a
 * slide. m_gesture stays set until that end, so a new press is refused while a released row still
 * slides. The list's scrolling is switched off while the row is dragged aside.
 */
#include "MultimediaRowRule.h"

#include "brochure/catalogue/model/IImageDownloadManager.h"
#include "brochure/shelf/utils/MultimediaRules.h"
#include "core/context/Context.h"
#include "core/model/RecordListModel.h"
#include "core/records/SharedRecords.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"
#include "core/utils/MarketDigits.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/utils/ComponentEvents.h"

#include <cmath>

namespace {
constexpr double SLOT = 77.5;
constexpr double ONE_BUTTON = 77;
constexpr double THRESHOLD = 76.5;
constexpr double KEEP_OPEN_EXTRA = 78;
const QString SECTION = QStringLiteral("Brochures");
const QString VIEW = QStringLiteral("BrochureView");
} // namespace

MultimediaRowRule::MultimediaRowRule(QObject* parent)
    : QObject(parent)
{
    // Slides and drags both move the row through setOffset(), so observers of the offset see one
    // stream of changes.
    m_slide.onStep([this](double value) { setOffset(value); });
    connect(&m_slide, &Tween::finished, this, &MultimediaRowRule::finishSlide);
}

// At scale 1 and width 320, one button reveals 77 and opens from 38.5. Two reveal 155 with a
// keep-open limit of 320 - 155 + 78 = 243; three reveal 232.5 with a limit of 165.5. More than
// three count as three, and none reveals 0.
MultimediaRowRule::Geometry MultimediaRowRule::geometry(int buttonCount, double scale,
                                                        double appWidth)
{
    Geometry geometry;
    if (buttonCount == 1) {
        geometry.revealWidth = ONE_BUTTON * scale;
        geometry.openThreshold = geometry.revealWidth / 2;
    } else {
        geometry.revealWidth = buttonCount > 1 ? SLOT * qMin(buttonCount, 3) * scale : 0;
        geometry.openThreshold = THRESHOLD * scale;
    }
    geometry.keepOpenLimit = appWidth - geometry.revealWidth + KEEP_OPEN_EXTRA * scale;
    return geometry;
}

QString MultimediaRowRule::pageLabel(bool isPageVisible, const QString& pageTxt, double pageNumber)
{
    // NaN stands for a missing page number and gives an empty label, like a hidden page.
    if (!isPageVisible || std::isnan(pageNumber))
        return {};
    return pageTxt + QLatin1Char(' ') + MarketDigits::of(QString::number(pageNumber));
}

QUrl MultimediaRowRule::thumbnailSource(const QString& mediaType, const QString& thumbnailURL,
                                        const QString& imageLocalPath, const QString& mediaUrl)
{
    // The app's own packaged pictures (the demonstration data's), or web addresses.
    const auto remote = [](const QString& address) {
        if (Assets::isPackagedPath(address))
            return MultimediaRules::packagedUrl(address);
        const QUrl url(address);
        const QString scheme = url.scheme().toLower();
        return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? url : QUrl();
    };
    // A video is shown by its thumbnail address even if a local path is set; other media prefer
    // the local file and fall back to the media address when no path is stored.
    if (mediaType == QLatin1String("video"))
        return remote(thumbnailURL);
    if (imageLocalPath.isEmpty())
        return remote(mediaUrl);
    const QString file = AppStorage::pathOfAddress(imageLocalPath);
    // A stored path that resolves to no file gives an empty URL; the media address is not tried in
    // its place.
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

void MultimediaRowRule::setButtonCount(int count)
{
    m_buttons = count;
    updateGeometry();
}

void MultimediaRowRule::setScaleFactor(double scale)
{
    m_scale = scale;
    updateGeometry();
}

void MultimediaRowRule::setAppWidth(double width)
{
    m_appWidth = width;
    updateGeometry();
}

void MultimediaRowRule::updateGeometry()
{
    m_geometry = geometry(m_buttons, m_scale, m_appWidth);
    Q_EMIT geometryChanged();
}

std::shared_ptr<MediaVO> MultimediaRowRule::item() const
{
    return m_rows ? m_rows->recordAt<MediaVO>(m_index) : nullptr;
}

void MultimediaRowRule::setOffset(double offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    Q_EMIT offsetChanged();
}

void MultimediaRowRule::setScrolling(bool on)
{
    // Writes the property just when it differs, so repeated calls during a drag cost the list
    // nothing.
    if (!m_list || m_list->property("interactive").toBool() == on)
        return;
    m_list->setProperty("interactive", on);
}

void MultimediaRowRule::stopFollowing()
{
    m_following = false;
    // A handle of 0 means no timer is waiting, which is why the timer's callback also resets it.
    if (m_follow)
        Scheduler::current().cancel(m_follow);
    m_follow = 0;
}

// ---- The gesture ------------------------------------------------------------------------------

bool MultimediaRowRule::press(double x)
{
    if (m_gesture)
        return false;
    // A gesture takes over from a closing slide.
    m_slide.stop();
    m_direction = Direction::None;
    m_gesture = true;
    m_pointerOut = false;
    setScrolling(true);
    ComponentEvents::raise(this, ViewEvent(ViewEvent::CLOSE_OPEN_ITEM,
                                           QVariantMap{{QStringLiteral("currentItem"), m_index}}));
    // Remembers the grab point relative to the row's offset, so a row that is already shifted does
    // not jump. At offset -155 a press at 200 stores 355, and a move to 210 then gives -145.
    m_pressX = x - m_offset;
    m_currentX = x;
    m_previousX = x;
    stopFollowing();
    // Until this delay ends move() returns false and the row stays put, which leaves a quick flick
    // to the list.
    m_follow = Scheduler::current().after(FOLLOW_DELAY_MS, this, [this] {
        m_follow = 0;
        m_following = true;
    });
    Q_EMIT stateChanged();
    return true;
}

bool MultimediaRowRule::move(double x)
{
    if (!m_gesture || !m_following)
        return false;
    m_previousX = m_currentX;
    m_currentX = x;
    // Equal positions keep the last direction, so a pause before lifting the finger does not lose
    // the swipe's sense.
    if (m_currentX < m_previousX)
        m_direction = Direction::Left;
    else if (m_currentX > m_previousX)
        m_direction = Direction::Right;
    double next = x - m_pressX;
    if (m_direction == Direction::Left && next < -m_geometry.revealWidth)
        next = -m_geometry.revealWidth;
    // The row cannot be dragged to the right of its closed place.
    setOffset(qMin(next, 0.0));
    if (m_offset < 0)
        setScrolling(false);
    return m_currentX != m_previousX;
}

void MultimediaRowRule::release()
{
    // The release of a press whose pointer left the content belongs to no gesture.
    if (m_pointerOut) {
        m_pointerOut = false;
        return;
    }
    // A press without a sideways move on a closed row ends here with no slide, so tap() holds
    // again straight away.
    if (m_direction == Direction::None && !m_open) {
        stopFollowing();
        m_gesture = false;
        Q_EMIT stateChanged();
        return;
    }
    if (!m_gesture && !m_open)
        return;
    stopFollowing();
    // Releasing an open row counts as a closing move whichever way it was dragged, so the opening
    // branch below is skipped.
    if (m_open)
        m_direction = Direction::Right;
    if (m_direction == Direction::Left) {
        // With two buttons at scale 1 the threshold is 76.5: released at -80 the row slides on to
        // -155, at -70 it returns to 0.
        const bool opens = m_offset <= -m_geometry.openThreshold;
        slideTo(opens ? -m_geometry.revealWidth : 0, SLIDE_MS, opens);
        return;
    }
    // At width 320 and scale 1 a two-button row resting at -155 has not passed -243 and closes,
    // while a three-button row at -232.5 is past -165.5 and stays open.
    const bool staysOpen = m_open && m_offset < -m_geometry.keepOpenLimit;
    slideTo(staysOpen ? -m_geometry.revealWidth : 0, SLIDE_MS, staysOpen);
}

void MultimediaRowRule::leave()
{
    // A sliding row finishes its slide.
    if (!m_gesture || m_slide.isRunning())
        return;
    stopFollowing();
    // Makes the release() that follows return at once, since the row is settled here; the next
    // press() clears the flag.
    m_pointerOut = true;
    if (m_direction == Direction::Left) {
        m_open = m_offset <= -m_geometry.openThreshold;
        setOffset(m_open ? -m_geometry.revealWidth : 0);
        if (!m_open)
            setScrolling(true);
    }
    m_gesture = false;
    Q_EMIT stateChanged();
}

bool MultimediaRowRule::tap() const
{
    // Refuses the tap while the row is open or in a gesture, including the slide after a release.
    return !m_open && !m_gesture;
}

void MultimediaRowRule::closeOpenItem()
{
    if (m_offset >= 0)
        return;
    m_direction = Direction::None;
    slideTo(0, CLOSE_MS, false);
}

void MultimediaRowRule::slideTo(double target, int ms, bool endsOpen)
{
    // Both values are kept for finishSlide(), which runs later and needs the outcome and direction
    // as they were at the start.
    m_slideOpens = endsOpen;
    m_slideLeft = m_direction == Direction::Left;
    m_slide.stop();
    m_slide.setFrom(m_offset);
    m_slide.setTo(target);
    m_slide.setDuration(ms);
    m_slide.start();
}

void MultimediaRowRule::finishSlide()
{
    m_open = m_slideOpens;
    m_gesture = false;
    m_direction = Direction::None;
    // Scrolling stays off just for a row opened by a left swipe; a row that closed or was kept
    // open by release() gives it back.
    if (!(m_open && m_slideLeft))
        setScrolling(true);
    Q_EMIT stateChanged();
}

// ---- The buttons ------------------------------------------------------------------------------

void MultimediaRowRule::track(const QString& channel, const QVariantMap& extra) const
{
    // Looked up at each press; without a context or tracker the click goes unrecorded and the
    // button's own action is unaffected.
    const Context* context = Context::of(this);
    IPageLoadTracker* tracker = context ? context->get<IPageLoadTracker>() : nullptr;
    if (!tracker)
        return;
    QVariantMap data;
    const QVariantMap view = m_viewData.toMap();
    for (const char* field : {"campaignYear", "campaignNum", "brochureName", "brochureType"}) {
        const QString key = QString::fromLatin1(field);
        // Fields the view data lacks are left out of the record, not sent empty.
        if (view.contains(key))
            data.insert(key, view.value(key));
    }
    data.insert(QStringLiteral("linkName"),
                QStringLiteral("Brochure:") + m_user + QStringLiteral(":Extra:") + channel);
    data.insert(QStringLiteral("pageName"), VIEW);
    data.insert(QStringLiteral("eventType"), QStringLiteral("Brochure:") + channel);
    // Inserted last, so an extra value replaces a common one with the same key.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        data.insert(it.key(), it.value());
    tracker->track(SECTION, VIEW, QStringLiteral("trackClick"), data);
}

void MultimediaRowRule::pressShare()
{
    const std::shared_ptr<MediaVO> media = item();
    if (!media)
        return;
    ComponentEvents::raise(this, ShareEvent(ShareEvent::SHARE_BROCHURE,
                                            QVariantMap{{QStringLiteral("url"), media->mediaUrl}}));
    // The same link name in markets of the second network.
    track(QStringLiteral("Facebook"),
          {{QStringLiteral("socialSharing"),
            QStringLiteral("Facebook:") + media->mediaType + QStringLiteral(" Sharing:fb user")}});
}

void MultimediaRowRule::pressMail()
{
    const std::shared_ptr<MediaVO> media = item();
    if (!media)
        return;
    // Hands over the shared record itself, so the receiver can see whether a local picture exists
    // and later changes to it.
    ComponentEvents::raise(this, ViewEvent(ViewEvent::SEND_MESSAGE, QVariant::fromValue(media)));
    track(QStringLiteral("Email"), {});
}

void MultimediaRowRule::pressFavorite()
{
    const std::shared_ptr<MediaVO> media = item();
    if (!media)
        return;
    // Any flag value other than 1 counts as not marked, so the press marks it.
    const bool selected = media->isOptedFarorite != 1;
    // Read before the update below clears the path; marking leaves this empty, so no file is
    // deleted then.
    const QString stored = selected ? QString() : media->imageLocalPath;
    if (!stored.isEmpty()) {
        const Context* context = Context::of(this);
        if (auto* files = context ? context->get<IImageDownloadManager>() : nullptr)
            files->deleteFile(stored);
    }
    // The flag and path must be updated before the event goes out: MyFavoritesPM::setFavorite()
    // reads the flag to add or remove the item, and an empty path to start a download.
    SharedRecords::update(media, [selected](MediaVO& record) {
        record.isOptedFarorite = selected ? 1 : 0;
        if (!selected)
            record.imageLocalPath.clear();
    });
    ComponentEvents::raise(this,
                           ViewEvent(ViewEvent::SET_FAVORITE,
                                     QVariantMap{{QStringLiteral("VO"), QVariant::fromValue(media)},
                                                 {QStringLiteral("selected"), selected}}));
}
