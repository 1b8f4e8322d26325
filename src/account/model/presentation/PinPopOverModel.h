#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class IPageLoadTracker;

// What the PIN pop-overs ask of the app besides the bus: the busy overlay taken down when they
// are cancelled, and the click recorded when their pad's forgotten-PIN check has succeeded.
class PinPopOverModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    Q_INVOKABLE void hideBusyOverlay() const;
    // The click on the forgot-PIN path of the pop-over viewClass, shown as pageName.
    Q_INVOKABLE void trackEditPinLink(const QString& section, const QString& viewClass,
                                      const QString& pageName) const;

private:
    IPageLoadTracker* m_tracker = nullptr;
};
