/*
 * Maps kind names to a creator function and a QML path, and makes items from that table.
 * standard() fills the shared table once; create() looks the kind up, runs its creator on the
 * caller's setup and then sets the look on the result. The setup is passed on as a changeable
 * reference because some creators write into its record.
 */
#include "FormItemFactory.h"

#include "FormItemKinds.h"
#include "forms/model/MobileFormItemBase.h"

const FormItemFactory& FormItemFactory::standard()
{
    // Built on the first call and const afterwards, so callers share one table that cannot be
    // extended through this reference.
    static const FormItemFactory factory = [] {
        FormItemFactory kinds;
        kinds.add(TEXT, &FormItemKinds::text, QStringLiteral("ui/comp/MobileFormItem.qml"));
        kinds.add(DROPDOWN, &FormItemKinds::dropDown,
                  QStringLiteral("ui/comp/MobileFormDropDownItem.qml"));
        kinds.add(SEPARATOR, &FormItemKinds::separator,
                  QStringLiteral("ui/comp/MobileFormItemGroupSeperator.qml"));
        kinds.add(LABEL, &FormItemKinds::label, QStringLiteral("ui/comp/MobileFormItemLabel.qml"));
        kinds.add(TOGGLE, &FormItemKinds::toggle,
                  QStringLiteral("ui/comp/MobileFormToggleItem.qml"));
        // Shares its look with the plain toggle; only the creator differs.
        kinds.add(TOGGLE_LABEL, &FormItemKinds::toggleWithLabel,
                  QStringLiteral("ui/comp/MobileFormToggleItem.qml"));
        kinds.add(CHECKBOX, &FormItemKinds::checkBox,
                  QStringLiteral("ui/comp/MobileFormCheckItem.qml"));
        kinds.add(LIST, &FormItemKinds::addressList, FormItemKinds::LIST_VIEW);
        kinds.add(LIST_IN, &FormItemKinds::addressList, FormItemKinds::LIST_VIEW);
        kinds.add(AREA_CODE, &FormItemKinds::areaCode, FormItemKinds::LIST_VIEW);
        kinds.add(TEXTAREA, &FormItemKinds::textArea,
                  QStringLiteral("ui/comp/MobileFormTextAreaItem.qml"));
        kinds.add(DATE, &FormItemKinds::date,
                  QStringLiteral("ui/comp/MobileFormDatePickerItem.qml"));
        kinds.add(HTML_CHECKBOX, &FormItemKinds::htmlCheckBox,
                  QStringLiteral("ui/comp/MobileFormHtmlCheckBoxItem.qml"));
        kinds.add(BUTTON, &FormItemKinds::photoButton,
                  QStringLiteral("ui/comp/MobileFormButtonItem.qml"));
        return kinds;
    }();
    return factory;
}

void FormItemFactory::add(const QString& kind, Creator creator, const QString& view)
{
    // Adding a kind that is already held replaces its creator and look.
    m_kinds.insert(kind, Kind{std::move(creator), view});
}

MobileFormItemBase* FormItemFactory::create(const QString& kind, FormItemSetup& setup,
                                            QObject* parent) const
{
    // The item is told the chosen kind, not the requested one: an unknown kind reports "text". A
    // factory without a text kind returns nullptr for it.
    const QString chosen = m_kinds.contains(kind) ? kind : TEXT;
    const auto found = m_kinds.constFind(chosen);
    if (found == m_kinds.constEnd())
        return nullptr;
    MobileFormItemBase* item = found->create(setup, parent);
    // A creator may decline the field, so the look is set only on an item that was made.
    if (item)
        item->setView(chosen, viewUrl(found->view));
    return item;
}

QUrl FormItemFactory::viewUrl(const QString& view)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Bexa/Forms/") + view);
}
