#pragma once

#include "forms/utils/HtmlLinkIndex.h"
#include "MobileFormCheckItemRule.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class EventBus;

// The HTML check box item: a check box beside a prompt written in simple HTML, whose links open
// the in-app browser (InAppLinkOpener: web addresses only) with the link's own text and address.
// The value is "1" ticked and "0" unticked whatever the field's request_attribute says; it
// stays "" until set or tapped. Setting text shows the box one pass later: "1" ticks it, any
// other non-empty value unticks it, "" leaves it; getText returns the value as set.
//
// A tap (boxTapped) takes the value, reports checkItemClick and then runs the required check.
// A new prompt replaces the shown text and its links at the next pass; a prompt whose markup
// gives no text keeps the text shown before.
class MobileFormHtmlCheckBoxItemRule : public MobileFormCheckItemRule {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString promptHtml READ promptHtml NOTIFY displayChanged)
    Q_PROPERTY(QColor linkNormal MEMBER m_linkNormal NOTIFY settingsChanged)
    Q_PROPERTY(QColor linkHover MEMBER m_linkHover NOTIFY settingsChanged)
    Q_PROPERTY(QColor linkActive MEMBER m_linkActive NOTIFY settingsChanged)
public:
    explicit MobileFormHtmlCheckBoxItemRule(QObject* parent = nullptr);

    QString promptHtml() const { return m_links.html(); }
    const HtmlLinkIndex& links() const { return m_links; }

    // Where the link taps go; a rule made by a screen's QML finds its screen's bus itself.
    void setBus(EventBus* bus) { m_bus = bus; }

    // A tap on a link of the shown prompt; its shown address.
    Q_INVOKABLE void linkTapped(const QString& token);

protected:
    void commitProperties() override;
    bool usesYesNo() const override { return false; }

private:
    EventBus* m_bus = nullptr;
    HtmlLinkIndex m_links;
    // The prompt whose links are shown.
    QString m_linkedPrompt;
    QColor m_linkNormal{0xED008C};
    QColor m_linkHover{0xB5006B};
    QColor m_linkActive{0x8A0052};
};
