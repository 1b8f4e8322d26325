#pragma once

#include "forms/model/vo/AddressFilterVO.h"
#include "forms/utils/FormItemSetup.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

class AddressCSVModel;
class AppConfigModel;
class Event;
class EventBus;
class IDeliveryModeLookup;
class IPickUpPointSource;
class LanguageModel;
class MobileFormListItemRule;
class PhoneCSVModel;

// The address lists of one form and the pick list they share: it makes the list items
// (address levels, area codes, the hidden postal item of market IN), fills them from the form's
// data, opens one pick list at a time when an item asks, gives it the choices of the item's
// level, and on a pick writes the choice into the item and resets the levels below it.
//
// The items of one cascade share their field's list_group; their position in the group, in
// creation order, is their level index (the fields come in level order). A level below a
// choice is enabled only when the choice has rows under it with a label. A form's address
// filter narrows one level's choices; in market PL the first three levels are the pick-up
// groups, sub-groups and points of the delivery address.
//
// The pick list is any object with the properties dropDownType, classRef, fieldName,
// dataFieldName and dataProvider (DropDownListView.qml by default); the cascade acts on picks
// only while it holds the pick list it opened, and lets go when it ends.
class AddressCascade : public QObject {
    Q_OBJECT
public:
    // A new, not yet opened pick list; nullptr when none can be made.
    using PickListFactory = std::function<QObject*()>;

    static inline const QString HIDDEN_ATTRIBUTE = QStringLiteral("Hidden");
    static inline const QString AREA_VALUE = QStringLiteral("value");
    static inline const QString AREA_CODE = QStringLiteral("code");

    explicit AddressCascade(QObject* host);

    void setServices(AddressCSVModel* address, PhoneCSVModel* phone, AppConfigModel* config,
                     LanguageModel* language, IDeliveryModeLookup* deliveryModes,
                     IPickUpPointSource* pickUpPoints, EventBus* bus);
    void setPickListFactory(PickListFactory factory) { m_factory = std::move(factory); }
    // Clears the market IN address errors before a pick is applied.
    void setHideErrorIn(std::function<void()> hide) { m_hideErrorIn = std::move(hide); }
    // An AddressFilterVO, or a map with its members; anything else is no filter.
    void setFilter(const QVariant& filter);

    // A new build: the items of the last one are forgotten (the pick list, if any, stays held).
    void clear();
    // The item of an address level ("list" and "listIN" fields), filled from setup.fillValue.
    MobileFormListItemRule* createAddressItem(FormItemSetup& setup, QObject* parent);
    // The item of a telephone area code.
    MobileFormListItemRule* createAreaCodeItem(FormItemSetup& setup, QObject* parent);
    // Market IN: the item that follows the postal code and carries the other-postal input.
    MobileFormListItemRule* createHiddenPostalItem(bool grouping, QObject* parent);

    bool holdsPickList() const { return !m_pickList.isNull(); }
    QObject* pickList() const { return m_pickList; }
    MobileFormListItemRule* currentItem() const { return m_current; }
    // The choices of an address level item now, or nullopt when there are none to give.
    std::optional<QVariantList> choicesOf(const MobileFormListItemRule& item);

private Q_SLOTS:
    void onPickListEvent(const QString& type);

private:
    struct PrefillStep {
        QString value;
        QString field;
    };

    QString market() const;
    bool isMarket(const QString& code) const;
    void addListItem(MobileFormListItemRule* item);
    void prefillAddress(MobileFormListItemRule& item, const FieldItemVO& field,
                        const QString& value);
    QList<MobileFormListItemRule*> groupItems(int group) const;
    int levelIndexOf(const FieldItemVO& field) const;

    void open(MobileFormListItemRule* item);
    void letGo(QObject* pickList);
    void fill();
    void give(const QString& fieldName, const QString& dataFieldName, const QVariantList& rows);
    void onSelect(const Event& event);
    void onSelectAreaCode(const Event& event);
    bool isOwnPick(const Event& event) const;
    void cascadeBelow(const QList<MobileFormListItemRule*>& items, qsizetype chosen);
    void resetLevel(MobileFormListItemRule& item, bool enabled);
    bool hasLabelledRows(const QString& attribute, const QString& parentCode);
    QVariantList applyFilter(const QVariantList& rows) const;

    void fillPickUpGroups();
    void givePickUpGroups();
    void givePickUpSubGroups();
    void askPickUpPoints(const QList<MobileFormListItemRule*>& items);
    void onPickUpPoints();
    QVariantMap pickUpValues() const;

    QObject* m_host;
    QPointer<AddressCSVModel> m_address;
    QPointer<PhoneCSVModel> m_phone;
    QPointer<AppConfigModel> m_config;
    QPointer<LanguageModel> m_language;
    IDeliveryModeLookup* m_deliveryModes = nullptr;
    IPickUpPointSource* m_pickUpPoints = nullptr;
    EventBus* m_bus = nullptr;
    PickListFactory m_factory;
    std::function<void()> m_hideErrorIn;
    std::optional<AddressFilterVO> m_filter;

    QStringList m_ids;
    QHash<QString, QPointer<MobileFormListItemRule>> m_items;
    QMap<int, PrefillStep> m_prefillPath;
    QPointer<MobileFormListItemRule> m_current;
    QPointer<QObject> m_pickList;
    bool m_waitingForGroups = false;
    // This form asked for the pick-up points of its third level and awaits them.
    bool m_waitingForPickUpPoints = false;
    std::optional<QVariantList> m_pickUpLevel3;
    QHash<QString, QStringList> m_subGroups;
};
