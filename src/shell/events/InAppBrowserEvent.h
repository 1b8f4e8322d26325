#pragma once

#include "core/events/Event.h"

// How any screen or component opens a web page inside the app: OPEN_BROWSER carries the page's
// address and the browser's heading, page name, section, footer and dashboard flags (all
// optional). It bubbles to the bus, where the application controller opens the browser.
class InAppBrowserEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("InAppBrowserEvent");

    static inline const EventKey OPEN_BROWSER{CLASS, QStringLiteral("open_browser")};
    // Closes the in-app and share browsers the controller holds.
    static inline const EventKey CLOSE_BROWSER{CLASS, QStringLiteral("close_browser")};
    // Raised by a browser opened with showDashboard as it closes: the order dashboard follows.
    static inline const EventKey SHOW_ORDER_DASHBOARD{CLASS,
                                                      QStringLiteral("show_order_dashboard")};

    static inline const QString TITLE = QStringLiteral("title");
    static inline const QString URL = QStringLiteral("url");
    static inline const QString VIEW_PAGE_NAME = QStringLiteral("viewPageName");
    static inline const QString VIEW_PAGE_SECTION = QStringLiteral("viewPageSection");
    static inline const QString HAS_FOOTER = QStringLiteral("hasFooter");
    static inline const QString SHOW_DASHBOARD = QStringLiteral("showDashboard");
    static inline const QString FOOTER_TEXT = QStringLiteral("footerText");

    explicit InAppBrowserEvent(const EventKey& key, const QString& title = {},
                               const QString& url = {})
        : Event(key, {}, true, false)
    {
        setField(TITLE, title);
        setField(URL, url);
        setField(VIEW_PAGE_NAME, QString());
        setField(VIEW_PAGE_SECTION, QString());
        setField(HAS_FOOTER, false);
        setField(SHOW_DASHBOARD, false);
        setField(FOOTER_TEXT, QString());
    }

    QString title() const { return field(TITLE).toString(); }
    QString url() const { return field(URL).toString(); }
};
