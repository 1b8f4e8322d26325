#pragma once

#include <QString>
#include <QStringList>

class QQuickItem;

// The texts a user reads below an item, for the guards that fail a test on what they show.
class ShownTexts {
public:
    // What is wrong with a text, or the empty text.
    using Fault = QString (*)(const QString& text);

    // Each fault of a visible Text, TextEdit or TextInput below root, with the item that shows it.
    static QStringList faults(const QQuickItem* root, Fault faultOf);

    // Fails the running test for each fault not yet failed in this test function, so a screen
    // checked at every settle fails once for each.
    static void failOnce(const QStringList& faults);
};
