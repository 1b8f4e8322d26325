#pragma once

#include "order/checkout/model/vo/CheckoutStepRowVO.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

struct FullRepOrderingVO;
struct RepPendingOrderDetailVO;
struct RepPendingOrderVO;

// The checkout step chain as the order summary and the review share it: the number of
// numbered steps, the add-on step rows with their progress, and which screen a row opens with
// which data object.
class CheckoutStepRows {
public:
    static inline const QString BROCHURE_PACK_VIEW = QStringLiteral("brochurePackView");
    static inline const QString DEMO_VIEW = QStringLiteral("demoView");
    static inline const QString OFFERS_VIEW = QStringLiteral("offersView");
    static inline const QString REP_ONLY_MATERIAL_VIEW = QStringLiteral("repOnlyMaterialView");
    static inline const QString TICKED = QStringLiteral("selectedIndicatorIcon");
    static inline const QString NOT_TICKED = QStringLiteral("lightGreyIndicatorIcon");

    // What the rows count: the add-on counts of the current detail record.
    struct Counts {
        double brochurePacks = 0;
        double demoItems = 0;
        double salesTools = 0;
        double partlyQualifiedOffers = 0;
        double fullyQualifiedOffers = 0;
        static Counts of(const RepPendingOrderDetailVO* detail);
    };
    // The steps the representative has left at least once (the selected order's marks).
    struct Marks {
        bool brochurePacks = false;
        bool demoItems = false;
        bool offers = false;
        bool salesTools = false;
        static Marks of(const RepPendingOrderVO* order);
    };
    // The values that go into the data object of the step screen pushed next.
    struct Switches {
        bool showSteps = false;
        bool navigationFromMenu = true;
        bool fromOutsideFlow = true;
        // A row tapped on its own opens its step outside the flow.
        static Switches rowTap() { return {}; }
        static Switches inFlow() { return {true, false, false}; }
    };
    struct Target {
        QString screen;
        QVariantMap data;
    };
    // The translation of a text key.
    using Texts = std::function<QString(const QString&)>;

    // 5, less one for each of the brochure packs, demo items and sales tools steps that is off.
    static int totalSteps(const FullRepOrderingVO& block);
    // The step total the step screens show; written on every activation of the summary.
    static void writeTotalSteps(const FullRepOrderingVO& block);

    // brochurePackWarning: the market setting enableBrocPackWarning.
    static QList<CheckoutStepRowVO> rows(const FullRepOrderingVO& block, int brochurePackWarning,
                                         const Counts& counts, const Marks& marks,
                                         const Texts& text);

    // The screen a row's view opens and its data object; an empty screen for an unknown view.
    static Target target(const QString& view, const Switches& switches, const QString& orderType,
                         bool supportFullRepOrd, const FullRepOrderingVO& block);

private:
    static CheckoutStepRowVO brochurePacksRow(int minimum, int warning, const Counts& counts,
                                              bool visited, const Texts& text);
    static CheckoutStepRowVO demoItemsRow(const Counts& counts, bool visited, const Texts& text);
    static CheckoutStepRowVO offersRow(const Counts& counts, bool visited, const Texts& text);
    static CheckoutStepRowVO salesToolsRow(const Counts& counts, bool visited, const Texts& text);
};
