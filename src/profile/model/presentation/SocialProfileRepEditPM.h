#pragma once

#include "core/context/PresentationModel.h"
#include "core/events/Event.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
class IFindRepModel;
class IPageLoadTracker;
class LanguageModel;
class NetworkManager;
class SocialProfileRepEditModel;
class SocialProfileRepModel;
class VanityNameModel;

// The public profile editor's rules: the form from the market's field list, filled from the
// stored profile; Save (validation, the position from the address pick-list or by geocoding,
// then the save request only when something changed); Cancel, asking first when edited; the
// listing switch, confirmed before it goes off; the vanity name check; the privacy link and
// the map link. Every way out runs the waiting-view check and asks the screen to close
// (closeRequested).
//
// One Save at a time: a Save or map request waiting for its position or its answer ignores
// the next tap, and only the answers this editor asked for move it on; a failure of either
// call ends the wait with the edits kept. The map link never saves or closes the editor: it
// opens the map (mapRequested) when a position is known and otherwise only hides the busy
// overlay; its mark ends with each map request and at the start of every Save.
class SocialProfileRepEditPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MobileFormEngine* form READ form WRITE setForm NOTIFY formChanged)
    Q_PROPERTY(QString openFrom READ openFrom WRITE setOpenFrom NOTIFY openFromChanged)
    Q_PROPERTY(QString pageName READ pageName NOTIFY namesChanged)
    Q_PROPERTY(QString section READ section NOTIFY namesChanged)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY namesChanged)
    Q_PROPERTY(bool showMapLink READ showMapLink NOTIFY namesChanged)
    Q_PROPERTY(bool showNote READ showNote NOTIFY namesChanged)
    Q_PROPERTY(bool touchDownClosesKeyboard READ touchDownClosesKeyboard CONSTANT)
public:
    static inline const QString VIEW = QStringLiteral("SocialProfileRepEdit");
    static inline const QString OPT_IN_ITEM = QStringLiteral("findRepOptIn");
    static inline const QString OPENED_FROM_PROFILE = QStringLiteral("SocialProfileRepView");
    static inline const QString NOT_AVAILABLE = QStringLiteral("Not available, please try again.");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;
    void setUp() override;

    MobileFormEngine* form() const { return m_form; }
    void setForm(MobileFormEngine* form);
    QString openFrom() const { return m_openFrom; }
    void setOpenFrom(const QString& openFrom);
    QString pageName() const { return m_pageName; }
    QString section() const { return m_section; }
    bool saveEnabled() const { return m_saveEnabled; }
    bool showMapLink() const;
    bool showNote() const;

    // Gives the form its phone rule, the stored profile and then the field list.
    Q_INVOKABLE void setUpForm();
    // The stored profile as the form reads it, the address as a nested object.
    QVariantMap prefill() const;

    Q_INVOKABLE void save(bool topButton);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void openMap();
    Q_INVOKABLE void openPrivacy();
    // The given profile object to the gateway, behind the busy overlay.
    Q_INVOKABLE void loadProfileEditService(const QVariantMap& profile);

    // The screen's height for the soft keyboard's height (0 when closed).
    Q_INVOKABLE static qreal heightWithKeyboard(qreal storedHeight, qreal keyboardHeight);
    // On iOS any touch-down on the editor, a field's too, clears the focus and gives the editor
    // its stored height back at once.
    static bool touchDownClosesKeyboard();

    QString selectedLatitude() const { return m_selectedLatitude; }
    QString selectedLongitude() const { return m_selectedLongitude; }
    bool isRepAddressAvailable() const { return m_isRepAddressAvailable; }

Q_SIGNALS:
    void formChanged();
    void openFromChanged();
    void namesChanged();
    void closeRequested();
    // latitude + "," + longitude, for the address map.
    void mapRequested(const QString& repLocation);

private:
    enum class Wait { None, Position, Answer };

    void onFormCreationComplete();
    void onCheckItemClicked(const QString& itemName, bool selected);
    void confirmHiding();
    void setOptIn(const QString& value);
    void collectAndLocate();
    void onGeoLocSuccess(const Event& event);
    void onGeoLocFailure();
    void onCallFailed();
    void finish(const std::optional<QPair<QString, QString>>& position);
    void onSocialProfileEdit();
    void announceProfile();
    void onFieldValidationError(const Event& event);
    void onVanityFocusOut(const Event& event);
    void onVanityNameAvl();
    void onVanityNameNotAvl();
    void updateDataWithLatLong(const Event& event);
    void openMapAt(const QString& latitude, const QString& longitude);
    void leave(bool refreshMenu);
    void waitingViewCheck();
    void trackClick(const QString& view, const QVariantMap& data);
    void trackCancel();
    void raise(const EventKey& key, const QVariant& data = {});
    QString text(const QString& key) const;

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    IFindRepModel* m_findRep = nullptr;
    SocialProfileRepModel* m_profile = nullptr;
    SocialProfileRepEditModel* m_edit = nullptr;
    VanityNameModel* m_vanity = nullptr;
    QPointer<MobileFormEngine> m_form;
    QString m_openFrom;
    QString m_pageName = QStringLiteral("RepSocialProfile:EditProfile");
    QString m_section = QStringLiteral("RepSocialProfile");
    bool m_saveEnabled = true;

    QString m_selectedLatitude;
    QString m_selectedLongitude;
    bool m_isRepAddressAvailable = false;
    Wait m_wait = Wait::None;
    QVariantMap m_collected;
    QPointer<MobileFormItemBase> m_vanityFormItem;
    bool m_vanityAsked = false;
    bool m_left = false;
};
