#pragma once

#include "core/context/PresentationModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class GlobalViewManager;
class IOrderSubmission;
class LanguageModel;

// What the submission error screen reads of the refused submission: one block per order of
// a refused multiple selection, and its one way on, the saved orders list.
class OrderSubmissionErrorRule : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList orderBlocks READ orderBlocks NOTIFY orderBlocksChanged)
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // {name: "frstNm lastNm", campaign: the first word of msol_cmpgn_ends, " ", cmpgnNr}.
    QVariantList orderBlocks() const;
    Q_INVOKABLE void backToMyOrders() const;

Q_SIGNALS:
    // The rule is wired only after the screen has read it once.
    void orderBlocksChanged();

private:
    IOrderSubmission* m_orders = nullptr;
    LanguageModel* m_language = nullptr;
    GlobalViewManager* m_views = nullptr;
};
