#pragma once

#include "core/time/Scheduler.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

class EventBus;
class Tween;

// Base of every overlay: laid over the whole application, it slides in from the bottom or from
// the right, and removes itself once it has slid out again. An overlay is a QML file whose root
// is PopOverView; openers create a new one for each showing and call open(). Its events
// (PopOverViewEvent) are raised on the overlay (popOverViewEvent) and on the bus.
class PopOverView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString DIRECTION_UP READ directionUp CONSTANT)
    Q_PROPERTY(QString DIRECTION_RIGHT READ directionRight CONSTANT)
    Q_PROPERTY(QString screenName READ screenName WRITE setScreenName NOTIFY tagsChanged)
    Q_PROPERTY(QString viewPageName READ viewPageName WRITE setViewPageName NOTIFY tagsChanged)
    Q_PROPERTY(QString viewSection READ viewSection WRITE setViewSection NOTIFY tagsChanged)
    Q_PROPERTY(QVariant viewData READ viewData WRITE setViewData NOTIFY tagsChanged)
    Q_PROPERTY(QString viewClassName READ viewClassName WRITE setViewClassName NOTIFY tagsChanged)
    Q_PROPERTY(QString viewType READ viewType WRITE setViewType NOTIFY tagsChanged)
    Q_PROPERTY(QString openFrom READ openFrom WRITE setOpenFrom NOTIFY tagsChanged)
    Q_PROPERTY(QString viewOpenFrom READ viewOpenFrom WRITE setViewOpenFrom NOTIFY tagsChanged)
    Q_PROPERTY(QVariant popData READ popData WRITE setPopData NOTIFY popDataChanged)
    Q_PROPERTY(bool closeKeyboardOnTap READ closeKeyboardOnTap WRITE setCloseKeyboardOnTap NOTIFY
                   tagsChanged)
    Q_PROPERTY(bool isOpen READ isOpen WRITE setIsOpen NOTIFY isOpenChanged)
public:
    static inline const QString DIRECTION_UP_VALUE = QStringLiteral("up");
    static inline const QString DIRECTION_RIGHT_VALUE = QStringLiteral("right");

    explicit PopOverView(QQuickItem* parent = nullptr);
    ~PopOverView() override;

    QString directionUp() const { return DIRECTION_UP_VALUE; }
    QString directionRight() const { return DIRECTION_RIGHT_VALUE; }
    QString screenName() const { return m_screenName; }
    void setScreenName(const QString& name);
    QString viewPageName() const { return m_viewPageName; }
    void setViewPageName(const QString& name);
    QString viewSection() const { return m_viewSection; }
    void setViewSection(const QString& section);
    QVariant viewData() const { return m_viewData; }
    void setViewData(const QVariant& data);
    QString viewClassName() const { return m_viewClassName; }
    void setViewClassName(const QString& name);
    QString viewType() const { return m_viewType; }
    void setViewType(const QString& type);
    QString openFrom() const { return m_openFrom; }
    void setOpenFrom(const QString& tag);
    QString viewOpenFrom() const { return m_viewOpenFrom; }
    void setViewOpenFrom(const QString& tag);
    QVariant popData() const { return m_popData; }
    void setPopData(const QVariant& data);
    bool closeKeyboardOnTap() const { return m_closeKeyboardOnTap; }
    void setCloseKeyboardOnTap(bool on);
    bool isOpen() const { return m_isOpen; }
    void setIsOpen(bool open);

    QString direction() const { return m_direction; }
    double duration() const { return m_duration; }

    // direction "up" (also when empty) or "right"; an empty openFrom keeps the tag; duration in
    // seconds, 0 keeps the last one; delay in milliseconds before the slide starts.
    Q_INVOKABLE void open(const QString& direction = QString(), const QString& openFrom = QString(),
                          double duration = 1, int delay = 0);
    // Slides out the way the overlay came in; duration in seconds, 0 keeps the last one.
    Q_INVOKABLE void close(double duration = 1);
    Q_INVOKABLE void hide();
    Q_INVOKABLE void show();
    // Raises a PopOverViewEvent type on the overlay and on the bus.
    Q_INVOKABLE void raiseEvent(const QString& type);

Q_SIGNALS:
    void tagsChanged();
    void popDataChanged();
    void isOpenChanged();
    void popOverViewEvent(const QString& type);
    // The overlay's own tear-down at the end of its close: release resources here.
    void tearDown();
    // A press anywhere on the overlay once it has slid in, while it closes the keyboard on a
    // tap; also on a text field, and before the pressed item has it.
    void touchedDown();

protected:
    void componentComplete() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void slideIn();
    void slideTo(double target, std::function<void()> done);
    void finishClose();
    void tearDownOverlay();
    void listenToTaps(bool on);
    void recordPageLoad();
    void addBackground();
    QSizeF stageSize() const;
    QString slideProperty() const;
    EventBus* bus() const;

    QString m_screenName;
    QString m_viewPageName;
    QString m_viewSection;
    QVariant m_viewData;
    QString m_viewClassName;
    QString m_viewType;
    QString m_openFrom;
    QString m_viewOpenFrom;
    QVariant m_popData;
    bool m_closeKeyboardOnTap = false;
    bool m_isOpen = false;
    bool m_closing = false;
    bool m_listening = false;
    QString m_direction = DIRECTION_UP_VALUE;
    double m_duration = 1;
    Scheduler::Handle m_slideTimer = 0;
    Tween* m_slide = nullptr;
};
