#pragma once

#include "core/context/PresentationModel.h"
#include "profile/model/vo/RepProfileVO.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
struct UserVO;
class GlobalViewManager;
class IBrochureModel;
class IPageLoadTracker;
class IRepProfileModel;
class IRepPublicProfile;
class ISyncBrochures;
class ISyncState;
class IZantModel;

// A representative's public profile screen, one model per screen: which parts of the profile
// the market shows, the form chosen at creation (web ordering, menu or shop with me), and shop
// with me, which makes the representative the customer's own and leads on to the bag, the
// brochure list or the web ordering view. Without a representative record the profile is empty
// and offers neither shop with me nor the contact bar.
class RepProfilePM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasRep READ hasRep NOTIFY changed)
    Q_PROPERTY(QString form READ form NOTIFY changed)
    Q_PROPERTY(QString viewSection READ viewSection NOTIFY changed)
    Q_PROPERTY(QString viewPageName READ viewPageName NOTIFY changed)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY changed)
    Q_PROPERTY(bool menuForm READ menuForm NOTIFY changed)
    Q_PROPERTY(bool shopWithMeShown READ shopWithMeShown NOTIFY changed)
    Q_PROPERTY(bool contactBarShown READ contactBarShown NOTIFY changed)
    Q_PROPERTY(bool notMineShown READ notMineShown NOTIFY changed)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY changed)
    Q_PROPERTY(QString nameText READ nameText NOTIFY changed)
    Q_PROPERTY(QString vanityText READ vanityText NOTIFY changed)
    Q_PROPERTY(QString emailText READ emailText NOTIFY changed)
    Q_PROPERTY(QString phoneText READ phoneText NOTIFY changed)
    Q_PROPERTY(QString cityStateText READ cityStateText NOTIFY changed)
    Q_PROPERTY(QString countyZipText READ countyZipText NOTIFY changed)
    Q_PROPERTY(QString aboutMeText READ aboutMeText NOTIFY changed)
    Q_PROPERTY(QVariantList contactEntries READ contactEntries NOTIFY changed)
public:
    static inline const QString FORM_WEB_ORDERING = QStringLiteral("webOrdering");
    static inline const QString FORM_MENU = QStringLiteral("menu");
    static inline const QString FORM_SHOP_WITH_ME = QStringLiteral("shopWithMe");
    static inline const QString WISHLIST_SHOP_WITH_ME = QStringLiteral("wishlist_shop_with_me");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Creation from the opening data {selectedRep, type, isFindARepResult}.
    Q_INVOKABLE void open(const QVariant& navData);
    Q_INVOKABLE void loadFieldAppConfigModel();
    Q_INVOKABLE void shopWithMeTapped();
    Q_INVOKABLE void checkCustAssociationWithRep();
    Q_INVOKABLE void onRepProfileLoaded();
    Q_INVOKABLE void notMineTapped();
    Q_INVOKABLE void showWishlist();
    Q_INVOKABLE void showZantView();
    Q_INVOKABLE void back();

    // The show switches, in their order: vanity, e-mail, phone, about me, city, county,
    // postal code, state, dialling prefix.
    bool showVanity = false;
    bool showEmail = false;
    bool showPhone = false;
    bool showAbtMe = false;
    bool showCity = false;
    bool showCounty = false;
    bool showZipCode = false;
    bool showStateCd = false;
    bool appendMobStdCode = false;

    bool hasRep() const { return m_rep.has_value(); }
    std::optional<RepProfileVO> selectedRep() const { return m_rep; }
    QString form() const { return m_form; }
    QString viewSection() const { return m_section; }
    QString viewPageName() const { return m_pageName; }
    QString titleKey() const;
    bool menuForm() const { return m_form == FORM_MENU; }
    bool shopWithMeShown() const { return hasRep() && m_form == FORM_SHOP_WITH_ME; }
    bool contactBarShown() const { return hasRep() && m_form == FORM_MENU; }
    bool notMineShown() const { return m_form != FORM_SHOP_WITH_ME; }
    QString photoUrl() const;
    QString nameText() const;
    QString vanityText() const;
    QString emailText() const;
    QString phoneText() const;
    QString cityStateText() const;
    QString countyZipText() const;
    QString aboutMeText() const;
    QVariantList contactEntries() const;

Q_SIGNALS:
    void changed();

private:
    bool isSyncing() const;
    // The representative as the clicks name them: first name, a blank and last name.
    QString repNameId() const;
    bool isWebOrdering(const QString& repFlag) const;
    void chooseForm(bool isFindARepResult);
    void push(const QString& viewClass, const QVariantMap& data = {});
    void writeChosenRep(UserVO& user) const;
    void completeInBag();
    void completeSetUp();

    AppConfigModel* m_config = nullptr;
    GlobalViewManager* m_views = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    IRepProfileModel* m_profile = nullptr;
    IRepPublicProfile* m_publicProfile = nullptr;
    IBrochureModel* m_brochures = nullptr;
    ISyncBrochures* m_brochureLoad = nullptr;
    ISyncState* m_sync = nullptr;
    IZantModel* m_zant = nullptr;

    std::optional<RepProfileVO> m_rep;
    QString m_form = FORM_SHOP_WITH_ME;
    QString m_section;
    QString m_pageName;
};
