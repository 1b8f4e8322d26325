#pragma once

#include "BranchPositionPM.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantMap>

// The branch detail: its address block, and directions from the device position to the
// branch in the device's map app (the platform's own on iOS, the web map elsewhere).
class BranchDetailViewPM : public BranchPositionPM {
    Q_OBJECT
    QML_ELEMENT
    // The settings are read once the model is wired.
    Q_PROPERTY(bool wired READ isWired NOTIFY wiredChanged)
public:
    using BranchPositionPM::BranchPositionPM;

    void wire(Context& context) override;
    void setUp() override { Q_EMIT wiredChanged(); }
    bool isWired() const { return m_config != nullptr; }
    void subscribe(EventBus& bus) override;

    // The notice that the user leaves the app; continue asks for the device position.
    Q_INVOKABLE void confirmDirections();
    Q_INVOKABLE QString addressBlock(const QVariantMap& branch) const;
    // The directions address for the branch from the model's device position; empty for a
    // branch without a position.
    Q_INVOKABLE QUrl directionsAddress(const QVariantMap& branch) const;
    // Hands it to the device; false when there is none or the device refused it.
    Q_INVOKABLE bool showDirections(const QVariantMap& branch) const;

Q_SIGNALS:
    void wiredChanged();

private:
    class AppConfigModel* m_config = nullptr;
};
