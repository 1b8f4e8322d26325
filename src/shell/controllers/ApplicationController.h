#pragma once

#include "ControllerPart.h"
#include "ControllerState.h"
#include "core/context/Bean.h"
#include "core/context/ConfigurationError.h"

#include <typeinfo>
#include <vector>

// The spine of the app: it owns the application's lifecycle, reacts to the application signals
// and to the app-wide events, and drives the application object, the models and the global
// overlays. It holds no screen of its own, and no logic either: each concern is a
// ControllerPart made here, and the parts share ControllerState.
//
// Beans of the shell and below are taken by type; beans of the features above the shell by the
// interfaces they offer (ControllerState::feature), and their events by the bus. Never
// injected into other beans.
class ApplicationController : public Bean {
    Q_OBJECT
public:
    explicit ApplicationController(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    ControllerState& state() { return m_state; }

    template <class T>
    T& part() const
    {
        for (ControllerPart* candidate : m_parts) {
            if (auto* match = dynamic_cast<T*>(candidate))
                return *match;
        }
        throw ConfigurationError(QStringLiteral("the controller has no part %1")
                                     .arg(QString::fromLatin1(typeid(T).name())));
    }

private:
    template <class T>
    void add()
    {
        m_parts.push_back(new T(*this));
    }

    ControllerState m_state;
    std::vector<ControllerPart*> m_parts;
};
