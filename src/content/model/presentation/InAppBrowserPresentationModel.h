#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The in-app and social share browsers' link to the app: which addresses their web view may
// load. Web pages (http, https), the web pages and pictures packaged with the app and pictures
// the app stored in its own storage load; anything else (scripts, data, other local files, unknown
// schemes) leaves the page blank.
class InAppBrowserPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using PresentationModel::PresentationModel;

    // The address to load for url: url itself, a stored file's app-storage address as its
    // file address, or "" (logged by its scheme only, as addresses may carry tokens).
    Q_INVOKABLE QString loadableAddress(const QString& url) const;
    // Whether a loadable address is a stored file or a packaged picture: such a page is shown
    // with scripts off (a packaged page keeps them).
    Q_INVOKABLE bool isStoredFile(const QString& loadable) const;
};
