#pragma once

class QQuickItem;

// What a user reads must never be a key of the text table or a text with a placeholder left in
// it: a text read once before its table was wired shows the key, a replacement that missed a
// placeholder shows the braces. Checked on every settle of a Qt Quick test.
class ShownTextGuard {
public:
    // Fails the running test for each visible Text, TextEdit or TextInput below root that shows
    // a key of the text table as its whole text, or a "{name}" placeholder; each fault once per
    // test function.
    static void check(const QQuickItem* root);
};
