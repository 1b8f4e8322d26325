#pragma once

#include "core/context/PresentationModel.h"

#include <QtQml/qqmlregistration.h>

class GlobalViewManager;

// The outcome screens of a submission lead only back: to the bag screen beneath, built anew.
class OrderOutcomePM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT

public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    Q_INVOKABLE void back();

private:
    GlobalViewManager* m_views = nullptr;
};
