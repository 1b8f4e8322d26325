#pragma once

#include "RepSearchPresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
struct AppConfigVO;
class IPageLoadTracker;

// The find-my-representative screen's model: which fields the market shows, the search by the
// representative's details (fixed fields or the configurable form), the search text above the
// results, and where a search leads: the results, the search by the customer's own e-mail, or
// the find-a-representative screen. It acts on every search outcome while it lives.
class FindMyRepPresentationModel : public RepSearchPresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString repSearchMode READ repSearchMode NOTIFY screenChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY screenChanged)
    Q_PROPERTY(QVariantMap lastSearch READ lastSearch NOTIFY screenChanged)
    Q_PROPERTY(bool fromMenu READ fromMenu NOTIFY screenChanged)
    Q_PROPERTY(bool formShown READ formShown NOTIFY screenChanged)
    Q_PROPERTY(QVariantList formFields READ formFields NOTIFY screenChanged)
    Q_PROPERTY(bool emailShown READ emailShown NOTIFY screenChanged)
    Q_PROPERTY(bool phoneShown READ phoneShown NOTIFY screenChanged)
    Q_PROPERTY(bool nicknameShown READ nicknameShown NOTIFY screenChanged)
    Q_PROPERTY(bool nameAddrShown READ nameAddrShown NOTIFY screenChanged)
    Q_PROPERTY(bool emailSeparatorShown READ emailSeparatorShown NOTIFY screenChanged)
    Q_PROPERTY(bool phoneSeparatorShown READ phoneSeparatorShown NOTIFY screenChanged)
    Q_PROPERTY(bool nicknameSeparatorShown READ nicknameSeparatorShown NOTIFY screenChanged)
public:
    static inline const QString MODE = QStringLiteral("findMyRep");
    static inline const QString SECTION = QStringLiteral("Find a Representative");
    static inline const QString PAGE_NAME =
        QStringLiteral("Find a Representative:Find My Representative");

    using RepSearchPresentationModel::RepSearchPresentationModel;

    void wire(Context& context) override;
    void setUp() override;

    // The six texts as entered; missing ones count as empty.
    Q_INVOKABLE void findARep(const QString& firstName, const QString& lastName,
                              const QString& city, const QString& nickName, const QString& repEmail,
                              const QString& phoneNumber);
    Q_INVOKABLE void getMyRepList(const QVariantMap& record);
    Q_INVOKABLE void openPrivacyStatement();

    // The search button. Fixed form: {firstName, lastName, city, nickName, phoneNumber,
    // repEmail}; the configurable form: whether it validated, and its data.
    Q_INVOKABLE void findTapped(const QVariantMap& fields);
    Q_INVOKABLE void findByFormTapped(bool valid, const QVariantMap& data);
    Q_INVOKABLE void footerTapped(const QString& backView);
    Q_INVOKABLE void showResults();
    // No result: the e-mail search, or the find-a-representative screen, as the market says.
    Q_INVOKABLE void showNoResult(const QString& backView);
    Q_INVOKABLE void showFieldError();
    // The screen's height for the soft keyboard's height (0 when closed).
    Q_INVOKABLE static qreal heightWithKeyboard(qreal storedHeight, qreal keyboardHeight);

    // The search text for the fixed fields, trimmed as searched.
    static QString searchTextOf(const QString& firstName, const QString& lastName,
                                const QString& city, const QString& nickName,
                                const QString& repEmail, const QString& phoneNumber);

    QString repSearchMode() const { return m_repSearchMode; }
    QString errorText() const { return m_errorText; }
    QVariantMap lastSearch() const { return m_lastSearch; }
    bool fromMenu() const;
    bool formShown() const;
    QVariantList formFields() const;
    bool emailShown() const;
    bool phoneShown() const;
    bool nicknameShown() const;
    bool nameAddrShown() const;
    bool emailSeparatorShown() const;
    bool phoneSeparatorShown() const;
    bool nicknameSeparatorShown() const;

Q_SIGNALS:
    void screenChanged();

protected:
    EventKey foundEvent() const override;
    EventKey notFoundEvent() const override;

private:
    bool fieldShown(QString AppConfigVO::*setting) const;
    void pushFindARep(const QString& backView);
    void startTap();
    void track(const QString& linkName);
    void setErrorText(const QString& key);

    AppConfigModel* m_config = nullptr;
    IPageLoadTracker* m_tracker = nullptr;

    QString m_repSearchMode;
    QString m_errorText;
    QVariantMap m_lastSearch;
};
