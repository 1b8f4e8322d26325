/*
 * Runs the chain of address pick lists in a form: it creates the items, opens one pick list at a
 * time, fills it with the choices under the level above, and enables or disables lower levels
 * after a pick. An item's textChange makes the list, and the bus event for its activation then
 * brings the address rows. Those come from AddressCSVModel or, in market PL, from the pick-up
 * point source, which answers through bus events guarded by waiting flags. A pick returns with the
 * item's id, whose group and index find the item by creation order, so items must be created from
 * the top level down.
 */
#include "AddressCascade.h"

#include "AddressCSVModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "forms/events/DropDownViewEvents.h"
#include "forms/events/ShippingAddressEvent.h"
#include "forms/utils/FormTexts.h"
#include "IPickUpPointSource.h"
#include "MobileFormListItemRule.h"
#include "PhoneCSVModel.h"
#include "shell/events/PopOverViewEvent.h"

#include <QCollator>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace {
const QString TRUE_TEXT = QStringLiteral("true");
const QString CODE_ATTRIBUTE = QStringLiteral("code");
const QString MARKET_PL = QStringLiteral("PL");
const QString MARKET_IN = QStringLiteral("IN");
const QString GROUP_TEXT = QStringLiteral("dlvryPointGrpTxt");
const QString SUB_GROUP_TEXT = QStringLiteral("dlvryPointSbGrpTxt");
const QUrl pickListUrl(QStringLiteral("qrc:/qt/qml/Bexa/Forms/ui/view/DropDownListView.qml"));

// The pieces of an item id. An id without a numeric third part, such as a plain name, leaves level
// unset, and onSelect() then changes nothing.
struct IdParts {
    QString name;
    int group = 0;
    std::optional<int> level;
};

// "cityNm_0_1": name, list group (a part that is no number counts as 0), level index.
IdParts partsOf(const QString& id)
{
    // value() gives an empty string past the end, so a short id is no error: "cityNm" yields group
    // 0 and no level. The name must hold no underscore of its own, since "city_nm_0_1" would be
    // read as group 0 ("nm" is no number) and level 0 instead of 1.
    const QStringList parts = id.split(QLatin1Char('_'));
    IdParts result;
    result.name = parts.value(0);
    result.group = parts.value(1).toInt();
    bool ok = false;
    const int level = parts.value(2).toInt(&ok);
    if (ok)
        result.level = level;
    return result;
}

QString textOf(const QVariant& row, const QString& field)
{
    return Utils::fieldOf(row, field).toString();
}

// Maps keyed by the record's field names let the pick list, the filter and the label checks read a
// choice through the names from getFieldName() and getDataFieldName().
QVariantList toRows(const QList<CSVAddressVO>& entries)
{
    QVariantList rows;
    for (const CSVAddressVO& entry : entries)
        rows.append(Records::toMap(entry));
    return rows;
}

// Takes the record itself or a plain map with the same three keys; a key absent from the map
// becomes an empty string. A value of another type gives no filter, which is also how a set filter
// is removed.
std::optional<AddressFilterVO> filterOf(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<AddressFilterVO>())
        return value.value<AddressFilterVO>();
    if (value.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    AddressFilterVO filter;
    filter.fieldName = map.value(QStringLiteral("fieldName")).toString();
    filter.filterFieldName = map.value(QStringLiteral("filterFieldName")).toString();
    filter.filterFieldValue = map.value(QStringLiteral("filterFieldValue")).toString();
    return filter;
}

// The pick list of the forms' look, made in the QML engine of the form it serves.
QObject* makeQmlPickList(QObject* host)
{
    // An object that no QML engine created has none here; open() then gives up and holds no pick
    // list.
    QQmlEngine* engine = qmlEngine(host);
    if (!engine) {
        qWarning() << "AddressCascade: the form has no QML engine to show a pick list in";
        return nullptr;
    }
    // The component may go out of scope once create() has returned, because the created object
    // lives on without it. A load failure shows up as a null object, with the reason in
    // errorString().
    QQmlComponent component(engine, pickListUrl);
    QObject* created = component.create(qmlContext(host));
    if (!created) {
        qWarning().noquote() << "AddressCascade: no pick list:" << component.errorString();
        return nullptr;
    }
    // C++ ownership keeps the JavaScript garbage collector from deleting the list while m_pickList
    // still points to it.
    QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
    return created;
}
} // namespace

// The host is also the QObject parent, so the cascade is destroyed with it and the host pointer
// captured by the factory stays valid for as long as the cascade can be used.
AddressCascade::AddressCascade(QObject* host)
    : QObject(host)
    , m_host(host)
    , m_factory([host] { return makeQmlPickList(host); })
{}

// The address, phone, config and pick-up services may be null, since their uses here check for it.
// Without a bus nothing is subscribed: items can still be created and a list opened, but address
// rows and picks never arrive.
void AddressCascade::setServices(AddressCSVModel* address, PhoneCSVModel* phone,
                                 AppConfigModel* config, LanguageModel* language,
                                 IDeliveryModeLookup* deliveryModes,
                                 IPickUpPointSource* pickUpPoints, EventBus* bus)
{
    m_address = address;
    m_phone = phone;
    m_config = config;
    m_language = language;
    m_deliveryModes = deliveryModes;
    m_pickUpPoints = pickUpPoints;
    m_bus = bus;
    if (!bus)
        return;
    // The event is not matched to a particular pick list; holding one is the sign that it concerns
    // this form.
    bus->on(PopOverViewEvent::POP_OVERVIEW_ACTIVATED, this, [this] {
        if (holdsPickList())
            fill();
    });
    bus->on(DropDownViewEvents::SELECT_ITEM, this, [this](const Event& event) { onSelect(event); });
    bus->on(DropDownViewEvents::SELECT_ITEM_AREA_CODE, this,
            [this](const Event& event) { onSelectAreaCode(event); });
    // Groups are handed to the open pick list, so an answer that arrives after it closed is passed
    // over here. The next opening of level 1 asks fillPickUpGroups() again.
    bus->on(ShippingAddressEvent::PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM, this, [this] {
        if (holdsPickList() && m_waitingForGroups)
            givePickUpGroups();
    });
    bus->on(ShippingAddressEvent::PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM_LEVEL3, this,
            [this] { onPickUpPoints(); });
}

// Replaces the former filter. The rows already in an open list stay as they are; choicesOf()
// applies the new filter at the next fill, and just for the level whose attribute equals
// fieldName.
void AddressCascade::setFilter(const QVariant& filter)
{
    m_filter = filterOf(filter);
}

// Upper case, so that the comparisons with "PL" and "IN" hold however the setting is written.
// Without a config the code is empty and matches neither market.
QString AddressCascade::market() const
{
    return m_config ? m_config->userVO().marketCode.toUpper() : QString();
}

bool AddressCascade::isMarket(const QString& code) const
{
    return market() == code;
}

// ---- Creating the items -------------------------------------------------------------------

void AddressCascade::clear()
{
    // Drops the references, not the items, which belong to the QObject parent they were created
    // with. It has to run before a form's items are built anew, or the old ids would keep their
    // places in the group order and shift the level indexes.
    m_ids.clear();
    m_items.clear();
    m_prefillPath.clear();
}

// The order of calls matters: m_ids keeps it, and an item's position within its group serves as
// its level index.
void AddressCascade::addListItem(MobileFormListItemRule* item)
{
    m_ids.append(item->itemId());
    m_items.insert(item->itemId(), item);
}

// Turns the levels counted from 1 into list indexes: "1" gives 0, "3" gives 2. An empty or
// non-numeric level gives -1, which onSelect() refuses.
int AddressCascade::levelIndexOf(const FieldItemVO& field) const
{
    return field.hierarchy_level.toInt() - 1;
}

MobileFormListItemRule* AddressCascade::createAddressItem(FormItemSetup& setup, QObject* parent)
{
    FieldItemVO& field = setup.record;
    // field refers to the caller's setup record, so the code is cleared there too. It must happen
    // before setItem(), so that the item starts without the record's code.
    field.code.clear();
    auto* item = new MobileFormListItemRule(parent);
    item->setServices(m_config, m_language, m_deliveryModes, m_bus);
    item->setEnableGroping(setup.grouping);
    item->setErrorMsg(FormTexts::text(m_language, QStringLiteral("error_10101")));
    item->setItem(field);
    item->setName(field.name);
    // A level 2 field "cityNm" in list group 0 gets the id "cityNm_0_1". partsOf() takes it apart
    // again when a pick comes back, so both must keep the same format.
    item->setItemId(field.name + QStringLiteral("_") + QString::number(field.list_group) +
                    QStringLiteral("_") + QString::number(levelIndexOf(field)));
    item->setMarket(market());
    if (isMarket(MARKET_IN) && m_config)
        item->showGroup(field.name, m_config->isOtherCitySelected, m_config->isOtherZipSelected);
    else
        item->showGroup(MobileFormListItemRule::STATE);
    item->setRequired(field.required == TRUE_TEXT);
    item->setPrompt(field.label);
    if (!setup.fillValue.isEmpty())
        prefillAddress(*item, field, setup.fillValue);
    // Level 1 needs no parent, and a filled-in level already has its value. The other levels stay
    // disabled until a pick above them reaches cascadeBelow() or, in market PL, the pick-up points
    // arrive.
    item->setItemEnabled(field.hierarchy_level == QLatin1String("1") || !setup.fillValue.isEmpty());
    connect(item, &MobileFormListItemRule::textChange, this, [this, item] { open(item); });
    addListItem(item);
    return item;
}

// A fill by code shows the level's text for it; a fill by text finds its code from the texts
// filled in at the levels above.
void AddressCascade::prefillAddress(MobileFormListItemRule& item, const FieldItemVO& field,
                                    const QString& value)
{
    item.setPreVal(value);
    if (field.request_attribute == CODE_ATTRIBUTE) {
        item.setCode(value);
        item.setText(m_address ? m_address->getFieldByCode(value, field.attribute_name) : value);
        return;
    }
    const int level = levelIndexOf(field);
    // Upper levels must be prefilled first. With level 1 filled by text, level 2 looks up its code
    // by a path of two texts, which tells apart equal names under different parents. Levels filled
    // by code return earlier and add nothing to the path.
    m_prefillPath.insert(level, {value, field.attribute_name});
    QVariantList path;
    // Keys run in ascending order, so the path starts at the top level as getCodeByLabel()
    // expects, and the loop stops before entries of lower levels.
    for (auto it = m_prefillPath.cbegin(); it != m_prefillPath.cend() && it.key() <= level; ++it)
        path.append(QVariantMap{{QStringLiteral("value"), it->value},
                                {QStringLiteral("field"), it->field}});
    item.setCode(m_address ? m_address->getCodeByLabel(path) : QString());
    item.setText(value);
}

MobileFormListItemRule* AddressCascade::createAreaCodeItem(FormItemSetup& setup, QObject* parent)
{
    FieldItemVO& field = setup.record;
    field.code.clear();
    auto* item = new MobileFormListItemRule(parent);
    item->setServices(m_config, m_language, m_deliveryModes, m_bus);
    item->setEnableGroping(setup.grouping);
    item->setErrorMsg(FormTexts::text(m_language, QStringLiteral("error_10101")));
    item->setDropDownType(MobileFormListItemRule::TYPE_AREA_CODE);
    // The id is the bare name, without group or index, and the item is not passed to
    // addListItem(). It therefore takes no place in a group, and a pick at an address level leaves
    // it alone.
    item->setItemId(field.name);
    item->setItem(field);
    item->setName(field.name);
    item->setRequired(field.required == TRUE_TEXT);
    item->setPrompt(field.label);
    const QString value = setup.fillValue;
    if (!value.isEmpty()) {
        item->setPreVal(value);
        const bool byCode = field.request_attribute == CODE_ATTRIBUTE;
        // Whichever of code and text the fill value is, the other is looked up. Filled by code,
        // the value becomes the code and its label the text; filled by text, it is the other way
        // round. Without the phone model the value serves as both.
        item->setCode(byCode || !m_phone ? value : m_phone->getCodeByLabel(value));
        item->setText(byCode && m_phone ? m_phone->getLableByCode(value) : value);
    }
    connect(item, &MobileFormListItemRule::textChange, this, [this, item] { open(item); });
    return item;
}

// This item joins the address items through addListItem() but gets no textChange connection, so it
// never opens a pick list. Its position follows from when it is created, and cascadeBelow()
// recognises it by its name.
MobileFormListItemRule* AddressCascade::createHiddenPostalItem(bool grouping, QObject* parent)
{
    FieldItemVO field;
    field.hierarchy_level = QStringLiteral("4");
    field.attribute_name = HIDDEN_ATTRIBUTE;
    field.full_attribute_name = QStringLiteral("STATE_CD1");
    field.label = HIDDEN_ATTRIBUTE;
    field.name = MobileFormListItemRule::HIDDEN_POSTAL;
    field.native_display_order = QStringLiteral("17");
    field.input_type = QStringLiteral("label");
    auto* item = new MobileFormListItemRule(parent);
    item->setServices(m_config, m_language, m_deliveryModes, m_bus);
    item->setEnableGroping(grouping);
    item->setItem(field);
    item->setName(field.name);
    item->setItemId(field.name);
    item->setMarket(market());
    item->showGroup(field.name, m_config && m_config->isOtherCitySelected,
                    m_config && m_config->isOtherZipSelected);
    item->setPrompt(field.label);
    addListItem(item);
    return item;
}

// Returns the group's items in creation order. Callers index the result by level, so a group must
// hold its levels without a gap from the first one on.
QList<MobileFormListItemRule*> AddressCascade::groupItems(int group) const
{
    QList<MobileFormListItemRule*> items;
    for (const QString& id : m_ids) {
        MobileFormListItemRule* item = m_items.value(id);
        if (item && partsOf(id).group == group)
            items.append(item);
    }
    return items;
}

// ---- Opening and filling the pick list ----------------------------------------------------

void AddressCascade::open(MobileFormListItemRule* item)
{
    // While a pick list is held, further textChange signals are ignored, so m_current stays the
    // item that list was opened for.
    if (holdsPickList() || !m_factory)
        return;
    m_current = item;
    QObject* pickList = m_factory();
    if (!pickList)
        return;
    pickList->setProperty("dropDownType", item->dropDownType());
    // The item's id travels with the pick list as its reference; isOwnPick() later compares the id
    // in a pick event with m_current.
    pickList->setProperty("classRef", item->itemId());
    if (item->dropDownType() == MobileFormListItemRule::TYPE_AREA_CODE) {
        // Area codes depend on no other item and are set before the list opens; fill() skips this
        // type when the activation event comes.
        pickList->setProperty("fieldName", AREA_VALUE);
        pickList->setProperty("dataFieldName", AREA_CODE);
        pickList->setProperty("dataProvider",
                              m_phone ? m_phone->getPhoneData().toList() : QVariantList());
    }
    // Has to be set before the list is told to open, because give() drops rows while m_pickList is
    // null, and activation may follow at once.
    m_pickList = pickList;
    connect(pickList, &QObject::destroyed, this, [this, pickList] { letGo(pickList); });
    // The factory may supply an object without this signal or the open() method; looking both up
    // first lets such a list work without failed connections or calls.
    if (pickList->metaObject()->indexOfSignal("popOverViewEvent(QString)") >= 0)
        connect(pickList, SIGNAL(popOverViewEvent(QString)), this, SLOT(onPickListEvent(QString)));
    if (pickList->metaObject()->indexOfMethod("open(QString)") >= 0)
        QMetaObject::invokeMethod(pickList, "open", Q_ARG(QString, QStringLiteral("right")));
}

// The pick list's life ends with its slide-out.
void AddressCascade::onPickListEvent(const QString& type)
{
    if (type == PopOverViewEvent::POP_OVERVIEW_DEACTIVATED.type)
        letGo(sender());
}

// Called both at slide-out and on destruction. A late signal from an earlier pick list does not
// match m_pickList and so leaves a newer list in place.
void AddressCascade::letGo(QObject* pickList)
{
    if (m_pickList == pickList || m_pickList.isNull())
        m_pickList = nullptr;
}

// The field names go in before the rows, so a list that reacts to its new dataProvider already
// knows which fields to read. Rows for a list that has gone are dropped.
void AddressCascade::give(const QString& fieldName, const QString& dataFieldName,
                          const QVariantList& rows)
{
    if (!m_pickList)
        return;
    m_pickList->setProperty("fieldName", fieldName);
    m_pickList->setProperty("dataFieldName", dataFieldName);
    m_pickList->setProperty("dataProvider", rows);
}

void AddressCascade::fill()
{
    MobileFormListItemRule* item = m_current;
    if (!item || item->dropDownType() != MobileFormListItemRule::TYPE_ADDRESS || !item->getItem())
        return;
    try {
        const QString level = item->getItem()->hierarchy_level;
        // In market PL levels 1 and 2 come from the pick-up groups and level 3 goes through
        // choicesOf(); other levels are given no rows.
        if (isMarket(MARKET_PL) && (level == QLatin1String("1") || level == QLatin1String("2"))) {
            if (level == QLatin1String("1"))
                fillPickUpGroups();
            else
                givePickUpSubGroups();
            return;
        }
        if (isMarket(MARKET_PL) && level != QLatin1String("3"))
            return;
        const QString attribute = item->listAttribute();
        // No value means there is no source to ask, and the list is left untouched. An empty list
        // of rows is a real answer and is handed over.
        if (const std::optional<QVariantList> rows = choicesOf(*item))
            give(AddressCSVModel::getFieldName(attribute),
                 AddressCSVModel::getDataFieldName(attribute), *rows);
    } catch (const std::exception& error) {
        qWarning() << "AddressCascade: filling the pick list failed:" << error.what();
    }
}

std::optional<QVariantList> AddressCascade::choicesOf(const MobileFormListItemRule& item)
{
    const FieldItemVO* field = item.getItem();
    if (!field)
        return std::nullopt;
    QString parentCode;
    const QString level = field->hierarchy_level;
    if (level != QLatin1String("1") && !level.isEmpty()) {
        const QList<MobileFormListItemRule*> items = groupItems(field->list_group);
        // The level is counted from 1 and the parent sits one above it, hence minus 2: for level
        // "3" the parent is items.at(1), the second level. A parent without a pick passes on
        // whatever code it holds.
        const int parent = level.toInt() - 2;
        if (parent >= 0 && parent < items.size())
            parentCode = items.at(parent)->code();
    }
    QVariantList rows;
    if (isMarket(MARKET_PL) && field->attribute_name == AddressCSVModel::NGHBRHD) {
        if (!m_pickUpLevel3)
            return std::nullopt;
        rows = *m_pickUpLevel3;
    } else if (m_address) {
        rows = toRows(m_address->getDataForField(field->attribute_name, parentCode));
    } else {
        return std::nullopt;
    }
    if (m_filter && m_filter->fieldName == field->attribute_name)
        return applyFilter(rows);
    return rows;
}

// The rows whose filter column holds the filter's value (any value for "<>"), sorted by the
// level's label; all rows when none does.
QVariantList AddressCascade::applyFilter(const QVariantList& rows) const
{
    if (!m_filter || rows.isEmpty())
        return rows;
    const AddressFilterVO& filter = *m_filter;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    QVariantList sorted = rows;
    // Descending order puts blank values last, so for "<>" the loop below can stop at the first
    // blank: "B", "A", "" yields the first two rows.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QVariant& a, const QVariant& b) {
        return collator.compare(textOf(a, filter.filterFieldName),
                                textOf(b, filter.filterFieldName)) > 0;
    });
    const QString wanted = filter.filterFieldValue.toLower();
    QVariantList taken;
    for (const QVariant& row : std::as_const(sorted)) {
        const QString value = textOf(row, filter.filterFieldName);
        const bool matches = filter.filterFieldValue == AddressFilterVO::ANY_VALUE
                                 ? !value.isEmpty()
                                 : value.toLower() == wanted;
        if (!matches)
            break;
        taken.append(row);
    }
    if (taken.isEmpty())
        return rows;
    const QString label = AddressCSVModel::getFieldName(filter.fieldName);
    std::stable_sort(taken.begin(), taken.end(), [&](const QVariant& a, const QVariant& b) {
        return collator.compare(textOf(a, label), textOf(b, label)) < 0;
    });
    return taken;
}

// ---- Picks --------------------------------------------------------------------------------

// Only a pick in the pick list this form opened, for the item it opened it for.
bool AddressCascade::isOwnPick(const Event& event) const
{
    if (!holdsPickList() || !m_current)
        return false;
    const QString id = event.dataMap().value(DropDownViewEvents::CLASS_REFERENCE_ID).toString();
    return id == m_current->itemId();
}

void AddressCascade::onSelect(const Event& event)
{
    if (!isOwnPick(event))
        return;
    try {
        // Runs before the id is examined, so the error is hidden even when the pick then turns out
        // to name no item.
        if (isMarket(MARKET_IN) && m_hideErrorIn)
            m_hideErrorIn();
        const QVariantMap data = event.dataMap();
        const IdParts parts =
            partsOf(data.value(DropDownViewEvents::CLASS_REFERENCE_ID).toString());
        const QList<MobileFormListItemRule*> items = groupItems(parts.group);
        // An index at the group's size names no item either.
        if (!parts.level || *parts.level < 0 || *parts.level >= items.size())
            return;
        MobileFormListItemRule* chosen = items.at(*parts.level);
        // Code and text must be in place before cascadeBelow(), which looks up the next level's
        // rows by this code and, in market PL, sends the texts with the pick-up request.
        chosen->setCode(data.value(DropDownViewEvents::CODE).toString());
        chosen->setText(data.value(DropDownViewEvents::LBL).toString());
        cascadeBelow(items, *parts.level);
    } catch (const std::exception& error) {
        qWarning() << "AddressCascade: applying the pick failed:" << error.what();
    }
}

// Just the level directly below can gain choices from a pick. With three levels and a pick at
// index 0, index 1 is enabled if it has rows under the new code, and index 2 is disabled until
// index 1 is picked.
void AddressCascade::cascadeBelow(const QList<MobileFormListItemRule*>& items, qsizetype chosen)
{
    const qsizetype next = chosen + 1;
    if (next >= items.size())
        return;
    MobileFormListItemRule* nextItem = items.at(next);
    const QString nextAttribute = nextItem->listAttribute();
    // The request is answered later, so this level is not reset here; onPickUpPoints() does it
    // once the rows are known.
    if (isMarket(MARKET_PL) && nextAttribute == AddressCSVModel::NGHBRHD)
        askPickUpPoints(items);
    else
        resetLevel(*nextItem, hasLabelledRows(nextAttribute, items.at(chosen)->code()));
    for (qsizetype below = next + 1; below < items.size(); ++below) {
        MobileFormListItemRule* item = items.at(below);
        // The hidden postal item keeps the enabled state it had, while the other lower levels are
        // disabled.
        const bool hidden = item->getName() == MobileFormListItemRule::HIDDEN_POSTAL;
        resetLevel(*item, hidden && item->isItemEnabled());
    }
}

void AddressCascade::resetLevel(MobileFormListItemRule& item, bool enabled)
{
    item.setItemEnabled(enabled);
    item.setPrompt(item.prompt());
}

// No row, or a single row without a label, leaves nothing to choose.
bool AddressCascade::hasLabelledRows(const QString& attribute, const QString& parentCode)
{
    if (!m_address)
        return false;
    // An attribute that is not a level gives no rows, so such an item ends up disabled. Two or
    // more rows count as a choice without a look at their labels.
    const QList<CSVAddressVO> rows = m_address->getDataForField(attribute, parentCode);
    if (rows.isEmpty())
        return false;
    if (rows.size() > 1)
        return true;
    const QVariantMap row = Records::toMap(rows.constFirst());
    return !row.value(AddressCSVModel::getFieldName(attribute)).toString().isEmpty();
}

void AddressCascade::onSelectAreaCode(const Event& event)
{
    if (!isOwnPick(event))
        return;
    const QVariantMap data = event.dataMap();
    const QString name = data.value(DropDownViewEvents::CLASS_REFERENCE_ID).toString();
    MobileFormListItemRule* item = m_current;
    // An address item's id carries group and index and so differs from its name. This keeps an
    // area code event from being written into an address item.
    if (!item || item->getName() != name)
        return;
    item->setCode(data.value(DropDownViewEvents::CODE).toString());
    item->setText(data.value(DropDownViewEvents::LBL).toString());
}

// ---- Pick-up points (market PL) -----------------------------------------------------------

QVariantMap AddressCascade::pickUpValues() const
{
    return {{QStringLiteral("ordTyp"), m_config ? m_config->spainOrderTyp : QString()},
            {QStringLiteral("pymtMthd"), m_config ? m_config->paymentType : QString()}};
}

void AddressCascade::fillPickUpGroups()
{
    // Without a ship address nothing is requested and the list gets no rows. Groups the source
    // already holds are used at once, which saves the request on later openings.
    if (!m_pickUpPoints || !m_pickUpPoints->hasShipAddress())
        return;
    if (!m_pickUpPoints->pupAddrArray().isEmpty()) {
        givePickUpGroups();
        return;
    }
    QVariantMap values = pickUpValues();
    values.insert(QStringLiteral("loadlevel_1_2"), true);
    // The flag is set before the request, so an answer that arrives during the call is still
    // recognised.
    m_waitingForGroups = true;
    m_pickUpPoints->setIsMobileForm(true);
    m_pickUpPoints->getPUPAddr(values);
}

void AddressCascade::givePickUpGroups()
{
    m_waitingForGroups = false;
    if (!m_current || !m_pickUpPoints)
        return;
    const QString attribute = m_current->listAttribute();
    const QString label = AddressCSVModel::getFieldName(attribute);
    const QString code = AddressCSVModel::getDataFieldName(attribute);
    QVariantList rows;
    m_subGroups.clear();
    for (const QVariant& group : m_pickUpPoints->pupAddrArray()) {
        const QString text = textOf(group, GROUP_TEXT);
        // The groups come as texts without codes, so the text doubles as the code. The sub-groups
        // are kept under the same text for level 2, which looks them up by the text of the first
        // item.
        rows.append(QVariantMap{{label, text}, {code, text}});
        m_subGroups.insert(text, Utils::fieldOf(group, SUB_GROUP_TEXT).toStringList());
    }
    give(label, code, rows);
}

void AddressCascade::givePickUpSubGroups()
{
    const QList<MobileFormListItemRule*> items = groupItems(0);
    if (!m_current || items.isEmpty())
        return;
    const QString attribute = m_current->listAttribute();
    const QString label = AddressCSVModel::getFieldName(attribute);
    const QString code = AddressCSVModel::getDataFieldName(attribute);
    QVariantList rows;
    // A level 1 text that has no entry in m_subGroups gives an empty list of choices.
    for (const QString& text : m_subGroups.value(items.constFirst()->text()))
        rows.append(QVariantMap{{label, text}, {code, text}});
    give(label, code, rows);
}

// Needs the first two levels, whose texts select the pick-up points. The order type and payment
// type are read at the time of the request.
void AddressCascade::askPickUpPoints(const QList<MobileFormListItemRule*>& items)
{
    if (!m_pickUpPoints || items.size() < 2)
        return;
    QVariantMap values = pickUpValues();
    values.insert(GROUP_TEXT, items.at(0)->text());
    values.insert(SUB_GROUP_TEXT, items.at(1)->text());
    m_waitingForPickUpPoints = true;
    m_pickUpPoints->setIsMobileForm(true);
    m_pickUpPoints->getPUPAddr(values);
}

// The answer comes after the pick list has closed; only the form that asked takes it, so that
// another form's answer leaves this one's levels alone.
void AddressCascade::onPickUpPoints()
{
    if (!m_waitingForPickUpPoints)
        return;
    // Cleared at once, so one request takes one answer, and before the early return below, so a
    // form with fewer than three levels does not go on waiting.
    m_waitingForPickUpPoints = false;
    LoadingManager::hideBusyLoader();
    const QList<MobileFormListItemRule*> items = groupItems(0);
    if (!m_pickUpPoints || items.size() < 3)
        return;
    QVariantList rows;
    for (const QVariant& point : m_pickUpPoints->pupAddrList()) {
        // Each point is shaped like an address file row, so level 3 can pass through choicesOf(),
        // the filter and give() as in other markets. The point's dlvryId becomes the code a pick
        // returns, and the parent fields repeat the current choices of levels 1 and 2.
        CSVAddressVO row;
        row.PRVNC_TXT = items.at(0)->text();
        row.PRVNC_CD = items.at(0)->code();
        row.SB_PRVNC_TXT = items.at(1)->text();
        row.SB_PRVNC_CD = items.at(1)->code();
        row.NGHBRHD_CD = textOf(point, QStringLiteral("dlvryId"));
        row.NGHBRHD_TXT = textOf(point, QStringLiteral("addrCareOfNm"));
        row.ADDR_LINE2_TXT = textOf(point, QStringLiteral("addrLine2Txt"));
        rows.append(Records::toMap(row));
    }
    // Stored even when empty, so that choicesOf() can tell an answer without points from no answer
    // yet.
    m_pickUpLevel3 = rows;
    // The same rule as hasLabelledRows(), applied to rows already at hand: two points enable level
    // 3, a single point with a blank name does not.
    const bool labelled =
        rows.size() > 1 ||
        (rows.size() == 1 && !textOf(rows.constFirst(), QStringLiteral("NGHBRHD_TXT")).isEmpty());
    resetLevel(*items.at(2), labelled);
}
