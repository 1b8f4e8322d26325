#pragma once

#include "brochure/catalogue/model/vo/MediaVO.h"
#include "core/model/RecordListModel.h"
#include "core/time/Scheduler.h"
#include "shell/utils/Tween.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantMap>

#include <memory>

// The rules of one multimedia row: its slide geometry, its swipe-to-reveal gesture machine and
// its three buttons. The row's QML feeds it presses, moves, releases and the pointer leaving
// (positions in the row, measured from the row's left edge), and draws the content at offset.
// The rule raises the row's events on itself, so they bubble through the row to the list's
// owner; the item is the shared record of the list's row (a std::shared_ptr<MediaVO> in the
// events' data). The list's vertical scrolling ("interactive") is only written on a change.
class MultimediaRowRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* listView MEMBER m_list NOTIFY changed)
    Q_PROPERTY(RecordListModel* rows MEMBER m_rows NOTIFY changed)
    Q_PROPERTY(int itemIndex MEMBER m_index NOTIFY changed)
    Q_PROPERTY(int buttonCount READ buttonCount WRITE setButtonCount NOTIFY geometryChanged)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY geometryChanged)
    Q_PROPERTY(double appWidth READ appWidth WRITE setAppWidth NOTIFY geometryChanged)
    Q_PROPERTY(double revealWidth READ revealWidth NOTIFY geometryChanged)
    Q_PROPERTY(double openThreshold READ openThreshold NOTIFY geometryChanged)
    Q_PROPERTY(double keepOpenLimit READ keepOpenLimit NOTIFY geometryChanged)
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(bool inGesture READ inGesture NOTIFY stateChanged)
    Q_PROPERTY(QString user MEMBER m_user NOTIFY changed)
    Q_PROPERTY(QVariant viewDataObj MEMBER m_viewData NOTIFY changed)
public:
    enum class Direction { None, Left, Right };

    struct Geometry {
        double revealWidth = 0;
        double openThreshold = 0;
        double keepOpenLimit = 0;
    };

    static constexpr int SLIDE_MS = 400;
    static constexpr int CLOSE_MS = 200;
    static constexpr int FOLLOW_DELAY_MS = 10;

    explicit MultimediaRowRule(QObject* parent = nullptr);

    // W, L and R for the buttons shown, all lengths times the scale factor.
    static Geometry geometry(int buttonCount, double scale, double appWidth);
    // pageTxt, a blank and the page number; empty when hidden or without a number.
    Q_INVOKABLE static QString pageLabel(bool isPageVisible, const QString& pageTxt,
                                         double pageNumber);
    // A video's thumbnail; another item's stored image (inside app storage only), else its
    // address. Only http and https addresses are fetched.
    Q_INVOKABLE static QUrl thumbnailSource(const QString& mediaType, const QString& thumbnailURL,
                                            const QString& imageLocalPath, const QString& mediaUrl);

    // A press on the content; true when it started a gesture (CLOSE_OPEN_ITEM is raised).
    Q_INVOKABLE bool press(double x);
    // True when the move changed the position: it is then not passed on to the containers.
    Q_INVOKABLE bool move(double x);
    Q_INVOKABLE void release();
    Q_INVOKABLE void leave();
    // A click on the content: true when it selects the item (neither open nor in a gesture).
    Q_INVOKABLE bool tap() const;
    // Slides content moved left back to 0 in 0.2 s, closing the row.
    Q_INVOKABLE void closeOpenItem();

    Q_INVOKABLE void pressShare();
    Q_INVOKABLE void pressMail();
    Q_INVOKABLE void pressFavorite();

    int buttonCount() const { return m_buttons; }
    void setButtonCount(int count);
    double scaleFactor() const { return m_scale; }
    void setScaleFactor(double scale);
    double appWidth() const { return m_appWidth; }
    void setAppWidth(double width);
    double revealWidth() const { return m_geometry.revealWidth; }
    double openThreshold() const { return m_geometry.openThreshold; }
    double keepOpenLimit() const { return m_geometry.keepOpenLimit; }
    double offset() const { return m_offset; }
    bool isOpen() const { return m_open; }
    bool inGesture() const { return m_gesture; }
    Direction direction() const { return m_direction; }

Q_SIGNALS:
    void changed();
    void geometryChanged();
    void offsetChanged();
    void stateChanged();

private:
    std::shared_ptr<MediaVO> item() const;
    void updateGeometry();
    void setOffset(double offset);
    void setScrolling(bool on);
    void stopFollowing();
    void slideTo(double target, int ms, bool endsOpen);
    void finishSlide();
    void track(const QString& channel, const QVariantMap& extra) const;

    QPointer<QObject> m_list;
    QPointer<RecordListModel> m_rows;
    int m_index = -1;
    int m_buttons = 0;
    double m_scale = 1;
    double m_appWidth = 0;
    Geometry m_geometry;
    QString m_user;
    QVariant m_viewData;

    double m_offset = 0;
    bool m_open = false;
    bool m_gesture = false;
    bool m_following = false;
    bool m_pointerOut = false;
    Direction m_direction = Direction::None;
    double m_pressX = 0;
    double m_currentX = 0;
    double m_previousX = 0;
    Scheduler::Handle m_follow = 0;
    Tween m_slide;
    bool m_slideOpens = false;
    bool m_slideLeft = false;
};
