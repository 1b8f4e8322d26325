#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Where a deal pop-over's scrolling content stands while the number keypad is up: the area
// gives the keypad 130 of its height, a row added while scrolled moves the content 80 on,
// and the box of such a row comes back 150 below where the content stood when the row was
// added; for any other box the content waits half a second and then brings its container
// into view. Lengths are unscaled here and multiplied by scale.
class DealsKeypadScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool keypadShown READ keypadShown WRITE setKeypadShown NOTIFY changed)
    Q_PROPERTY(double scale MEMBER m_scale NOTIFY changed)
    // The area's height without the keypad.
    Q_PROPERTY(double fullHeight MEMBER m_fullHeight NOTIFY changed)
    Q_PROPERTY(double areaHeight READ areaHeight NOTIFY changed)
    Q_PROPERTY(int intoViewDelay READ intoViewDelay CONSTANT)
public:
    static constexpr double KEYPAD_ROOM = 130;
    static constexpr double ROW_OFFSET = 150;
    static constexpr double ADDED_ROW_STEP = 80;
    static constexpr int INTO_VIEW_DELAY_MS = 500;

    using QObject::QObject;

    bool keypadShown() const { return m_keypadShown; }
    void setKeypadShown(bool shown);
    double areaHeight() const;
    int intoViewDelay() const { return INTO_VIEW_DELAY_MS; }

    // The scroll position after a row was added at contentY.
    Q_INVOKABLE double afterRowAdded(double contentY) const;
    // Whether a row added at that scroll position is brought back at once, without the wait.
    Q_INVOKABLE bool jumpsToRow(double rowScrollPos) const { return rowScrollPos > 0; }
    Q_INVOKABLE double rowJump(double rowScrollPos, double contentHeight) const;
    // The least move that shows top..bottom (its top when it is taller than the area).
    Q_INVOKABLE double intoView(double top, double bottom, double contentY,
                                double contentHeight) const;

Q_SIGNALS:
    void changed();

private:
    double withinContent(double contentY, double contentHeight) const;

    bool m_keypadShown = false;
    double m_scale = 1;
    double m_fullHeight = 0;
};
