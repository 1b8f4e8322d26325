#pragma once

#include "core/context/Context.h"
#include "core/context/PresentationModel.h"
#include "launch/utils/ScreenFlow.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class AppConfigModel;
class IPageLoadTracker;
class SyncModel;

// The model of the two user-type screens of a first run, the user-type screen (UserTypeView)
// and the self-appointment landing (UserTypeSelfApptView). A choice records itself in the user
// record (never saved here: the screen that completes the set-up saves it), records the click
// for analytics and raises a navigation event, which the screen on show turns into the next
// screen (showRepLogin, showBrochure, showFindRep). The layout follows the market settings
// read when the screen is built:
//
//     repMode (enableRepModeOnUserType != 0): circles for representative login and continue;
//     footerShown: the representative footer bar (landing setting 0, not in repMode);
//     continueLinkShown: the continue link (not in repMode, needRepToBrowse not "1").
class UserTypePresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool repMode READ repMode NOTIFY layoutChanged)
    Q_PROPERTY(bool footerShown READ footerShown NOTIFY layoutChanged)
    Q_PROPERTY(bool continueLinkShown READ continueLinkShown NOTIFY layoutChanged)
    Q_PROPERTY(bool backActive READ backActive NOTIFY layoutChanged)
public:
    static inline const QString USER_TYPE_VIEW = QStringLiteral("UserTypeView");
    static inline const QString USER_TYPE_SELF_APPT_VIEW = QStringLiteral("UserTypeSelfApptView");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void setUp() override;

    bool repMode() const { return m_repMode; }
    bool footerShown() const { return m_footerShown; }
    bool continueLinkShown() const { return m_continueLinkShown; }
    // No back in the single-brand app.
    bool backActive() const { return m_backActive; }
    // Reads the settings again (each time a screen is built).
    Q_INVOKABLE void refreshLayout();

    // ---- The choices of the user-type screen ---------------------------------------------
    Q_INVOKABLE void doRepLogin();
    // Nothing at all while a sync runs.
    Q_INVOKABLE void skipRepLogin();
    Q_INVOKABLE void findMyRep();
    Q_INVOKABLE void findARep();

    // ---- The choices of the landing ------------------------------------------------------
    Q_INVOKABLE void shopBrochure();
    // Leaves isRep and supportFullRepOrd to the login chain.
    Q_INVOKABLE void landingRepLogin();
    Q_INVOKABLE void becomeRep();

    // ---- Back buttons --------------------------------------------------------------------
    Q_INVOKABLE void userTypeBack(bool isComingFromSelfAppt);
    Q_INVOKABLE void landingBack();

    // ---- The screens the navigation events ask for ---------------------------------------
    Q_INVOKABLE void showRepLogin();
    Q_INVOKABLE void showBrochure();
    // FindARepView or FindMyRepView, opened as from the start and not from the menu.
    Q_INVOKABLE void showFindRep(const QString& viewClass);

Q_SIGNALS:
    void layoutChanged();

private:
    void track(const QString& linkName) const;
    void setIsRep(int isRep);
    bool selfApptLanding() const;
    bool startedAfresh() const;

    AppConfigModel* m_appConfig = nullptr;
    SyncModel* m_sync = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    ScreenFlow m_flow;
    bool m_repMode = false;
    bool m_footerShown = false;
    bool m_continueLinkShown = false;
    bool m_backActive = false;
};
