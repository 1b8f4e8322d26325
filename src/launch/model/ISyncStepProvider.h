#pragma once

#include "launch/model/vo/SyncStep.h"

#include <QList>

// A bean whose feature takes part in the sync: it names its steps (SyncStep), and the sync
// manager places them by name in the chains' order. Asked once while the container wires its
// beans, so a step may use the bean's collaborators only when it runs.
class ISyncStepProvider {
public:
    virtual ~ISyncStepProvider() = default;

    virtual QList<SyncStep> syncSteps() = 0;
};
