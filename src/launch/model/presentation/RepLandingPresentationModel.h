#pragma once

#include "core/context/Context.h"
#include "core/context/PresentationModel.h"
#include "launch/utils/ScreenFlow.h"

#include <QtQml/qqmlregistration.h>
#include <QUrl>

class AppConfigModel;
class IPageLoadTracker;

// The model of the landing splash (RepLandingView): it shows the market's splash image saved by
// the load chain and, the market's fullRepOrdering.splashTimeout seconds after the screen
// became active, moves on by itself: to the representative login in representative-only
// markets (appMode "REP", with isRep 1), else to the user-type screen. Leaving the screen
// earlier drops the move.
class RepLandingPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY imageSourceChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // The saved image as a local file; empty when none is stored.
    QUrl imageSource() const { return m_imageSource; }
    Q_INVOKABLE void activate();
    int timeoutMs() const;

Q_SIGNALS:
    void imageSourceChanged();

protected:
    void tearDown() override;

private:
    void moveOn();

    AppConfigModel* m_appConfig = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    ScreenFlow m_flow;
    QUrl m_imageSource;
};
