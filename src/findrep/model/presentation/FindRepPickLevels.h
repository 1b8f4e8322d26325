#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AddressCSVModel;
class AppConfigVO;
class Event;
class EventBus;
class MobileFormListItemRule;

// The cascading address pick-lists of the find-a-representative screen: one level per list
// field of the market's public-profile fields that the market switches on (PRVNC, SB_PRVNC,
// NGHBRHD), only the first enabled at start. A tap opens one pick list at a time; its choices
// are those under the code chosen on the level above (found by hierarchy level in the names
// list); a pick writes the choice, enables the next level and resets those below. A chosen
// entry that carries a position leaves it in currLat/currLng.
class FindRepPickLevels : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> levels READ levelObjects NOTIFY levelsChanged)
    Q_PROPERTY(bool isDropDownClicked READ isDropDownClicked NOTIFY pickListChanged)
public:
    using PickListFactory = std::function<QObject*()>;

    static inline const QString ID_PREFIX = QStringLiteral("dropDownItem_");

    explicit FindRepPickLevels(QObject* host);

    void setPickListFactory(PickListFactory factory) { m_factory = std::move(factory); }
    void build(const AppConfigVO& settings, AddressCSVModel* addresses, EventBus& bus);

    QList<MobileFormListItemRule*> levels() const;
    QList<QObject*> levelObjects() const;
    bool isEmpty() const { return m_levels.isEmpty(); }
    QStringList names() const { return m_names; }
    bool isDropDownClicked() const { return m_dropDownClicked; }
    QObject* pickList() const { return m_pickList; }
    QString currLat() const { return m_currLat; }
    QString currLng() const { return m_currLng; }

    // A tap on the level at index: opens its pick list unless one is opening or open.
    void open(int index);
    // The values of the levels in order, or nullopt when a required level has no choice (its
    // required-field error then shows).
    std::optional<QStringList> collect() const;

Q_SIGNALS:
    void levelsChanged();
    void pickListChanged();

private:
    void fill();
    void onSelect(const Event& event);
    void onClosed();
    void forgetPickList();
    QString parentCodeOf(const QString& hierarchyLevel) const;
    MobileFormListItemRule* levelNamed(const QString& name) const;

    QObject* m_host;
    PickListFactory m_factory;
    QPointer<AddressCSVModel> m_addresses;
    QList<QPointer<MobileFormListItemRule>> m_levels;
    // By hierarchy level minus one; "" where no level was made.
    QStringList m_names;
    QPointer<MobileFormListItemRule> m_current;
    QPointer<QObject> m_pickList;
    bool m_dropDownClicked = false;
    QString m_currLat;
    QString m_currLng;
};
