#pragma once

#include "core/context/PresentationModel.h"
#include "shell/ui/view/PopOverView.h"
#include "WishlistViewPresentationModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class AppConfigModel;
class BexaMobileApp;
class GlobalViewManager;
class Event;
class ICustomerDetailsModel;
class ILoginModel;
class IOrderingBlock;
class IPageLoadTracker;
class IProdTypeLimitModel;
class LanguageModel;
class WishlistModel;

// The representative bag screen's rules beside its presentation model: the four sort keys, the
// row settings of full ordering, the removal question, the customer picker, the analytics, and
// the checks before the bag is sent (ordering blocked, one validated line, then the password or
// the PIN). A PIN counts only while this screen's PIN pop-over exists, and a password answer
// only while the sign-in model's caller mark is this screen's; the typed password is never kept.
class RepWishlistViewRule : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WishlistViewPresentationModel* presentationModel READ presentationModel WRITE
                   setPresentationModel NOTIFY wired)
    Q_PROPERTY(bool fullOrdering READ fullOrdering NOTIFY wired)
    Q_PROPERTY(bool debugMode READ debugMode NOTIFY wired)
    Q_PROPERTY(QVariantMap rowSettings READ rowSettings NOTIFY wired)
    Q_PROPERTY(bool pinPopOverShown READ pinPopOverShown NOTIFY pinPopOverChanged)
public:
    static inline const QString REP_WISHLIST_VIEW = QStringLiteral("rep_wishlist_view");
    static inline const QString SECTION = QStringLiteral("Orders");
    static inline const QString VIEW = QStringLiteral("RepWishlistView");
    static inline const QString PICKER_TARGET = QStringLiteral("wishlist_view_label");
    static constexpr int PICKER_DELAY_MS = 500;

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    WishlistViewPresentationModel* presentationModel() const { return m_pm; }
    void setPresentationModel(WishlistViewPresentationModel* pm);
    bool fullOrdering() const;
    bool debugMode() const;
    // The presets of the representative rows under full ordering; none elsewhere.
    QVariantMap rowSettings() const;
    bool pinPopOverShown() const { return !m_pinPopOver.isNull(); }

    // The sort field of a drop-down entry.
    Q_INVOKABLE static QString sortKey(int index);
    // The quantity limit of the line's product type under full ordering, else -1.
    Q_INVOKABLE int maxQuantity(const QVariant& line) const;
    // The bag product text of the page data.
    Q_INVOKABLE QString productIds() const;
    Q_INVOKABLE void track(const QString& section, const QString& view, const QString& action,
                           const QVariantMap& data) const;
    Q_INVOKABLE void trackLine(const QString& eventType, const QString& linkName,
                               const QVariant& line, const QString& viewPageName) const;
    // Asks whether to remove the line; on Yes it leaves the store and the bag list, and
    // lineRemoved follows.
    Q_INVOKABLE void confirmRemoval(const QVariant& line, const QString& viewPageName);
    // Stores an edited line; the bag recounts and announces the count.
    Q_INVOKABLE void saveLine(const QVariant& line) const;
    Q_INVOKABLE void openCustomerPicker();
    Q_INVOKABLE QVariant selectedCustomer() const;
    // The footer's submit: the checks, then the password pop-up or pinWanted.
    Q_INVOKABLE void submit();
    // The PIN pop-over the screen opened; an earlier one is disposed of.
    Q_INVOKABLE void pinPopOverOpened(QQuickItem* popOver);
    Q_INVOKABLE void trackSubmitOrder() const;
    // The address of a screen by its name (a placeholder until it is built).
    Q_INVOKABLE QUrl screenUrl(const QString& name) const;
    Q_INVOKABLE void pushScreen(const QString& name, const QVariant& data = {}) const;
    // Pops this screen without a transition and opens quick add from the bag.
    Q_INVOKABLE void openQuickAdd() const;

Q_SIGNALS:
    void wired();
    void pinPopOverChanged();
    void pinWanted();
    void lineRemoved(int row);

protected:
    void tearDown() override;

private:
    void showPasswordPopup();
    void checkPassword(const QString& password);
    bool checkRunning() const;
    void onPasswordValid();
    void onPasswordInvalid();
    void onNetworkFailure();
    void onValidatePin(const Event& event);
    void onPinPopOverClosed();
    void removeLine(const QVariant& line, const QString& viewPageName);
    void openForgotPassword();
    QString text(const QString& key) const;

    WishlistViewPresentationModel* m_pm = nullptr;
    WishlistModel* m_wishlist = nullptr;
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    ILoginModel* m_login = nullptr;
    IOrderingBlock* m_orderingBlock = nullptr;
    IProdTypeLimitModel* m_limits = nullptr;
    ICustomerDetailsModel* m_customers = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    const BexaMobileApp* m_app = nullptr;
    GlobalViewManager* m_views = nullptr;
    QPointer<PopOverView> m_pinPopOver;
    QPointer<PopOverView> m_picker;
};
