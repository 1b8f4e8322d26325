/*
 * Keeps at most one busy overlay and one test popup on a single instance, and announces their
 * coming and going by signals. Showing an overlay first removes the old one completely, signals
 * included. The sync lock is tested only in showBusyLoader and hideBusyLoader, so it has to be set
 * after the sync overlay is shown and cleared before that overlay can be hidden.
 */
#include "LoadingManager.h"

#include "BusyLoader.h"
#include "SyncLoader.h"

#include <QJSEngine>

LoadingManager* LoadingManager::instance()
{
    static LoadingManager* const theInstance = new LoadingManager;
    return theInstance;
}

LoadingManager* LoadingManager::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the singleton and delete it on shutdown, leaving the
    // static pointer in instance() dangling.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

bool LoadingManager::isOpen()
{
    return instance()->m_isOpen;
}
bool LoadingManager::isSyncingRunning()
{
    return instance()->m_isSyncingRunning;
}
QObject* LoadingManager::loaderObject()
{
    return instance()->m_loader;
}
ILoader* LoadingManager::loader()
{
    // ILoader is not a QObject, so the cast goes across to the other base class; with no overlay
    // it gives null.
    return dynamic_cast<ILoader*>(loaderObject());
}
TestPopupView* LoadingManager::testPopup()
{
    return instance()->m_testPopup;
}

void LoadingManager::setIsSyncingRunning(bool running)
{
    // Clearing the lock hides nothing by itself; a hideBusyLoader call has to follow.
    LoadingManager* self = instance();
    if (self->m_isSyncingRunning == running)
        return;
    self->m_isSyncingRunning = running;
    Q_EMIT self->isSyncingRunningChanged();
}

void LoadingManager::setOpen(bool open)
{
    if (m_isOpen == open)
        return;
    m_isOpen = open;
    Q_EMIT isOpenChanged();
}

void LoadingManager::removeLoader()
{
    QObject* removed = m_loader;
    // Cleared before the signals, so a slot that asks for the loader gets null, and one that calls
    // back into a removal finds nothing to remove twice.
    m_loader.clear();
    if (!removed)
        return;
    Q_EMIT loaderChanged();
    // The view goes first: whoever drew the overlay lets go of it on loaderHidden.
    Q_EMIT loaderHidden(removed);
    removed->deleteLater();
}

void LoadingManager::showBusyLoader(bool isSync, bool withProgress, const QString& headerText,
                                    const QString& bodyText)
{
    LoadingManager* self = instance();
    if (self->m_isSyncingRunning)
        return;
    // When one overlay replaces another, isOpen stays true throughout and isOpenChanged is not
    // emitted; listeners see only the loader signals.
    self->removeLoader();
    self->setOpen(true);
    QObject* shown = nullptr;
    if (isSync) {
        auto* sync = new SyncLoader(self);
        // Empty texts are skipped so that the sync overlay keeps the ones it starts with.
        // withProgress has no effect on this branch.
        if (!headerText.isEmpty())
            sync->setHeaderText(headerText);
        if (!bodyText.isEmpty())
            sync->setBodyText(bodyText);
        shown = sync;
    } else {
        shown = new BusyLoader(withProgress, self);
    }
    // Stored before the signals, so that slots already find the new overlay through loader().
    self->m_loader = shown;
    Q_EMIT self->loaderChanged();
    Q_EMIT self->loaderShown(shown);
}

void LoadingManager::hideBusyLoader()
{
    LoadingManager* self = instance();
    if (self->m_isSyncingRunning)
        return;
    // Slots of isOpenChanged run while the old overlay is still set; it goes in the next step.
    self->setOpen(false);
    self->removeLoader();
}

void LoadingManager::addTestPopup()
{
    removeTestPopup();
    LoadingManager* self = instance();
    auto* popup = new TestPopupView(self);
    self->m_testPopup = popup;
    Q_EMIT self->testPopupChanged();
    Q_EMIT self->testPopupShown(popup);
}

void LoadingManager::addTextInTestPopup(const QString& text)
{
    if (!testPopup())
        addTestPopup();
    testPopup()->addText(text);
}

void LoadingManager::removeTestPopup()
{
    LoadingManager* self = instance();
    TestPopupView* removed = self->m_testPopup;
    self->m_testPopup.clear();
    if (!removed)
        return;
    Q_EMIT self->testPopupChanged();
    Q_EMIT self->testPopupRemoved(removed);
    removed->deleteLater();
}

void LoadingManager::setTextLookup(TextLookup lookup)
{
    instance()->m_textLookup = std::move(lookup);
}

QString LoadingManager::text(const QString& key, const QString& fallback)
{
    const TextLookup& lookup = instance()->m_textLookup;
    // Calling an empty std::function throws, hence the test. An empty result counts as a missing
    // key and gives the fallback.
    const QString found = lookup ? lookup(key) : QString();
    return found.isEmpty() ? fallback : found;
}

std::optional<std::pair<QString, QString>> LoadingManager::progressOf(const QVariant& data)
{
    const QVariantMap map = data.toMap();
    const QVariant downloaded = map.value(QStringLiteral("downloaded"));
    const QVariant total = map.value(QStringLiteral("total"));
    // Only an absent value is invalid, so a count of 0 passes. Data that is not a map converts to
    // an empty one and ends here too.
    if (!downloaded.isValid() || !total.isValid())
        return std::nullopt;
    return std::make_pair(downloaded.toString(), total.toString());
}
