#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The links a brochure is shared with, and the analytics of its shares. The brochure link
// fills the market's template: the first occurrence of each placeholder, in a fixed order,
// with the value as it is (no encoding: the web brochure site reads the link as it is built).
class BrochureShareRules {
public:
    struct Sharer {
        QString urlWebBrochure;
        QString languageCode;
        QString marketCode;
        QString vanityName;
        bool isRepresentative = false;
    };
    enum class Share { Mail, Social };

    // The brochure link; none when the template asks for the vanity name of a representative
    // who has none (the sharer is sent to create it instead). Other users without one get "d".
    static std::optional<QString> brochureLink(const Sharer& sharer, const QVariantMap& brochure);
    // The representative's shop: eStoreURL, "/" and the vanity name; none without a vanity name.
    static std::optional<QString> shopLink(const QString& eStoreURL, const QString& vanityName);
    // The click record of a share of the brochure; the second network records as the first.
    static QVariantMap clickData(const QVariantMap& brochure, bool isRepresentative, Share share);
};
