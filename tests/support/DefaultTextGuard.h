#pragma once

#include <QStringList>

class QQuickItem;

// A screen of a demonstration market shows its market's texts: a bracketed default (the words
// of a key the market's table has no text for) is a fault there. Plain screen tests run on the
// defaults, so only the screens of a demonstration run are held to it.
class DefaultTextGuard {
public:
    // Fails the running test for each visible text item below root that shows a bracketed
    // default, alone or inside a longer text.
    static void check(const QQuickItem* root);

    // The bracketed defaults shown below root, one description each.
    static QStringList shown(const QQuickItem* root);
};
