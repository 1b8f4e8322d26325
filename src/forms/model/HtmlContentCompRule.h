#pragma once

#include "forms/utils/HtmlLinkIndex.h"
#include "MobileFormItemBase.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class EventBus;

// The HTML content item: a prompt in simple HTML alone, with live links (InAppLinkOpener), no
// check box and no error line. Its value is stored and returned, never shown. It is valid until
// told otherwise: validate changes nothing, showError makes it invalid, hideError valid, and
// setting required or editable makes it invalid.
class HtmlContentCompRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString promptHtml READ promptHtml NOTIFY displayChanged)
    Q_PROPERTY(QColor linkNormal MEMBER m_linkNormal NOTIFY settingsChanged)
    Q_PROPERTY(QColor linkHover MEMBER m_linkHover NOTIFY settingsChanged)
    Q_PROPERTY(QColor linkActive MEMBER m_linkActive NOTIFY settingsChanged)
public:
    explicit HtmlContentCompRule(QObject* parent = nullptr);

    QString formType() const override { return QStringLiteral("toggle"); }
    Q_INVOKABLE void validate() override {}
    Q_INVOKABLE void showError(const QString&) override { setValid(false); }
    Q_INVOKABLE void hideError() override { setValid(true); }

    QString promptHtml() const { return m_links.html(); }
    const HtmlLinkIndex& links() const { return m_links; }
    void setBus(EventBus* bus) { m_bus = bus; }

    Q_INVOKABLE void linkTapped(const QString& token);

Q_SIGNALS:
    void displayChanged();

protected:
    void commitProperties() override;

private:
    EventBus* m_bus = nullptr;
    HtmlLinkIndex m_links;
    QString m_shownPrompt;
    QColor m_linkNormal{0xED008C};
    QColor m_linkHover{0xB5006B};
    QColor m_linkActive{0x8A0052};
};
