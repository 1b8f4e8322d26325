#pragma once

#include "AddOnStepPM.h"
#include "BrochurePacksStep.h"

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class IBrochurePackBooking;
class IBrochurePacks;

// The brochure packs step of the checkout, one per screen: loads the packs once per sync,
// lists the order's campaign's packs, recounts on every quantity change, checks the minimum
// and the soft limit before a send, sends through the merge and books the send when its merge
// succeeded, then goes on to the next step or, outside the flow, reports the added packs.
class BrochurePacksPM : public AddOnStepPM {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stepCounter READ stepCounterText NOTIFY configured)
    Q_PROPERTY(QString pageName READ pageName NOTIFY configured)
    Q_PROPERTY(int prodLimit READ prodLimit NOTIFY configured)
    Q_PROPERTY(QString headerText READ headerText NOTIFY countsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool contentShown READ contentShown NOTIFY rowsChanged)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY rowsChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY countsChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY countsChanged)
public:
    static inline const QString SUBMIT_TAG = QStringLiteral("brochurePacks_SubmitOffers");
    static inline const QString IS_BROCHURE_PACKS_LOADED = QStringLiteral("isBrochurePacksLoaded");

    using AddOnStepPM::AddOnStepPM;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void configure(const QVariantMap& navigation) override;

    // Each time the screen becomes active.
    Q_INVOKABLE void activate();
    // Offline: the alert and nothing else.
    Q_INVOKABLE void getBrochurePacks();
    // A row's box changed; the recount follows.
    Q_INVOKABLE void quantityChanged(int row, const QString& text);
    Q_INVOKABLE void buttonTapped();
    // The back icon and Previous: the marking on what this visit added, then back.
    Q_INVOKABLE void backTapped();

    bool submitOffer(const QList<OfferWishlistItemVO>& items);
    const BrochurePacksStep& step() const { return m_step; }

    QString stepCounterText() const { return stepCounter(1); }
    QString pageName() const;
    int prodLimit() const { return m_settings.prodLimit; }
    QString headerText() const;
    QVariantList rows() const { return m_rows; }
    bool contentShown() const { return m_contentShown; }
    bool emptyShown() const { return m_emptyShown; }
    QString buttonLabel() const { return text(m_step.buttonLabelKey()); }
    bool buttonEnabled() const { return m_step.buttonEnabled(); }

Q_SIGNALS:
    void countsChanged();
    void rowsChanged();
    // Outside the flow, after a successful send.
    void bandRequested(const QString& message);
    // Every row's box goes back to "0".
    void quantitiesReset();

protected:
    void tearDown() override;

private:
    double orderPackCount() const;
    void showBrochurePacks();
    void onPacksLoaded();
    void onPacksFailed();
    void continueTapped();
    void addTapped();
    void showMinimumAlert(bool sendOnCancel);
    void showQuantityAlert();
    void send();
    void nextStep();
    void mark(int figure) const;
    void onMergeSucceeded();
    void onMergeFailed();

    IBrochurePacks* m_packs = nullptr;
    IBrochurePackBooking* m_booking = nullptr;
    BrochurePacksStep::Settings m_settings;
    BrochurePacksStep m_step;
    QVariantList m_rows;
    bool m_contentShown = false;
    bool m_emptyShown = false;
    int m_headerCount = 0;
    std::optional<BrochurePacksStep::Send> m_sent;
};
