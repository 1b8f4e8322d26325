/*
 * Searches the raw QML text in three passes and gathers the findings in one list: unknown
 * constants of known classes, event slots whose class is unknown, then events named by strings.
 * The text is not parsed, so matches inside comments count too.
 */
#include "EventConstants.h"

#include <QRegularExpression>

namespace {
// Class.CONSTANT anywhere, and what Bus.raise( or a listener's event: names.
const QRegularExpression
    constantUse(QStringLiteral("\\b([A-Z][A-Za-z0-9]*)\\.([A-Z][A-Z0-9_]*)\\b"));
const QRegularExpression
    eventSlot(QStringLiteral("(?:\\bBus\\.raise\\(\\s*|\\bevent\\s*:\\s*)([A-Za-z_][A-Za-z0-9_]*)"
                             "\\.([A-Za-z_][A-Za-z0-9_]*)"));
const QRegularExpression stringEvent(
    QStringLiteral("\\bBus\\.raise\\(\\s*[\"']|\\beventClass\\s*:|\\bevent\\s*:\\s*[\"']"));
} // namespace

QStringList EventConstants::misspelt(const QString& qml)
{
    const QHash<QString, QSet<QString>>& known = names();
    QStringList found;
    auto uses = constantUse.globalMatch(qml);
    while (uses.hasNext()) {
        const QRegularExpressionMatch use = uses.next();
        const auto constants = known.constFind(use.captured(1));
        // An unknown class is passed over here, since the pattern also fits names that are no
        // events; the next pass reports it where an event is expected.
        if (constants != known.cend() && !constants->contains(use.captured(2)))
            found.append(use.captured(0));
    }
    auto named = eventSlot.globalMatch(qml);
    while (named.hasNext()) {
        const QRegularExpressionMatch listed = named.next();
        if (!known.contains(listed.captured(1)))
            found.append(listed.captured(0));
    }
    auto strings = stringEvent.globalMatch(qml);
    while (strings.hasNext())
        found.append(strings.next().captured(0));
    return found;
}
