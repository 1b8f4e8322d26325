/*
 * Makes one form item per call, copying the field's record, texts and fill value from the setup
 * onto a new item. Toggles, check boxes and text areas share applyUsualSettings; text, drop-down
 * and date items set their own sequence because they need other setters or further settings
 * between. setup.record refers to the form's own record, so what toggleWithLabel and photoButton
 * write there outlasts the call. setup.text must hold a function for the creators that fetch
 * messages, since calling an empty std::function throws.
 */
#include "FormItemKinds.h"

#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "FormDataRules.h"
#include "forms/model/AddressCascade.h"
#include "forms/model/MobileFormButtonItemRule.h"
#include "forms/model/MobileFormCheckItemRule.h"
#include "forms/model/MobileFormDatePickerItemRule.h"
#include "forms/model/MobileFormDropDownItemRule.h"
#include "forms/model/MobileFormHtmlCheckBoxItemRule.h"
#include "forms/model/MobileFormItemGroupSeperatorRule.h"
#include "forms/model/MobileFormItemLabelRule.h"
#include "forms/model/MobileFormItemRule.h"
#include "forms/model/MobileFormListItemRule.h"
#include "forms/model/MobileFormTextAreaItemRule.h"
#include "forms/model/MobileFormToggleItemRule.h"
#include "MarketFormRules.h"

namespace {
// The record's flags are texts compared exactly: "TRUE", "1" and an empty text all count as false.
const QString TRUE_TEXT = QStringLiteral("true");
const QStringList maskedFields{QStringLiteral("newPassword"), QStringLiteral("reEnterNewPassword")};
const QStringList telephoneMembers{QStringLiteral("dayPhoneNr"), QStringLiteral("evePhoneNr"),
                                   QStringLiteral("phoneNr")};
const QString BIRTHDAY = QStringLiteral("brthdyDt");

// A year difference as a number; a text that is no number counts as absent.
std::optional<double> yearsOf(const QString& text)
{
    // " 18 " gives 18 and "0" gives 0, while "" and "abc" give nullopt, which keeps "no limit
    // given" apart from a limit of zero.
    bool ok = false;
    const double years = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(years) : std::nullopt;
}

QString telephonePattern(const AppConfigVO* settings)
{
    // Settings may be missing, or present without this block; either way the pattern is the
    // default of a freshly made FullRepOrderingVO.
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? block->phoneNrFormat : FullRepOrderingVO().phoneNrFormat;
}
} // namespace

void FormItemKinds::applyUsualSettings(MobileFormItemBase& item, FormItemSetup& setup,
                                       const QString& prompt)
{
    // The prompt is a parameter because toggleWithLabel shows a formatted text that differs from
    // the record's label.
    item.setEnableGroping(setup.grouping);
    item.setErrorMsg(setup.text(REQUIRED_FIELD_KEY));
    item.setItem(setup.record);
    item.setName(setup.record.name);
    item.setRestrict(setup.record.regex);
    item.setRequired(setup.record.required == TRUE_TEXT);
    item.setEditable(setup.record.editable == TRUE_TEXT);
    item.setPrompt(prompt);
    applyFill(item, setup.fillValue);
}

void FormItemKinds::applyFill(MobileFormItemBase& item, const QString& fillValue)
{
    // An empty fill value leaves both the previous value and the text as the item was constructed,
    // instead of overwriting them with "".
    if (fillValue.isEmpty())
        return;
    // The same value goes in as previous value and as text, so the item starts with the two equal.
    item.setPreVal(fillValue);
    item.setText(fillValue);
}

MobileFormItemBase* FormItemKinds::text(FormItemSetup& setup, QObject* parent)
{
    auto* item = new MobileFormItemRule(parent);
    const FieldItemVO& field = setup.record;
    item->setEnableGroping(setup.grouping);
    item->setErrorMsg(setup.text(REQUIRED_FIELD_KEY));
    item->setOptionalTxt(setup.text(OPTIONAL_KEY));
    // The two branches here, and the two for the mask below, set the state explicitly for every
    // field, so neither depends on how the item starts out.
    if (field.name == MobileFormItemRule::RECRUITER)
        item->showSalesNameGrp(setup.text(SALES_LEADER_KEY));
    else
        item->hideSalesNameGrp();
    if (maskedFields.contains(field.name))
        item->enableTextMask();
    else
        item->disableTextMask();
    if (MarketFormRules::typesRightToLeft(setup.marketCode, setup.languageCode, field.name))
        item->setForceArabic(true);
    item->setItem(field);
    // A birthday field made as a text item is marked as a date and given the market's format, or
    // AppConfigVO's default before settings are loaded. This happens before the fill value is
    // applied.
    if (field.name == BIRTHDAY) {
        item->setDateFormat(setup.settings ? setup.settings->dateFormat : AppConfigVO().dateFormat);
        item->setIsDate(true);
    }
    item->setName(field.name);
    item->setBus(setup.bus);
    item->setRestrict(field.regex);
    item->setRequired(field.required == TRUE_TEXT);
    item->setEditable(field.editable == TRUE_TEXT);
    item->setPrompt(field.label);
    // Comes last, when mask, date format, restriction and editable state are already on the item.
    applyFill(*item, setup.fillValue);
    return item;
}

MobileFormItemBase* FormItemKinds::dropDown(FormItemSetup& setup, QObject* parent)
{
    auto* item = new MobileFormDropDownItemRule(parent);
    const FieldItemVO& field = setup.record;
    item->setEnableGroping(setup.grouping);
    item->setErrorMsg(setup.text(REQUIRED_FIELD_KEY));
    item->setItem(field);
    // The lookup rows are handed over before the fill value is set as text.
    item->setData(setup.lookupRows);
    item->setName(field.name);
    item->setRestrict(field.regex);
    item->setRequired(field.required == TRUE_TEXT);
    // Drop-downs and date items take the record's editable flag through setItemEnabled, not
    // through setEditable as the other kinds do.
    item->setItemEnabled(field.editable == TRUE_TEXT);
    item->setPrompt(field.label);
    // applyFill is not used here because this item gets its text before its previous value, the
    // reverse of that helper's order.
    if (!setup.fillValue.isEmpty()) {
        item->setText(setup.fillValue);
        item->setPreVal(setup.fillValue);
    }
    return item;
}

MobileFormItemBase* FormItemKinds::separator(FormItemSetup& setup, QObject* parent)
{
    auto* item = new MobileFormItemGroupSeperatorRule(parent);
    item->setItem(setup.record);
    // The caption comes from the setup, not from the record's label, and no name is set on the
    // item.
    item->setText(setup.separatorCaption);
    return item;
}

MobileFormItemBase* FormItemKinds::label(FormItemSetup& setup, QObject* parent)
{
    auto* item = new MobileFormItemLabelRule(parent);
    item->setEnableGroping(setup.grouping);
    item->setItem(setup.record);
    item->setName(setup.record.name);
    item->setText(setup.record.label);
    return item;
}

MobileFormItemBase* FormItemKinds::toggle(FormItemSetup& setup, QObject* parent)
{
    auto* item = new MobileFormToggleItemRule(parent);
    applyUsualSettings(*item, setup, setup.record.label);
    return item;
}

MobileFormItemBase* FormItemKinds::toggleWithLabel(FormItemSetup& setup, QObject* parent)
{
    FieldItemVO& field = setup.record;
    // Both checks come before the item is constructed, so a declined field leaves nothing behind
    // under the parent.
    if (field.attribute_name.isEmpty())
        return nullptr;
    // Read from the top level of the fill object whatever the field's type is; fillValue, by
    // contrast, looks inside the type's member. A value of 0 or false is blank and gives no item.
    const QVariant member = setup.data.value(field.attribute_name);
    if (FormDataRules::isBlank(member))
        return nullptr;
    // The label keeps the raw value and only the prompt is formatted: for dayPhoneNr "5551234" and
    // a pattern "###-####", the label is "5551234" and the prompt "555-1234". It must be written
    // before applyUsualSettings hands the record to the item.
    field.label = FormDataRules::valueText(member);
    const QString prompt =
        telephoneMembers.contains(field.attribute_name)
            ? FormDataRules::formatTelephone(field.label, telephonePattern(setup.settings))
            : field.label;
    auto* item = new MobileFormToggleItemRule(parent);
    item->setIsToogleValueInt(false);
    applyUsualSettings(*item, setup, prompt);
    return item;
}

MobileFormItemBase* FormItemKinds::checkBox(FormItemSetup& setup, QObject* parent)
{
    auto* item = new MobileFormCheckItemRule(parent);
    applyUsualSettings(*item, setup, setup.record.label);
    return item;
}

MobileFormItemBase* FormItemKinds::addressList(FormItemSetup& setup, QObject* parent)
{
    // Address and area-code items are made by the form's cascade; a setup without one gives no
    // item.
    return setup.cascade ? setup.cascade->createAddressItem(setup, parent) : nullptr;
}

MobileFormItemBase* FormItemKinds::areaCode(FormItemSetup& setup, QObject* parent)
{
    return setup.cascade ? setup.cascade->createAreaCodeItem(setup, parent) : nullptr;
}

MobileFormItemBase* FormItemKinds::textArea(FormItemSetup& setup, QObject* parent)
{
    auto* item = new MobileFormTextAreaItemRule(parent);
    item->setOptionalTxt(setup.text(OPTIONAL_KEY));
    // Only the aboutMe field takes its limit from the settings; other text areas, and aboutMe
    // before settings are loaded, keep the item's own. The limit is in place before the fill text
    // arrives.
    if (setup.record.name == ABOUT_ME && setup.settings)
        item->setMaxChars(setup.settings->aboutMeCharsMaxLimit);
    applyUsualSettings(*item, setup, setup.record.label);
    return item;
}

MobileFormItemBase* FormItemKinds::date(FormItemSetup& setup, QObject* parent)
{
    auto* item = new MobileFormDatePickerItemRule(parent);
    const FieldItemVO& field = setup.record;
    item->setEnableGroping(setup.grouping);
    item->setErrorMsg(setup.text(REQUIRED_FIELD_KEY));
    item->setItem(field);
    item->setName(field.name);
    item->setRestrict(field.regex);
    item->setRequired(field.required == TRUE_TEXT);
    item->setItemEnabled(field.editable == TRUE_TEXT);
    item->setPrompt(field.label);
    applyFill(*item, setup.fillValue);
    // The condition tests whether a number was given, not its value, so a difference of 0 is
    // applied. Without a number the item keeps its own bound.
    if (const std::optional<double> years = yearsOf(field.min_year_diff))
        item->setMinDateDifference(*years);
    if (const std::optional<double> years = yearsOf(field.max_year_diff))
        item->setMaxDateDifference(*years);
    // Unlike in text(), the date format is set after the fill value.
    item->setDateFormat(setup.settings ? setup.settings->dateFormat : AppConfigVO().dateFormat);
    return item;
}

MobileFormItemBase* FormItemKinds::htmlCheckBox(FormItemSetup& setup, QObject* parent)
{
    auto* item = new MobileFormHtmlCheckBoxItemRule(parent);
    item->setBus(setup.bus);
    applyUsualSettings(*item, setup, setup.record.label);
    return item;
}

MobileFormItemBase* FormItemKinds::photoButton(FormItemSetup& setup, QObject* parent)
{
    FieldItemVO& field = setup.record;
    // Cleared before setItem, so the item receives the record without a code; the form's own
    // record loses it too.
    field.code.clear();
    auto* item = new MobileFormButtonItemRule(parent);
    item->setServices(setup.appConfig, setup.language, setup.camera, setup.bus);
    item->setItem(field);
    item->setName(field.name);
    item->setObjectName(MobileFormButtonItemRule::ATTACHMENT_ID);
    item->setRequired(field.required == TRUE_TEXT);
    // The label goes to the image view call instead of a prompt, and the setup's fill value is not
    // used for this kind.
    item->hideImageView(field.label);
    return item;
}
