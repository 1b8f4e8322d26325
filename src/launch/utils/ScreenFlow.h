#pragma once

#include "shell/ui/view/ViewNavigator.h"

#include <QPointer>
#include <QString>
#include <QVariant>

class Context;
class GlobalViewManager;

// How the launch screens move to the next screen: the app's view stack, reached through the
// navigation manager that holds it once the frame is built. Without a stack (no frame yet)
// every move is skipped.
class ScreenFlow {
public:
    void wire(Context& context);

    void push(const QString& viewClass, const QVariant& data = {},
              ViewNavigator::Transition transition = ViewNavigator::Default) const;
    void replace(const QString& viewClass, const QVariant& data = {},
                 ViewNavigator::Transition transition = ViewNavigator::Default) const;
    void pop() const;
    void popToFirst() const;
    // The class of the stack's first screen; "" without a stack.
    QString firstViewClass() const;

    ViewNavigator* navigator() const;

private:
    QPointer<GlobalViewManager> m_views;
};
