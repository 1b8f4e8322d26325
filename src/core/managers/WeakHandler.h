#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

// A caller's handler held weakly: bound to a receiver, it is never called once the receiver is
// gone, so a screen torn down while its alert is open cannot be called back. A handler without
// a receiver is always live. A handler may take the arguments or nothing.
// AlertListener done(this, [this](const AlertPopupEvent&) { ... });
template <class... Args>
class WeakHandler {
public:
    WeakHandler() = default;

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, WeakHandler>>>
    WeakHandler(F&& fn)
        : m_fn(adapt(std::forward<F>(fn)))
    {}

    template <class F>
    WeakHandler(QObject* receiver, F&& fn)
        : m_receiver(receiver)
        , m_bound(true)
        , m_fn(adapt(std::forward<F>(fn)))
    {}

    // Given, and its receiver (if it has one) still alive.
    bool isLive() const { return m_fn && (!m_bound || m_receiver); }
    explicit operator bool() const { return isLive(); }

    void operator()(Args... args) const
    {
        if (isLive())
            m_fn(args...);
    }

private:
    template <class F>
    static std::function<void(Args...)> adapt(F&& fn)
    {
        if constexpr (std::is_invocable_v<F, Args...>)
            return std::function<void(Args...)>(std::forward<F>(fn));
        else
            return [f = std::forward<F>(fn)](Args...) mutable { f(); };
    }

    QPointer<QObject> m_receiver;
    bool m_bound = false;
    std::function<void(Args...)> m_fn;
};
