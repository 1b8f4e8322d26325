#pragma once

#include "MobileFormItemBase.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppConfigModel;
class EventBus;
class IDeliveryModeLookup;
class LanguageModel;

// The address list item: one level of an address hierarchy, or a telephone area code, chosen
// in the pick list instead of typed. It shows the chosen text, or its prompt while nothing is
// chosen; a tap on an enabled item raises textChange, on which its host (the form's
// AddressCascade) opens the pick list; the host writes the choice (setCode, then text) and
// resets lower levels by writing their prompt again.
//
// Reading back: "" while the prompt shows, the chosen code when the field's request_attribute
// is "code", else the text. The check first takes the shown value into the text, so a level
// reset to its prompt reads "" from its next check on.
//
// Market IN ("listIN" fields): the items "stCd", "cityNm", "postCd" and the hidden postal item
// "hiddenDropDown" keep the app-wide "other" city and postal code state of the configuration
// (selfAppointmentOtherValue, isOtherCitySelected, isOtherZipSelected, inPHOtherCityValue,
// inPHOtherZipValue, inPHOtherZipValue2): at every property pass each applies the last value
// set on any of them, showing the inputs for an "OTHER" city (on the city item) or postal code
// (on the hidden postal item), and asking the delivery mode of a numeric postal code.
class MobileFormListItemRule : public MobileFormItemBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY settingsChanged)
    Q_PROPERTY(QString dropDownType READ dropDownType WRITE setDropDownType NOTIFY settingsChanged)
    Q_PROPERTY(QString market READ market WRITE setMarket NOTIFY settingsChanged)
    Q_PROPERTY(QString code READ code NOTIFY settingsChanged)
    Q_PROPERTY(bool itemEnabled READ isItemEnabled WRITE setItemEnabled NOTIFY displayChanged)
    Q_PROPERTY(QString shownLabel READ shownLabel NOTIFY displayChanged)
    Q_PROPERTY(bool showsPrompt READ showsPrompt NOTIFY displayChanged)
    Q_PROPERTY(bool mainRowShown READ mainRowShown NOTIFY displayChanged)
    Q_PROPERTY(bool cityRowShown READ cityRowShown NOTIFY displayChanged)
    Q_PROPERTY(bool postalRowShown READ postalRowShown NOTIFY displayChanged)
    Q_PROPERTY(bool requiredMark READ isRequired NOTIFY displayChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY displayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY displayChanged)
    Q_PROPERTY(bool otherCityShown READ otherCityShown NOTIFY displayChanged)
    Q_PROPERTY(QString otherCityTitle READ otherCityTitle NOTIFY displayChanged)
    Q_PROPERTY(QString otherCityValue READ otherCityValue NOTIFY displayChanged)
    Q_PROPERTY(QString otherCityZipValue READ otherCityZipValue NOTIFY displayChanged)
    Q_PROPERTY(QString otherCityPlaceholder READ otherCityPlaceholder NOTIFY displayChanged)
    Q_PROPERTY(QString otherZipPlaceholder READ otherZipPlaceholder NOTIFY displayChanged)
    Q_PROPERTY(QString cityErrorText READ cityErrorText NOTIFY displayChanged)
    Q_PROPERTY(QString cityZipErrorText READ cityZipErrorText NOTIFY displayChanged)
    Q_PROPERTY(bool otherPostalShown READ otherPostalShown NOTIFY displayChanged)
    Q_PROPERTY(bool deliveryMessageShown READ deliveryMessageShown NOTIFY displayChanged)
    Q_PROPERTY(QString deliveryMessage READ deliveryMessage NOTIFY displayChanged)
    Q_PROPERTY(QString otherPostalValue READ otherPostalValue NOTIFY displayChanged)
    Q_PROPERTY(QString otherPostalErrorText READ otherPostalErrorText NOTIFY displayChanged)
public:
    static inline const QString TYPE_ADDRESS = QStringLiteral("address");
    static inline const QString TYPE_AREA_CODE = QStringLiteral("area_code");
    static inline const QString STATE = QStringLiteral("stCd");
    static inline const QString CITY = QStringLiteral("cityNm");
    static inline const QString POSTAL = QStringLiteral("postCd");
    static inline const QString HIDDEN_POSTAL = QStringLiteral("hiddenDropDown");
    static inline const QString OTHER = QStringLiteral("OTHER");
    static inline const QString MARKET_IN = QStringLiteral("IN");

    explicit MobileFormListItemRule(QObject* parent = nullptr);

    // ---- The item contract -----------------------------------------------------------------
    // Absent: the engine marks errors on such items like on text items.
    QString formType() const override { return QString(); }
    QString getText() const override;
    Q_INVOKABLE void validate() override;
    Q_INVOKABLE void showError(const QString& message) override;
    Q_INVOKABLE void hideError() override;
    QString listAttribute() const override;

    // ---- Set by the host -------------------------------------------------------------------
    // "" while the prompt shows, else the text.
    QString text() const override;
    void setText(const QString& text) override;
    void setPrompt(const QString& prompt) override;
    QString itemId() const { return m_itemId; }
    void setItemId(const QString& id);
    QString dropDownType() const { return m_dropDownType; }
    void setDropDownType(const QString& type);
    QString market() const { return m_market; }
    void setMarket(const QString& market);
    // The code of the current choice, kept in the item's field record.
    QString code() const;
    void setCode(const QString& code);
    // Takes effect at the next pass; an item created with the "other" city stays enabled.
    bool isItemEnabled() const { return m_enabled; }
    void setItemEnabled(bool enabled);
    // The row the item shows: "stCd" the main row, "cityNm" the city row, "postCd" the postal
    // row, any other name none; with the "other" flags of the configuration at creation.
    void showGroup(const QString& level, bool otherCitySelected = false,
                   bool otherZipSelected = false);
    void setServices(AppConfigModel* config, LanguageModel* language,
                     IDeliveryModeLookup* deliveryModes, EventBus* bus);

    bool isMarketIN() const;
    // The required flag in force: in market IN the postal item is required unless the city is
    // "OTHER", whatever its record says.
    bool isRequired() const;

    // ---- Shown -----------------------------------------------------------------------------
    QString shownLabel() const { return m_shownLabel; }
    bool showsPrompt() const { return m_shownLabel.isEmpty() || m_shownLabel == prompt(); }
    bool mainRowShown() const { return m_group == Group::Main; }
    bool cityRowShown() const { return m_group == Group::City; }
    bool postalRowShown() const { return m_group == Group::Postal && !m_postalRowHidden; }
    bool errorShown() const { return m_errorShown; }
    QString errorText() const { return m_errorText; }
    bool otherCityShown() const { return m_otherCityShown; }
    QString otherCityTitle() const;
    QString otherCityValue() const;
    QString otherCityZipValue() const;
    QString otherCityPlaceholder() const;
    QString otherZipPlaceholder() const;
    QString cityErrorText() const { return m_cityErrorText; }
    QString cityZipErrorText() const { return m_cityZipErrorText; }
    bool otherPostalShown() const { return m_otherPostalShown; }
    bool deliveryMessageShown() const { return m_deliveryMessageShown; }
    QString deliveryMessage() const { return m_deliveryMessage; }
    QString otherPostalValue() const;
    QString otherPostalErrorText() const { return m_otherPostalErrorText; }

    // ---- From the look ---------------------------------------------------------------------
    // A tap on the main, city or postal row.
    Q_INVOKABLE void rowTapped();
    // Focus left an "other" input with this text.
    Q_INVOKABLE void otherCityEntered(const QString& text);
    Q_INVOKABLE void otherCityZipEntered(const QString& text);
    Q_INVOKABLE void otherPostalEntered(const QString& text);

Q_SIGNALS:
    // The user asks for the pick list (a plain event of the item, not bubbling).
    void textChange();
    void displayChanged();

protected:
    void commitProperties() override;

private:
    enum class Group { Main, City, Postal, None };

    void applyOtherValue();
    void applyToHiddenPostal(const QString& last);
    void applyToAddressLevel(const QString& last);
    void showOtherCityError(const QString& message);
    void setError(bool shown, const QString& text);
    QString text(const QString& key) const;

    QPointer<AppConfigModel> m_config;
    QPointer<LanguageModel> m_language;
    IDeliveryModeLookup* m_deliveryModes = nullptr;

    QString m_itemId;
    QString m_dropDownType = TYPE_ADDRESS;
    QString m_market;
    Group m_group = Group::Main;
    bool m_ownOtherCity = false;
    bool m_ownOtherZip = false;
    bool m_enabled = true;
    bool m_enabledWritten = true;
    bool m_promptChanged = false;
    bool m_textChanged = false;
    std::optional<bool> m_requiredByOtherCity;

    QString m_shownLabel;
    bool m_postalRowHidden = false;
    bool m_errorShown = false;
    QString m_errorText;
    bool m_otherCityShown = false;
    QString m_cityErrorText;
    QString m_cityZipErrorText;
    bool m_otherPostalShown = false;
    bool m_deliveryMessageShown = false;
    QString m_deliveryMessage;
    QString m_otherPostalErrorText;
};
