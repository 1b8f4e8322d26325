#pragma once

#include "ControllerPart.h"
#include "shell/ui/view/PopOverView.h"

#include <QPointer>

class Event;
class IPageLoadTracker;

// The overlays that belong to no single screen and that features of every kind ask for by
// event: the in-app browser (pages, the legal notice, the terms, the privacy statement), the
// social share browser, the account notices, the public profile editor, and the busy and
// developer text overlays. At most one browser, share browser and editor is held; a new
// request replaces the one held.
class GlobalPopups : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // HTML text laid out from the right in right-to-left markets: its first paragraph tag
    // right-aligned, or the whole text in one right-aligned paragraph when it has none.
    static QString rightAlignedHtml(const QString& html);

    PopOverView* inAppBrowser() const { return m_inAppBrowser; }
    PopOverView* socialShareBrowser() const { return m_socialBrowser; }
    PopOverView* profileEditor() const { return m_profileEditor; }

private:
    void onOpenLegalNotice(const Event& event);
    void onOpenTerms();
    void onOpenPrivacy();
    void onOpenBrowser(const Event& event);
    void onCloseBrowser();
    void onBrowserDashboard();
    void onOpenSocialShareBrowser(const Event& event);
    void openAccountNotice(bool orderingBlocked);
    void onOpenEditView();
    void onShowBusyLoader();
    void onHideBusyLoader();
    void onAddTextInTestPopup(const Event& event);

    void openTextBrowser(const QString& pageName, const QString& section, const QString& title,
                         const QString& html);
    void openBrowser(const QVariantMap& properties);
    QVariantMap directionProperties() const;
    QString pageFor(const QString& rep, const QString& customer) const;

    IPageLoadTracker* m_tracker = nullptr;
    QPointer<PopOverView> m_inAppBrowser;
    QPointer<PopOverView> m_socialBrowser;
    QPointer<PopOverView> m_profileEditor;
};
