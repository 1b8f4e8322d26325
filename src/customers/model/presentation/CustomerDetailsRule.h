#pragma once

#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/PresentationModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "shell/ui/view/PopOverView.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

class AppConfigModel;
class CustomerDetailsModel;
class CustomerModel;
class Event;
class GlobalViewManager;
class ILoginModel;
class IPageLoadTracker;
class LanguageModel;

// The customer details screen's rules beside its customer list presentation model: the shown
// customer (taken once, when the screen is filled), its lines, icons and contact bar, and the
// deletion, which the representative confirms and then proves with the password (PIN switched
// off) or with the PIN in the screen's own PIN pop-over. A PIN counts only while that pop-over
// is open for this deletion, and a password answer only while the sign-in model's caller mark
// is this screen's; the typed password is never kept here.
class CustomerDetailsRule : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant customer READ customer NOTIFY customerChanged)
    Q_PROPERTY(QString originText READ originText NOTIFY customerChanged)
    Q_PROPERTY(QString nameLine READ nameLine NOTIFY customerChanged)
    Q_PROPERTY(QString addressText READ addressText NOTIFY customerChanged)
    Q_PROPERTY(QString cityLine READ cityLine NOTIFY customerChanged)
    Q_PROPERTY(QString postalLine READ postalLine NOTIFY customerChanged)
    Q_PROPERTY(QString mobileLine READ mobileLine NOTIFY customerChanged)
    Q_PROPERTY(QString dayLine READ dayLine NOTIFY customerChanged)
    Q_PROPERTY(QString emailLine READ emailLine NOTIFY customerChanged)
    Q_PROPERTY(bool showEdit READ showEdit NOTIFY customerChanged)
    Q_PROPERTY(bool showDelete READ showDelete NOTIFY customerChanged)
    Q_PROPERTY(QString userActionType READ userActionType NOTIFY customerChanged)
    Q_PROPERTY(bool pinDeletionPending READ pinDeletionPending NOTIFY pinDeletionChanged)
public:
    static inline const QString CALLER_KEY = QStringLiteral("coustomer_details_view");
    static constexpr int PASSWORD_POPUP_DELAY_MS = 100;

    explicit CustomerDetailsRule(QObject* parent = nullptr);

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    QVariant customer() const;
    QString originText() const;
    QString nameLine() const { return m_customer.displayName; }
    QString addressText() const;
    QString cityLine() const { return m_customer.addressVO.cityNm(); }
    QString postalLine() const { return m_customer.addressVO.pstlCd(); }
    QString mobileLine() const;
    QString dayLine() const;
    QString emailLine() const { return m_customer.emailAddrTxt; }
    bool showEdit() const;
    bool showDelete() const;
    QString userActionType() const;
    bool pinDeletionPending() const { return m_pinPopOver && m_pinPopOverForDeletion; }

    // Rebuilt on every activation.
    Q_INVOKABLE QVariantList contactEntries() const;
    // The stored record of the shown customer, for the edit pop-over.
    Q_INVOKABLE QVariant editRecord() const;
    // The address of a screen or pop-over by its name (a placeholder until it is built).
    Q_INVOKABLE QUrl screenUrl(const QString& name) const;
    Q_INVOKABLE void trackStartOrder();
    // The delete icon: the confirmation, whose Delete goes on by the PIN setting.
    Q_INVOKABLE void confirmDeletion();
    // The PIN pop-over the screen opened for the deletion.
    Q_INVOKABLE void pinPopOverOpened(QQuickItem* popOver);
    Q_INVOKABLE void pushScreen(const QString& name) const;
    Q_INVOKABLE void popScreen() const;

Q_SIGNALS:
    void customerChanged();
    void pinDeletionChanged();
    // Delete was confirmed with the PIN in use: the screen opens its PIN pop-over.
    void pinWanted();
    // The customer is gone and the book had no entry to update: the screen closes.
    void closeWanted();

protected:
    void tearDown() override;

private:
    void onDeleteConfirmed();
    void showPasswordPopup();
    void checkPassword(const QString& password);
    void onPasswordValid();
    void onPasswordInvalid();
    void onValidatePin(const Event& event);
    void deleteCustomer();
    void onDeleted();
    void openForgotPassword();
    int fullOrderingValue(int FullRepOrderingVO::*field, int fallback) const;
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) const;
    QString text(const QString& key) const;

    CustomerDetailsModel* m_customers = nullptr;
    CustomerModel* m_customerModel = nullptr;
    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    ILoginModel* m_login = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    GlobalViewManager* m_views = nullptr;
    CustomerDetailsVO m_customer;
    QPointer<PopOverView> m_pinPopOver;
    bool m_pinPopOverForDeletion = false;
    bool m_deletingOutsideBook = false;
};
