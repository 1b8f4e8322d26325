#pragma once

#include <QtGlobal>

// One process-wide handle of a device interface: the app's own, handed in where the app is put
// together as the function that gives it (made on first use), and one a test installs in its
// place. Neither is owned; both outlive every caller.
template <class T>
class HandedIn {
public:
    using App = T& (*)();

    T& current(const char* name) const
    {
        if (m_installed)
            return *m_installed;
        // A program that handed in none is put together wrongly, and goes no further.
        if (!m_app)
            qFatal("%s: none was handed in", name);
        return m_app();
    }
    void provide(App app) { m_app = app; }
    void install(T* handle) { m_installed = handle; }

private:
    App m_app = nullptr;
    T* m_installed = nullptr;
};
