#pragma once

#include "AddOnStepPM.h"
#include "core/time/Scheduler.h"
#include "SalesToolsStep.h"

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class NativeLocalDataModel;

// The sales tools step of the checkout, one per screen: the market's tabs, each tab's rows of
// the representative catalogue read after 500 + 500 ms behind the busy overlay, the working
// values and the button on every quantity change, the soft-limit alert, the customer overlay,
// the add through the merge and what a successful add changes.
class RepOnlyMaterialsPM : public AddOnStepPM {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stepCounter READ stepCounterText NOTIFY configured)
    Q_PROPERTY(QString pageName READ pageName NOTIFY configured)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY configured)
    Q_PROPERTY(int prodLimit READ prodLimit NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY rowsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY countsChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY countsChanged)
public:
    static constexpr int LOAD_DELAY_MS = 500;
    static inline const QString SUBMIT_TAG =
        QStringLiteral("repOnlyMaterialsPM_submitRepOnlyMaterials");

    using AddOnStepPM::AddOnStepPM;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void configure(const QVariantMap& navigation) override;

    // Each time the screen becomes active: the first tab again, its quantities dropped.
    Q_INVOKABLE void activate();
    // The tab bar shows a tab: its rows are read afresh.
    Q_INVOKABLE void tabAnnounced(int index);
    Q_INVOKABLE void quantityChanged(int row, const QString& text);
    Q_INVOKABLE void buttonTapped();
    // The customer overlay's confirm; "0" or empty for no customer.
    Q_INVOKABLE void customerConfirmed(const QString& customerId);
    // The back icon and Previous mark the step, then go back.
    Q_INVOKABLE void backTapped();

    bool submitRepOnlyMaterials(const QList<OfferWishlistItemVO>& items);
    const SalesToolsStep& step() const { return m_step; }

    QString stepCounterText() const;
    QString pageName() const;
    QVariantList tabs() const;
    int prodLimit() const { return m_settings.prodLimit; }
    QVariantList rows() const { return m_step.rows(); }
    bool emptyShown() const { return m_emptyShown; }
    QString emptyText() const { return text(m_emptyKey); }
    QString buttonLabel() const { return text(m_step.buttonLabelKey()); }
    bool buttonEnabled() const { return m_step.buttonEnabled(); }

Q_SIGNALS:
    void selectTab(int index);
    void rowsChanged();
    void countsChanged();
    void customerOverlayRequested();
    void bandRequested(const QString& message);
    void quantitiesReset();

protected:
    void tearDown() override;

private:
    QString selectedKey() const;
    void readRows();
    void showRows(const QVariantList& read);
    void markVisited() const;
    void askCustomerOrAdd();
    void add(const QString& customerId);
    void onMergeSucceeded();
    void onMergeFailed();

    NativeLocalDataModel* m_native = nullptr;
    QList<SalesToolsStep::Tab> m_tabs;
    int m_selected = -1;
    SalesToolsStep::Settings m_settings;
    SalesToolsStep m_step;
    bool m_emptyShown = false;
    QString m_emptyKey;
    bool m_awaiting = false;
    int m_sentTotal = 0;
    Scheduler::Handle m_timer = 0;
};
