#pragma once

#include <QString>

class AppConfigModel;

// Where a deal picture is loaded from: web addresses (http, https) through the shared image
// cache, packaged pictures only in demonstration mode; anything else is not loaded.
class DealsImageSource {
public:
    // The address when it is a web address, else "".
    static QString webAddress(const QString& address);
    // What QML opens for a packaged picture in demonstration mode, else "".
    static QString packaged(const QString& address, const AppConfigModel* appConfig);
};
