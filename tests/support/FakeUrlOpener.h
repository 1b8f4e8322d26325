#pragma once

#include "platform/links/UrlOpener.h"

#include <QList>
#include <QUrl>

// Records every address and file the app hands to the device instead of opening it; installs
// itself as the app's opener while it lives. Refused schemes never reach it.
class FakeUrlOpener : public UrlOpener {
public:
    FakeUrlOpener();
    ~FakeUrlOpener() override;

    const QList<QUrl>& opened() const { return m_opened; }
    QUrl last() const { return m_opened.isEmpty() ? QUrl() : m_opened.last(); }
    // What launch answers, as a device that cannot open the address would.
    void setAccepts(bool accepts) { m_accepts = accepts; }

protected:
    bool launch(const QUrl& url) override;

private:
    QList<QUrl> m_opened;
    bool m_accepts = true;
};
