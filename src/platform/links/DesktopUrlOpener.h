#pragma once

#include "UrlOpener.h"

// The desktop's handler for each kind of address (browser, mail program, file viewer).
class DesktopUrlOpener : public UrlOpener {
protected:
    bool launch(const QUrl& url) override;
};
