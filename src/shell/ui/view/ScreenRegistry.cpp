/*
 * Turns a screen's class name into the URL of its QML file. The one shared instance scans the
 * resources a single time, on the first lookup, listing or add(), and answers from m_screens
 * afterwards. resolve() always returns a URL: that of the screen, or the placeholder's with the
 * flag set, so callers can tell the two apart.
 */
#include "ScreenRegistry.h"

#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>

namespace {
// Screens that the app opens by name before their features exist.
const QSet<QString>& plannedScreens()
{
    // Being listed here only silences the warning in resolve(). As soon as a file of that name is
    // found, the file is used.
    static const QSet<QString> names{
        QStringLiteral("OutageErrorView"),
        QStringLiteral("BrochureListView"),
        QStringLiteral("RepLoginView"),
        QStringLiteral("RepLockView"),
        QStringLiteral("RepSettingsView"),
        QStringLiteral("CustomerSettingsView"),
        QStringLiteral("SocialProfileRepView"),
        QStringLiteral("SocialProfileRepEdit"),
        QStringLiteral("CustomerListView"),
        QStringLiteral("QuickAddView"),
        QStringLiteral("WishlistView"),
        QStringLiteral("RepWishlistView"),
        QStringLiteral("OrderHistoryView"),
        QStringLiteral("BranchLocatorView"),
        QStringLiteral("ZantInAppView"),
        // Opened from the slide-out menu.
        QStringLiteral("PaymentView"),
        // The checkout step after the offers.
        QStringLiteral("ShippingView"),
        QStringLiteral("QuickPayView"),
        QStringLiteral("NoZuvaRivView"),
        QStringLiteral("SearchView"),
        QStringLiteral("ValidatePinPopOverView"),
    };
    return names;
}
} // namespace

ScreenRegistry& ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

QUrl ScreenRegistry::placeholderUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Bexa/Shell/ui/view/PlaceholderView.qml"));
}

void ScreenRegistry::scan()
{
    if (m_scanned)
        return;
    m_scanned = true;
    QDirIterator files(QStringLiteral(":/qt/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The folder may be at any depth, and the first file found keeps a name that occurs twice.
        // For example, ":/qt/qml/Bexa/Shell/ui/view/PlaceholderView.qml" is stored under
        // "PlaceholderView", with "qrc" put in front of the path to make the URL.
        if (path.contains(QLatin1String("/ui/view/")) &&
            !m_screens.contains(QFileInfo(path).completeBaseName()))
            m_screens.insert(QFileInfo(path).completeBaseName(),
                             QUrl(QStringLiteral("qrc") + path));
    }
}

ScreenRegistry::Screen ScreenRegistry::resolve(const QString& viewClass)
{
    scan();
    if (const auto found = m_screens.constFind(viewClass); found != m_screens.cend())
        return Screen{*found, false};
    if (!isPlanned(viewClass) && !m_warned.contains(viewClass)) {
        // Remembered, so each unknown name is reported once however often it is opened.
        m_warned.insert(viewClass);
        qWarning().noquote() << "ScreenRegistry: no screen named" << viewClass
                             << "- showing a placeholder";
    }
    return Screen{placeholderUrl(), true};
}

QStringList ScreenRegistry::screenNames()
{
    scan();
    QStringList names = m_screens.keys();
    // The keys of a hash come in no fixed order.
    names.sort();
    return names;
}

bool ScreenRegistry::isPlanned(const QString& viewClass) const
{
    return plannedScreens().contains(viewClass);
}

void ScreenRegistry::add(const QString& viewClass, const QUrl& url)
{
    scan();
    m_screens.insert(viewClass, url);
}
