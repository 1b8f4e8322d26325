/*
 * Builds a chain of address levels from the market's settings and runs one pick list at a time
 * over them. build makes the levels and subscribes to the bus; open creates the list, the
 * activation event fills it, the selection event writes the choice, and the closing event discards
 * the list. Two indexes run side by side: m_levels counts the levels made, and m_names is placed
 * by hierarchy level, so they differ when a level in between is switched off. collect finally
 * reads the values.
 */
#include "FindRepPickLevels.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "core/events/EventBus.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "forms/events/DropDownViewEvents.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/MobileFormListItemRule.h"
#include "shell/events/PopOverViewEvent.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <exception>

namespace {
const QString LIST_INPUT = QStringLiteral("list");
const QString ON = QStringLiteral("1");
const QString TRUE_TEXT = QStringLiteral("true");
const QString LAT = QStringLiteral("LAT_TXT");
const QString LNG = QStringLiteral("LNG_TXT");
const QUrl pickListUrl(QStringLiteral("qrc:/qt/qml/Bexa/Forms/ui/view/DropDownListView.qml"));

QObject* makeQmlPickList(QObject* host)
{
    // The host must belong to a QML engine; without one there is no pick list, and open takes the
    // null as a failed attempt.
    QQmlEngine* engine = qmlEngine(host);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, pickListUrl);
    QObject* created = component.create(qmlContext(host));
    if (!created) {
        qWarning().noquote() << "FindRepPickLevels: no pick list:" << component.errorString();
        return nullptr;
    }
    // Keeps the QML garbage collector from deleting the list while it is in use; forgetPickList
    // deletes it instead.
    QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
    return created;
}

// Whether the market switches the level of this attribute on.
bool isSwitchedOn(const AppConfigVO& settings, const QString& attribute)
{
    // Only the exact text "1" switches a level on, and an attribute other than these three is off.
    if (attribute == AddressCSVModel::PRVNC)
        return settings.findRepProvinceAvailable == ON;
    if (attribute == AddressCSVModel::SB_PRVNC)
        return settings.findRepSubProvinceAvailable == ON;
    if (attribute == AddressCSVModel::NGHBRHD)
        return settings.findRepNghbrhdAvailable == ON;
    return false;
}

QVariantList toRows(const QList<CSVAddressVO>& entries)
{
    QVariantList rows;
    for (const CSVAddressVO& entry : entries)
        rows.append(Records::toMap(entry));
    return rows;
}

void resetLevel(MobileFormListItemRule& level, bool enabled)
{
    level.setItemEnabled(enabled);
    level.setCode(QString());
    level.setText(QString());
    level.setPrompt(level.prompt());
}
} // namespace

// The host is also the QObject parent, so it outlives this object and the pointer held by the
// default factory stays valid as long as the factory can be called from here.
FindRepPickLevels::FindRepPickLevels(QObject* host)
    : QObject(host)
    , m_host(host)
    , m_factory([host] { return makeQmlPickList(host); })
{}

void FindRepPickLevels::build(const AppConfigVO& settings, AddressCSVModel* addresses,
                              EventBus& bus)
{
    // Expects a fresh object: levels, names and bus handlers are added to those already there.
    m_addresses = addresses;
    QList<FieldItemVO> fields;
    for (const FieldItemVO& field : settings.socialProfileFieldList) {
        if (field.input_type == LIST_INPUT)
            fields.append(field);
    }
    // Parents must come before their children, since position decides which level is enabled next.
    // Fields with equal levels keep the order of the settings.
    std::stable_sort(fields.begin(), fields.end(), [](const FieldItemVO& a, const FieldItemVO& b) {
        return a.hierarchy_level.toInt() < b.hierarchy_level.toInt();
    });
    if (m_addresses)
        m_addresses->getCSVContent();
    for (const FieldItemVO& field : fields) {
        if (!isSwitchedOn(settings, field.attribute_name))
            continue;
        auto* level = new MobileFormListItemRule(this);
        level->setItem(field);
        // The number in the id is the level's position in m_levels, and onSelect reads it back
        // from there. Switched-off fields were skipped above and use up no number.
        level->setItemId(ID_PREFIX + QString::number(m_levels.size()));
        level->setPrompt(field.label);
        level->setName(field.name);
        level->setRequired(field.required == TRUE_TEXT);
        // True only for the first level made; the others wait for a choice above them.
        level->setItemEnabled(m_levels.isEmpty());
        const int index = m_levels.size();
        // The index is captured by value and equals the number in the id.
        connect(level, &MobileFormListItemRule::textChange, this, [this, index] { open(index); });
        m_levels.append(level);
        const int slot = field.hierarchy_level.toInt() - 1;
        if (slot < 0)
            continue;
        // Pads the gaps with empty names. With hierarchy levels 1 and 3 on and 2 off, m_levels has
        // two entries but m_names has three, the middle one empty.
        while (m_names.size() <= slot)
            m_names.append(QString());
        m_names[slot] = field.name;
    }
    bus.on(PopOverViewEvent::POP_OVERVIEW_ACTIVATED, this, [this] {
        // The event can also come from a popover that isn't ours, so the list is filled only while
        // one is held here.
        if (m_pickList)
            fill();
    });
    bus.on(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED, this, &FindRepPickLevels::onClosed);
    bus.on(DropDownViewEvents::SELECT_ITEM, this, &FindRepPickLevels::onSelect);
    Q_EMIT levelsChanged();
}

QList<MobileFormListItemRule*> FindRepPickLevels::levels() const
{
    QList<MobileFormListItemRule*> out;
    // Levels already destroyed are skipped, so a position in the returned list need not match the
    // index in an id; open and onSelect use m_levels itself.
    for (const QPointer<MobileFormListItemRule>& level : m_levels) {
        if (level)
            out.append(level);
    }
    return out;
}

QList<QObject*> FindRepPickLevels::levelObjects() const
{
    QList<QObject*> out;
    for (MobileFormListItemRule* level : levels())
        out.append(level);
    return out;
}

void FindRepPickLevels::open(int index)
{
    if (m_dropDownClicked || index < 0 || index >= m_levels.size() || !m_levels.at(index))
        return;
    // Set before the list is created, so a further tap in the meantime is turned away by the check
    // above. It stays set until the closing event, or is taken back below if creation fails.
    m_dropDownClicked = true;
    forgetPickList();
    MobileFormListItemRule* level = m_levels.at(index);
    m_current = level;
    QObject* pickList = m_factory ? m_factory() : nullptr;
    if (!pickList) {
        m_dropDownClicked = false;
        Q_EMIT pickListChanged();
        return;
    }
    // Has to be stored before the list opens, because the activation handler does nothing without
    // it.
    m_pickList = pickList;
    pickList->setProperty("dropDownType", MobileFormListItemRule::TYPE_ADDRESS);
    // Names the level the list belongs to; onSelect expects this id back as the class reference.
    pickList->setProperty("classRef", level->itemId());
    // The signature must match exactly: a QML function with an untyped parameter is listed with
    // QVariant and would not be called.
    if (pickList->metaObject()->indexOfMethod("open(QString)") >= 0)
        QMetaObject::invokeMethod(pickList, "open", Q_ARG(QString, QStringLiteral("right")));
    Q_EMIT pickListChanged();
}

QString FindRepPickLevels::parentCodeOf(const QString& hierarchyLevel) const
{
    // The first level has no parent. ON serves here merely as the text "1".
    if (hierarchyLevel.isEmpty() || hierarchyLevel == ON)
        return QString();
    // One off for the zero-based list and one for the level above: hierarchy level "2" reads slot
    // 0. If level 2 is switched off, "3" reads an empty name, finds no level and gives an empty
    // code.
    const int slot = hierarchyLevel.toInt() - 2;
    if (slot < 0 || slot >= m_names.size())
        return QString();
    const MobileFormListItemRule* parent = levelNamed(m_names.at(slot));
    return parent ? parent->code() : QString();
}

MobileFormListItemRule* FindRepPickLevels::levelNamed(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (MobileFormListItemRule* level : levels()) {
        if (level->getName() == name)
            return level;
    }
    return nullptr;
}

// A failure leaves the list empty; nothing is reported.
void FindRepPickLevels::fill()
{
    if (!m_current || !m_current->getItem() || !m_addresses || !m_pickList)
        return;
    try {
        const FieldItemVO& field = *m_current->getItem();
        const QVariantList rows = toRows(m_addresses->getDataForField(
            field.attribute_name, parentCodeOf(field.hierarchy_level)));
        // Without choices the pick list keeps the properties it was created with.
        if (rows.isEmpty())
            return;
        // The field names are set ahead of the rows, so they are in place when the rows arrive.
        m_pickList->setProperty("fieldName", AddressCSVModel::getFieldName(field.attribute_name));
        m_pickList->setProperty("dataFieldName",
                                AddressCSVModel::getDataFieldName(field.attribute_name));
        m_pickList->setProperty("dataProvider", rows);
    } catch (const std::exception& error) {
        qWarning() << "FindRepPickLevels: filling the pick list failed:" << error.what();
    }
}

// k comes from the picked level's id; a k at or beyond the names list, or beyond the levels,
// changes nothing.
void FindRepPickLevels::onSelect(const Event& event)
{
    const QVariantMap data = event.dataMap();
    const QVariant vo = data.value(DropDownViewEvents::VO);
    const QString lat = Utils::fieldOf(vo, LAT).toString();
    const QString lng = Utils::fieldOf(vo, LNG).toString();
    // The position is replaced only as a pair; an entry lacking either value leaves the earlier
    // one standing.
    if (!lat.isEmpty() && !lng.isEmpty()) {
        m_currLat = lat;
        m_currLng = lng;
    }
    const QString reference = data.value(DropDownViewEvents::CLASS_REFERENCE_ID).toString();
    if (!reference.startsWith(ID_PREFIX))
        return;
    bool ok = false;
    // "dropDownItem_1" gives 1. A rest that is no number fails the check below.
    const int k = reference.mid(ID_PREFIX.size()).toInt(&ok);
    if (!ok || k < 0 || k >= m_names.size() || k >= m_levels.size())
        return;
    // A pick on level 0 of three writes its code and text, empties and enables level 1, and
    // empties and disables level 2, as their old choices belonged to the former parent.
    for (int i = k; i < m_levels.size(); ++i) {
        MobileFormListItemRule* level = m_levels.at(i);
        if (!level)
            continue;
        if (i == k) {
            level->setCode(data.value(DropDownViewEvents::CODE).toString());
            level->setText(data.value(DropDownViewEvents::LBL).toString());
        } else {
            resetLevel(*level, i == k + 1);
        }
    }
}

void FindRepPickLevels::onClosed()
{
    // Cleared before the signal, so whoever reacts to it reads the new state and can open a list
    // again.
    m_dropDownClicked = false;
    forgetPickList();
    Q_EMIT pickListChanged();
}

void FindRepPickLevels::forgetPickList()
{
    QObject* pickList = m_pickList;
    // The pointer is dropped first and the deletion put off to the event loop, since the list's
    // own code may still be running when the closing event arrives.
    m_pickList = nullptr;
    if (pickList)
        pickList->deleteLater();
}

std::optional<QStringList> FindRepPickLevels::collect() const
{
    QStringList values;
    for (MobileFormListItemRule* level : levels()) {
        // Stops at the first required level without a choice, so just that one shows its error and
        // the levels after it are not validated. Nullopt means refused, whereas an empty list
        // means there are no levels.
        if (level->isRequired() && level->showsPrompt()) {
            level->validate();
            return std::nullopt;
        }
        level->validate();
        values.append(level->getText());
    }
    return values;
}
