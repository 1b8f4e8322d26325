#pragma once

#include <QString>

class PopOverView;
class QObject;

// Makes an overlay that a bean opens by itself (a manager has no screen to make it from): the
// screen of the view class, made in the engine that serves the app window's overlay host. The
// opener sets its fields and calls open(); the overlay deletes itself once closed.
class PopOverFactory {
public:
    // Null without an app window, or when the view class is not an overlay (logged).
    static PopOverView* create(const QString& viewClass, QObject* owner);
};
