/*
 * Prepares the texts and picture addresses of wishlist lines without keeping any state. Amounts go
 * through Utils, page numbers through WishlistItemVO and MarketDigits. Stored pictures are first
 * resolved through AppStorage, while product pictures are built from a template; an address that
 * fails its check becomes an empty string.
 */
#include "WishlistLineFormat.h"

#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/ShownImageSource.h"
#include "core/utils/Utils.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcWishlistPicture, "bexa.wishlist.picture")

namespace {
const QString IMAGES_FOLDER = QStringLiteral("images");
const QString FSC_PLACEHOLDER = QStringLiteral("<PRODUCT_FSC>");
const QString WIDTH_PLACEHOLDER = QStringLiteral("<WIDTH>");

QString replacedOnce(QString text, const QString& placeholder, const QString& value)
{
    const qsizetype at = text.indexOf(placeholder);
    return at < 0 ? text : text.replace(at, placeholder.size(), value);
}
} // namespace

QString WishlistLineFormat::lineTotal(const Money& price, int quantity)
{
    return Utils::getLocaleCurrency(price * quantity);
}

QString WishlistLineFormat::currency(double amount)
{
    return Utils::getLocaleCurrency(amount);
}

QString WishlistLineFormat::pictureSource(const QString& path)
{
    const QString stored = AppStorage::pathOfAddress(path);
    if (!stored.isEmpty())
        return QUrl::fromLocalFile(stored).toString();
    if (!path.isEmpty() && QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path).toString();
    return path;
}

QString WishlistLineFormat::largePictureUrl(const QString& address)
{
    const QString stored = AppStorage::pathOfAddress(address);
    const QString path = stored.isEmpty() ? address : stored;
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        qCWarning(lcWishlistPicture) << "not opening a picture without an absolute path";
        return {};
    }
    // canonicalFilePath() follows links, removes ".." and gives "" for a file that does not exist,
    // so a missing picture is refused below too. Both sides are resolved, or a link above the
    // storage folder would make the prefixes differ.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString images = QFileInfo(AppStorage::filePath(IMAGES_FOLDER)).canonicalFilePath();
    // The added slash keeps a sibling such as "images2/a.png" from passing as part of "images".
    if (file.isEmpty() || images.isEmpty() || !file.startsWith(images + QLatin1Char('/'))) {
        qCWarning(lcWishlistPicture) << "not opening a picture outside the stored images";
        return {};
    }
    return QUrl::fromLocalFile(file).toString();
}

QString WishlistLineFormat::productImageUrl(const QString& urlTemplate, int fSC, int width)
{
    if (fSC == -1 || !urlTemplate.contains(FSC_PLACEHOLDER) ||
        !urlTemplate.contains(WIDTH_PLACEHOLDER))
        return {};
    // With number 123 and width 400, a template that ends in the two placeholders joined by a
    // slash ends in "123/400".
    const QString address =
        replacedOnce(replacedOnce(urlTemplate, FSC_PLACEHOLDER, QString::number(fSC)),
                     WIDTH_PLACEHOLDER, QString::number(width));
    // Tested before the https rule, which a packaged path without that scheme would not pass.
    if (Assets::isPackagedPath(address))
        return ShownImageSource::of(address);
    const QUrl url(address);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qCWarning(lcWishlistPicture) << "not using a product picture template that is not https";
        return {};
    }
    return address;
}

QString WishlistLineFormat::pageLabel(const QString& prefix, const QVariant& storedPage)
{
    bool isNumber = false;
    // Text that holds a number converts as well. 0 gives printed page 1 and 4 gives 5, while -1 or
    // a value that is no number gives 0 and so no label.
    const int stored = storedPage.toInt(&isNumber);
    const int printed = isNumber ? WishlistItemVO::printedPageOf(stored) : 0;
    return printed > 0 ? prefix + u' ' + MarketDigits::count(printed) : QString();
}
