/*
 * Turns a list of field records and a fill object into form items, then checks those items and
 * reads their values back. Giving a list sorts it and queues a build, which picks a kind for each
 * record it keeps, lets the factory create the item and appends it to m_items. m_data works in
 * both directions: it fills the items during the build, and validateAll empties it and writes the
 * items' values into it. The address cascade is shared with the items through their setup and
 * calls back into hideErrorIn. wire has to run before subscribe, because subscribe passes the
 * models that wire found on to the cascade.
 */
#include "MobileFormEngine.h"

#include "AddressCascade.h"
#include "AddressCSVModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/LanguageResourceVO.h"
#include "core/context/Context.h"
#include "core/managers/AlertManager.h"
#include "forms/utils/FieldRecordReader.h"
#include "forms/utils/FormDataRules.h"
#include "forms/utils/FormItemKinds.h"
#include "forms/utils/MarketFormRules.h"
#include "ICameraManager.h"
#include "IDeliveryModeLookup.h"
#include "IPickUpPointSource.h"
#include "MobileFormItemBase.h"
#include "MobileFormListItemRule.h"
#include "PhoneCSVModel.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
const QString AREA_CODE_ATTRIBUTE = QStringLiteral("AREA_CD");
const QString ATTACHMENT = QStringLiteral("binaryAttachment");
const QString CITY_ITEM = QStringLiteral("cityNm");
const QString POSTAL_ITEM = QStringLiteral("postCd");
const QString HIDDEN_POSTAL_ITEM = QStringLiteral("hiddenDropDown");
const QString STATE_ITEM = QStringLiteral("stCd");
const QString TITLE_KEY = QStringLiteral("global_title_error");
const QString NEW_PASSWORD = QStringLiteral("newPassword");
const QString REPEATED_PASSWORD = QStringLiteral("reEnterNewPassword");
const QString PASSWORD_HINT = QStringLiteral("passwordHint");

// The input types that name a kind of their own; any other one makes a text item.
const QSet<QString> ownKinds{MobileFormEngine::TYPE_LABEL,   MobileFormEngine::TYPE_LIST,
                             MobileFormEngine::TYPE_LIST_IN, MobileFormEngine::TYPE_TEXTAREA,
                             MobileFormEngine::TYPE_TOGGLE,  MobileFormEngine::TYPE_TOGGLE_LABEL,
                             MobileFormEngine::TYPE_BUTTON,  MobileFormEngine::TYPE_CHECKBOX,
                             MobileFormEngine::TYPE_DATE,    MobileFormEngine::TYPE_HTML_CHECKBOX};

// A display order as a number; one that is no number sorts after every number.
double displayOrder(const FieldItemVO& field)
{
    bool ok = false;
    const double order = field.native_display_order.trimmed().toDouble(&ok);
    return ok && !std::isnan(order) ? order : INFINITY;
}

bool isLabelRecord(const MobileFormItemBase& child)
{
    // An item without a record is not a label; callers that need a record test for it separately.
    // The input type is compared in lower case, so "Label" counts too.
    const FieldItemVO* record = child.getItem();
    return record && record->input_type.toLower() == MobileFormEngine::TYPE_LABEL;
}
} // namespace

MobileFormEngine::MobileFormEngine(QObject* parent)
    : PresentationModel(parent)
    , m_cascade(new AddressCascade(this))
    , m_factory(&FormItemFactory::standard())
{
    m_cascade->setHideErrorIn([this] { hideErrorIn(); });
}

MobileFormEngine::~MobileFormEngine() = default;

void MobileFormEngine::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_codeLookup = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_address = context.get<AddressCSVModel>();
    m_camera = context.get<ICameraManager>();
}

void MobileFormEngine::subscribe(EventBus& bus)
{
    Context* own = context();
    // Without a context the services looked up here are passed as null, while the models stored by
    // wire are passed as they are.
    m_cascade->setServices(m_address, own ? own->get<PhoneCSVModel>() : nullptr, m_appConfig,
                           m_language, own ? own->get<IDeliveryModeLookup>() : nullptr,
                           own ? own->get<IPickUpPointSource>() : nullptr, &bus);
}

void MobileFormEngine::tearDown()
{
    clearItems();
}

// ---- Before the build ---------------------------------------------------------------------

void MobileFormEngine::setDataProvider(const QVariant& fields)
{
    // A value that is no list leaves the earlier list in place and queues no build.
    const std::optional<QList<FieldItemVO>> records = FieldRecordReader::toList(fields);
    if (records)
        setDataProvider(*records);
}

// The form keeps its own copy, in group and display order, and writes only into it: the list
// given is the stored market settings' own, which must not take a person's number as a label.
void MobileFormEngine::setDataProvider(const QList<FieldItemVO>& fields)
{
    QList<FieldItemVO> sorted = fields;
    // Fields compare by group first and by numeric order within a group, so orders "2", "10" and
    // "" stay in that sequence, where a text comparison would put "10" before "2". The sort is
    // stable, so fields with equal orders keep the sequence in which they were given.
    std::stable_sort(sorted.begin(), sorted.end(), [](const FieldItemVO& a, const FieldItemVO& b) {
        if (a.field_group != b.field_group)
            return a.field_group < b.field_group;
        return displayOrder(a) < displayOrder(b);
    });
    QSet<int> groups;
    for (const FieldItemVO& field : sorted)
        groups.insert(field.field_group);
    // Once a list with more than one group was given, grouping stays on for later lists as well.
    m_grouping = m_grouping || groups.size() > 1;
    m_fields = sorted;
    scheduleBuild();
}

QVariant MobileFormEngine::dataProviderValue() const
{
    return m_fields ? QVariant::fromValue(*m_fields) : QVariant();
}

void MobileFormEngine::setData(const QVariantMap& data)
{
    m_data = data;
    m_hasData = true;
    // A new object has not been split yet, so the flag is reset before splitPhoneOnce looks at it.
    // Items that already exist are not refilled here, because only a build reads the fill values.
    m_dataSplit = false;
    splitPhoneOnce();
    Q_EMIT dataChanged();
}

void MobileFormEngine::setSplitCombineSocialPhoneField(const QString& on)
{
    m_splitCombineSocialPhoneField = on;
    splitPhoneOnce();
    Q_EMIT settingsChanged();
}

void MobileFormEngine::setItemFactory(const FormItemFactory& factory)
{
    // The engine keeps its own copy and points m_factory at it, so the caller's factory need not
    // outlive this call. Existing items stay as they are; the new kinds apply from the next build.
    m_ownFactory = factory;
    m_factory = &*m_ownFactory;
}

// The fill object's telephone number is split once, whichever of the object and the switch
// was given first.
void MobileFormEngine::splitPhoneOnce()
{
    // Only the exact text "1" turns splitting on. The m_dataSplit flag keeps a second call from
    // splitting an object whose number is already in parts.
    if (!m_hasData || m_dataSplit || m_splitCombineSocialPhoneField != QLatin1String("1"))
        return;
    FormDataRules::splitPhone(m_data);
    m_dataSplit = true;
}

// ---- Building -----------------------------------------------------------------------------

void MobileFormEngine::scheduleBuild()
{
    // Several lists given in one turn lead to a single build, which uses the last of them.
    if (m_buildPending)
        return;
    m_buildPending = true;
    // The engine is the context object of the queued call, so the call is dropped if the engine is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before the build, so a list given by a handler of the build's
            // signals queues another build instead of being lost.
            m_buildPending = false;
            build();
        },
        Qt::QueuedConnection);
}

void MobileFormEngine::build()
{
    if (!m_fields)
        return;
    loadAddressData();
    // The old items are taken out before the cascade is cleared and given its filter, so the new
    // items start with a fresh cascade.
    clearItems();
    m_cascade->clear();
    m_cascade->setFilter(m_addrFilterData);
    if (!m_hasData) {
        m_data = {};
        m_hasData = true;
    }
    // With fields in groups 0, 0, 1, 2 and separators switched on, "seperator_0" comes before the
    // first field of group 1 and "seperator_1" before that of group 2.
    int currentGroup = 0;
    // The loop takes non-const references, so the list detaches from copies handed out by
    // getDataProvider before the build writes into its records.
    for (FieldItemVO& field : *m_fields) {
        // Skipped fields are passed over before the group comparison, so a group whose fields are
        // all skipped gets no separator.
        if (MarketFormRules::skipsField(marketCode(), isRep(), field.name))
            continue;
        if (field.field_group != currentGroup) {
            if (m_showGroupSeperator)
                addSeparator(field, currentGroup);
            currentGroup = field.field_group;
        }
        // m_data is the read-back object once validateAll has run, so a rebuild without a new
        // setData fills the items from that.
        const QString fillValue = FormDataRules::fillValue(m_data, field);
        // chooseKind may change the record's input type; addItem receives the same record by
        // reference and therefore works with the changed type.
        addItem(chooseKind(field), field, fillValue);
    }
    Q_EMIT itemsChanged();
    Q_EMIT formCreationComplete();
}

// The address lists of markets that use the provided address data read it from memory.
void MobileFormEngine::loadAddressData()
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    if (m_address && settings && settings->useProvidedAddressData == QLatin1String("1"))
        m_address->getCSVContent();
}

void MobileFormEngine::clearItems()
{
    const QList<MobileFormItemBase*> old = m_items;
    m_items.clear();
    // deleteLater keeps the old items alive until control returns to the event loop, so handlers
    // of itemsChanged that still hold one do not touch freed memory. The list is emptied first, so
    // they no longer find them in it.
    for (MobileFormItemBase* item : old)
        item->deleteLater();
    if (!old.isEmpty())
        Q_EMIT itemsChanged();
}

void MobileFormEngine::addItem(const QString& kind, FieldItemVO& record, const QString& fillValue)
{
    FormItemSetup setup{record};
    setup.fillValue = fillValue;
    setup.grouping = m_grouping;
    setup.data = m_data;
    // chooseKind returns only the kind, so the rows are looked up again here.
    if (kind == FormItemFactory::DROPDOWN)
        setup.lookupRows = lookupRows(record).value_or(QVariantList());
    setup.marketCode = marketCode();
    setup.languageCode = languageCode();
    setup.settings = m_appConfig ? m_appConfig->settings() : nullptr;
    setup.text = [this](const QString& key) { return text(key); };
    setup.bus = bus();
    setup.cascade = m_cascade;
    setup.camera = m_camera;
    setup.appConfig = m_appConfig;
    setup.language = m_language;
    MobileFormItemBase* item = m_factory->create(kind, setup, this);
    // A kind for which the factory makes nothing leaves the field out of the form without an
    // error.
    if (!item)
        return;
    connect(item, &MobileFormItemBase::checkItemClick, this, &MobileFormEngine::checkItemClicked);
    m_items.append(item);
    if (kind == FormItemFactory::LIST_IN && record.name == MobileFormListItemRule::POSTAL)
        addHiddenPostalItem();
}

// Market IN: the item that carries the "other" postal code follows the postal code.
void MobileFormEngine::addHiddenPostalItem()
{
    MobileFormItemBase* item = m_cascade->createHiddenPostalItem(m_grouping, this);
    item->setView(FormItemFactory::LIST_IN, FormItemFactory::viewUrl(FormItemKinds::LIST_VIEW));
    m_items.append(item);
}

void MobileFormEngine::addSeparator(const FieldItemVO& record, int endedGroup)
{
    // The setup refers to a copy, so nothing written into it during creation reaches the first
    // field of the next group.
    FieldItemVO copy = record;
    FormItemSetup setup{copy};
    setup.separatorCaption = m_groupSeperatorLbl;
    MobileFormItemBase* item = m_factory->create(FormItemFactory::SEPARATOR, setup, this);
    if (!item)
        return;
    item->setName(SEPARATOR_NAME + QString::number(endedGroup));
    m_items.append(item);
}

// The kind of the field's item, in this order: a code lookup, an area code list, the market's
// own list kind, then the input type (a text item for any other).
QString MobileFormEngine::chooseKind(FieldItemVO& record) const
{
    // A lookup wins over the input type: a "list" field that has one becomes a drop-down and keeps
    // "list" as its type, even in a market that turns lists into its own kind.
    if (lookupRows(record))
        return FormItemFactory::DROPDOWN;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    if (record.input_type == TYPE_LIST && record.full_attribute_name == AREA_CODE_ATTRIBUTE &&
        settings && settings->useProvidedPhoneData == QLatin1String("1"))
        return FormItemFactory::AREA_CODE;
    // The new type is stored in the record and not just returned, because markErrors passes over
    // records of this type.
    if (record.input_type == TYPE_LIST && MarketFormRules::listBecomesListIN(marketCode()))
        record.input_type = TYPE_LIST_IN;
    return ownKinds.contains(record.input_type) ? record.input_type : FormItemFactory::TEXT;
}

// The field's lookup rows: under its name in lower case, or, for a text field of hierarchy
// level "0", under its attribute name in lower case. In markets that renumber them, the lookup's
// own rows are sorted by sequence and numbered from 1, so later forms and readers share them.
std::optional<QVariantList> MobileFormEngine::lookupRows(const FieldItemVO& record) const
{
    const CodeLookupConfigVO* lookups = m_codeLookup ? m_codeLookup->codeLookupConfigVO() : nullptr;
    if (!lookups)
        return std::nullopt;
    const QVariantMap& objects = lookups->codeLookupObjects;
    QString key = record.name.toLower();
    // The attribute name is a fallback only: a lookup under the field's own name takes precedence,
    // even when its list is empty.
    if (!objects.contains(key) && !record.attribute_name.isEmpty() &&
        record.input_type == TYPE_TEXT && record.hierarchy_level == QLatin1String("0"))
        key = record.attribute_name.toLower();
    // A lookup that exists but has no rows still returns a list, so the field becomes an empty
    // drop-down; nullopt means that there is no lookup at all.
    const auto found = objects.constFind(key);
    if (found == objects.constEnd())
        return std::nullopt;
    if (MarketFormRules::renumbersLookups(marketCode()))
        return m_codeLookup->renumberCodeLookup(key);
    return found.value().toList();
}

// ---- Validation and read-back -------------------------------------------------------------

bool MobileFormEngine::validateAll()
{
    // Old errors are cleared before the loop, because checkOtherAddress sets new ones inside it
    // and a later call would wipe them.
    hideErrorIn();
    // The object from before the check is kept for joinPhone; m_data starts empty so that values
    // left out this time do not linger from an earlier check.
    const QVariantMap previous = m_data;
    m_data = {};
    bool valid = true;
    bool otherAddressValid = true;
    QSet<int> groupsWithData;
    for (MobileFormItemBase* child : std::as_const(m_items)) {
        // The call stands on the left of && so that it runs for each item even after one has
        // failed; with the operands swapped, later messages would not appear. The same holds for
        // getValid below.
        otherAddressValid = checkOtherAddress(*child) && otherAddressValid;
        child->validate();
        if (isLabelRecord(*child))
            continue;
        valid = child->getValid() && valid;
        const QString value = child->getText();
        const QString before = child->getPreVal();
        const FieldItemVO* record = child->getItem();
        // A field is left out only when it is empty now and was empty before. One that went from
        // "A" to "" is written as empty, so clearing it is reported. An item without a record can
        // make the form invalid but has no place in the data.
        if ((value.isEmpty() && before.isEmpty()) || !record)
            continue;
        m_groupWithData = record->field_group;
        // The group is noted before unchanged values are skipped, so a group with only unchanged
        // values still counts as filled when errors are marked.
        groupsWithData.insert(m_groupWithData);
        if (m_sendOnlyUpdatedData && value == before)
            continue;
        FormDataRules::putValue(m_data, *record, value);
    }
    // The parts are joined only after the loop, when the items have written them into m_data.
    if (m_splitCombineSocialPhoneField == QLatin1String("1"))
        FormDataRules::joinPhone(m_data, previous);
    if (!valid)
        markErrors(groupsWithData.isEmpty() ? groupsToMarkWhenEmpty() : groupsWithData);
    Q_EMIT dataChanged();
    // A missing "other" entry fails the check without going through markErrors, as
    // checkOtherAddress has already shown its message.
    return valid && otherAddressValid;
}

// Nothing typed: a form of one group asks for that group, so its empty required fields say so;
// of alternative groups none is the one asked for, and the group of an earlier check stands.
QSet<int> MobileFormEngine::groupsToMarkWhenEmpty() const
{
    QSet<int> groups;
    for (const MobileFormItemBase* child : std::as_const(m_items)) {
        if (const FieldItemVO* record = child->getItem(); record && !isLabelRecord(*child))
            groups.insert(record->field_group);
    }
    // If all records are in group 2 the result is {2}. With groups 1 and 2 it is the group
    // remembered from an earlier check, or 0 if no check has found a value yet.
    return groups.size() == 1 ? groups : QSet<int>{m_groupWithData};
}

// A value that fails its pattern is marked wherever it is; an empty required field only in a
// group that holds values, as a form of alternative groups (name or e-mail) asks for one group.
void MobileFormEngine::markErrors(const QSet<int>& groupsWithData)
{
    for (MobileFormItemBase* child : std::as_const(m_items)) {
        const FieldItemVO* record = child->getItem();
        const QString formType = child->formType();
        if (!record || child->getValid() || record->input_type == TYPE_LIST_IN)
            continue;
        // With a name in group 1 filled and a required e-mail in group 2 empty, only group 1 is in
        // the set, so the e-mail is not marked.
        if (child->getText().isEmpty() && !groupsWithData.contains(record->field_group))
            continue;
        // Only text items, or items with a null form type, are marked here. A drop-down reports
        // "dropdown" and sets its own error in validate.
        if (formType.isNull() || formType == QLatin1String("text"))
            child->showError({});
    }
}

// The "other" city and postal code of the market's address lists must be typed in; false when
// one is missing, with its message on the city item or the hidden postal item.
bool MobileFormEngine::checkOtherAddress(const MobileFormItemBase& child)
{
    if (!m_appConfig || !MarketFormRules::checksOtherAddress(marketCode()))
        return true;
    const AppConfigModel& config = *m_appConfig;
    if (!config.isOtherCitySelected && !config.isOtherZipSelected)
        return true;
    // This runs once per item, and only the city and postal lists can fail; any other item passes.
    // When both flags are set, each of the two lists is checked in its own call.
    const QString attribute = child.listAttribute();
    const QString required = text(FormItemKinds::REQUIRED_FIELD_KEY);
    if (attribute == QLatin1String("CITY") && config.isOtherCitySelected) {
        const bool cityMissing = config.inPHOtherCityValue.isEmpty();
        const bool zipMissing = config.inPHOtherZipValue.isEmpty();
        // The count is worked out before any message is shown, so both messages carry the total.
        // With both values missing the city item gets one ending in ":cityNm:2" and then one
        // ending in ":postCd:2"; with only the postal code missing it gets ":postCd:1".
        const QString count = QString::number(int(cityMissing) + int(zipMissing));
        if (cityMissing)
            showErrorByName(CITY_ITEM, required + ":" + CITY_ITEM + ":" + count);
        if (zipMissing)
            showErrorByName(CITY_ITEM, required + ":" + POSTAL_ITEM + ":" + count);
        return !cityMissing && !zipMissing;
    }
    if (attribute == QLatin1String("PSTL") && config.isOtherZipSelected &&
        config.inPHOtherZipValue2.isEmpty()) {
        showErrorByName(HIDDEN_POSTAL_ITEM, required + ":" + HIDDEN_POSTAL_ITEM + ":1");
        return false;
    }
    return true;
}

bool MobileFormEngine::isFormEdited() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const MobileFormItemBase* child) {
        // Separate drop-down handling is not needed: its getText gives the selected row's code
        // rather than the stored index, so it can be compared with the fill code.
        return child->getItem() && !isLabelRecord(*child) && child->getText() != child->getPreVal();
    });
}

void MobileFormEngine::showErrorByName(const QString& name, const QString& message)
{
    if (name == ATTACHMENT) {
        showAlert(message);
        return;
    }
    if (MobileFormItemBase* child = item(name)) {
        child->showError(message);
        return;
    }
    // Without an item to carry the message the alert names the field, as in "Required - cityNm".
    showAlert(message + QStringLiteral(" - ") + name);
}

void MobileFormEngine::hideErrorIn()
{
    if (!m_appConfig || !MarketFormRules::checksOtherAddress(marketCode()))
        return;
    const bool otherCity = m_appConfig->isOtherCitySelected;
    const bool otherZip = m_appConfig->isOtherZipSelected;
    const bool other = otherCity || otherZip;
    const auto hide = [this](const QString& name) {
        if (MobileFormItemBase* child = item(name))
            child->hideError();
    };
    // With neither flag set all four items are cleared. With only the city flag set just the city
    // item is cleared, and with only the postal flag just the hidden postal item; state and postal
    // code then keep their errors.
    if (!other || otherCity)
        hide(CITY_ITEM);
    if (!other || otherZip)
        hide(HIDDEN_POSTAL_ITEM);
    if (!other) {
        hide(STATE_ITEM);
        hide(POSTAL_ITEM);
    }
}

QVariantMap MobileFormEngine::validateChangePasswordValue(const QString& mismatchMessage)
{
    const auto textOf = [this](const QString& name) {
        const MobileFormItemBase* child = item(name);
        return child ? child->getText() : QString();
    };
    const QString password = textOf(NEW_PASSWORD);
    const QString repeated = textOf(REPEATED_PASSWORD);
    // The two are compared only when both are filled. If one is empty or its item does not exist,
    // the texts are returned as they are, so a caller has to check for empty passwords itself.
    if (!password.isEmpty() && !repeated.isEmpty() && password != repeated) {
        if (MobileFormItemBase* child = item(REPEATED_PASSWORD))
            child->showError(mismatchMessage);
        return {};
    }
    // The three keys are present even when their texts are empty, so an empty map can only mean a
    // mismatch.
    return {{NEW_PASSWORD, password},
            {REPEATED_PASSWORD, repeated},
            {PASSWORD_HINT, textOf(PASSWORD_HINT)}};
}

// ---- Items --------------------------------------------------------------------------------

QList<QObject*> MobileFormEngine::itemObjects() const
{
    QList<QObject*> objects;
    for (MobileFormItemBase* item : m_items)
        objects << item;
    return objects;
}

QObject* MobileFormEngine::itemByName(const QString& name) const
{
    return item(name);
}

MobileFormItemBase* MobileFormEngine::item(const QString& name) const
{
    // The first item with the name wins if several share it.
    for (MobileFormItemBase* child : m_items) {
        if (child->getName() == name)
            return child;
    }
    return nullptr;
}

// ---- Services -----------------------------------------------------------------------------

QString MobileFormEngine::text(const QString& key) const
{
    if (m_language) {
        const QString translated = m_language->languageResourceVO().text(key);
        // Only a null translation falls back to the default text; an empty one is used as it is.
        if (!translated.isNull())
            return translated;
    }
    return LanguageResourceVO::defaultText(key);
}

QString MobileFormEngine::marketCode() const
{
    // Without the configuration model the market rules are asked with an empty market code.
    return m_appConfig ? m_appConfig->userVO().marketCode : QString();
}

QString MobileFormEngine::languageCode() const
{
    return m_appConfig ? m_appConfig->userVO().langCode : QString();
}

bool MobileFormEngine::isRep() const
{
    return m_appConfig && m_appConfig->userVO().isRep == 1;
}

void MobileFormEngine::showAlert(const QString& message) const
{
    AlertManager::showAlert(message, text(TITLE_KEY), AlertManager::DEFAULT_BUTTON_LABEL);
}
