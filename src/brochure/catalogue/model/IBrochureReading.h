#pragma once

#include "brochure/catalogue/model/vo/SpreadVO.h"

#include <QList>
#include <QString>

// What the viewer screen reads and keeps in the brochure model: the pages of the brochure on
// screen, whether it is shown whole, as its mini edition or online, and the reading position
// it leaves behind for the next time it is built.
class IBrochureReading {
public:
    static inline const QString LANDSCAPE = QStringLiteral("Landscape");
    static inline const QString PORTRAIT = QStringLiteral("Portrait");

    struct ReadingPosition {
        int storedPageIndex = 0;
        double storedHorizontalPosition = 0;
        QString storedOrientationMode = PORTRAIT;
    };

    virtual ~IBrochureReading() = default;

    // isFullView: every spread, else the mini edition's.
    virtual bool fullView() const = 0;
    // currentBrcohurePages, as copies.
    virtual QList<SpreadVO> viewedPages() const = 0;
    // The mini spreads, numbered 0 to m - 1.
    virtual QList<SpreadVO> miniPages() const = 0;
    virtual bool onlineView() const = 0;
    virtual void setOnlineView(bool online) = 0;
    virtual ReadingPosition readingPosition() const = 0;
    virtual void setReadingPosition(const ReadingPosition& position) = 0;
};
