/*
 * Keeps the panel's rows, selection and sizes, and turns taps into signals and bus events.
 * componentComplete wires the models first and then builds the structure, which reads the scale
 * for the sizes. setDataProvider adapts the incoming rows to the user record and then has the
 * sizes worked out again, since the search bar takes room from the list. A released row goes
 * through releaseRow to pick, which updates the selection before announcing the row by signal and
 * on the bus.
 */
#include "MenuPanel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/utils/Utils.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/MenuChangeEvents.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/utils/MenuRowRules.h"
#include "shell/utils/StyleSheet.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickWindow>

namespace {

// The image member of a profile row: none for an address that was never given.
QVariant imageOf(const QVariant& address)
{
    // An unset address or a null string gives an invalid value, so toMap leaves the image member
    // out; an empty string that is not null is kept as an image.
    if (!address.isValid() || address.toString().isNull())
        return {};
    return address.toString();
}
} // namespace

MenuPanel::MenuPanel(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(AppConstants::instance(), &AppConstants::appSizeChanged, this, &MenuPanel::onAppResize);
}

MenuPanel::~MenuPanel() = default;

void MenuPanel::componentComplete()
{
    QQuickItem::componentComplete();
    if (Context* context = Context::of(this))
        wire(*context);
    createMenuStructure();
}

void MenuPanel::wire(Context& context)
{
    // Only the first call counts, so a context handed in before completion is kept when
    // componentComplete finds one as well.
    if (m_wired)
        return;
    m_wired = true;
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_context = &context;
    m_tracker = context.get<IPageLoadTracker>();
    m_bus = &context.bus();
}

int MenuPanel::isRep() const
{
    return m_appConfig ? m_appConfig->userVO().isRep : 0;
}

QString MenuPanel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key)
                      : LanguageResourceVO::defaultText(key);
}

// ---- Rows ----------------------------------------------------------------------------------

void MenuPanel::setDataProvider(const QVariantList& rows)
{
    m_rows = rows;
    // A representative's profile is added in front, so three rows become four and each given row
    // moves down by one. A customer's representative replaces the first row, so three stay three
    // and the positions hold; an empty list still gets the profile row.
    if (isRep() != 0) {
        m_rows.prepend(repProfileRow());
    } else if (m_appConfig && m_appConfig->userVO().hasRep != 0) {
        // The customer's list always starts with the find-a-representative row.
        if (!m_rows.isEmpty())
            m_rows.removeFirst();
        m_rows.prepend(customersRepRow());
    }
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    m_showSearchBar = settings && JsConv::toNumber(settings->allowSearch) == 1;
    m_showLoginLink = isRep() == 0;
    Q_EMIT searchFieldCleared();
    Q_EMIT dataProviderChanged();
    // m_selectedIndex has not changed, but highlightIndex depends on the number of rows: index 5
    // highlights nothing among three rows and the last one among six.
    Q_EMIT selectionChanged();
    onAppResize();
}

QVariantMap MenuPanel::repProfileRow() const
{
    MenuEntry row;
    row.view = ViewConstants::SOCIAL_VIEW_REP;
    row.Type = ViewConstants::TYPE_REP_PROFILE;
    const ISocialProfileRepModel* source =
        m_context ? m_context->get<ISocialProfileRepModel>() : nullptr;
    const QVariant profile = source ? QVariant(source->socialProfileRep()) : QVariant();
    row.Label = Utils::fieldOf(profile, QStringLiteral("frstNm")).toString() + QLatin1Char(' ') +
                Utils::fieldOf(profile, QStringLiteral("lastNm")).toString();
    const QString pwpNm = Utils::fieldOf(profile, QStringLiteral("pwpNm")).toString();
    // With both names missing the label is just the joining space, and pwpNm takes its place; if
    // that is empty too, the space stays.
    if (row.Label == QLatin1String(" ") && !pwpNm.isEmpty())
        row.Label = pwpNm;
    row.image = imageOf(Utils::fieldOf(profile, QStringLiteral("photoUrl")));
    return row.toMap();
}

QVariantMap MenuPanel::customersRepRow() const
{
    // Needs m_appConfig to be set; setDataProvider tests it before calling.
    const QVariant rep = m_appConfig->userVO().selectedRepProfile;
    MenuEntry row;
    row.Label = Utils::fieldOf(rep, QStringLiteral("frstNm")).toString() + QLatin1Char(' ') +
                Utils::fieldOf(rep, QStringLiteral("lastNm")).toString();
    row.image = imageOf(Utils::fieldOf(rep, QStringLiteral("photoUrl")));
    row.view = ViewConstants::REP_PROFILE_VIEW;
    row.Type = ViewConstants::TYPE_REP_PROFILE;
    return row.toMap();
}

QVariantMap MenuPanel::entryAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).toMap() : QVariantMap();
}

QString MenuPanel::getItemRenderer(const QVariant& entry) const
{
    return MenuRowRules::rendererKind(entry.toMap().value(MenuEntry::TYPE).toString());
}

// ---- Selection -----------------------------------------------------------------------------

void MenuPanel::setSelectedIndex(int index)
{
    // Setting the same index twice makes both values equal, after which setOldSelectedIndex has no
    // earlier row to return to.
    m_oldSelectedIndex = m_selectedIndex;
    m_selectedIndex = index;
    Q_EMIT selectionChanged();
}

int MenuPanel::highlightIndex() const
{
    return m_selectedIndex >= 0 && m_selectedIndex < m_rows.size() ? m_selectedIndex : -1;
}

void MenuPanel::setOldSelectedIndex()
{
    // The two values are not swapped, so a second call changes nothing. While the old index is
    // still -1, this clears the highlight.
    m_selectedIndex = m_oldSelectedIndex;
    Q_EMIT selectionChanged();
}

void MenuPanel::releaseRow(int index)
{
    // Has to come before the comparison: highlightIndex is -1 when no row is highlighted, so an
    // index of -1 would match it and close the menu.
    if (index < 0 || index >= m_rows.size())
        return;
    if (index != highlightIndex()) {
        pick(index);
        return;
    }
    Q_EMIT closeMenuRequested();
    raiseOnBus(MenuChangeEvents::CLASS, MenuChangeEvents::CLOSE_MENU.type, {});
}

void MenuPanel::pick(int index)
{
    const QVariantMap entry = entryAt(index);
    if (entry.isEmpty())
        return;
    // Recorded for a lock row too, although its pick leaves the selection alone: with row 2
    // selected, both indexes are then 2.
    m_oldSelectedIndex = m_selectedIndex;
    const QString type = entry.value(MenuEntry::TYPE).toString();
    // A profile row's label holds the representative's name, so its type is tracked instead.
    trackClick(type == ViewConstants::TYPE_REP_PROFILE ? type
                                                       : entry.value(MenuEntry::LABEL).toString());
    if (type != ViewConstants::TYPE_LOCKAPP)
        m_selectedIndex = index;
    // The selection is settled before the pick is announced, so a listener can take it back with
    // setOldSelectedIndex.
    Q_EMIT selectionChanged();
    Q_EMIT itemChanged(entry, false);
    raiseOnBus(MenuChangeEvents::CLASS, MenuChangeEvents::ITEM_CHANGED.type, entry);
}

void MenuPanel::loginLinkTapped()
{
    trackClick(ViewConstants::REPRESENTATIVE_LOGIN_VIEW);
    // The entry carries a view only and the selection stays as it is. The flag that marks the
    // login link is on the signal; the bus event has just the entry.
    const QVariantMap entry{{MenuEntry::VIEW, ViewConstants::REPRESENTATIVE_LOGIN_VIEW}};
    Q_EMIT itemChanged(entry, true);
    raiseOnBus(MenuChangeEvents::CLASS, MenuChangeEvents::ITEM_CHANGED.type, entry);
}

void MenuPanel::trackClick(const QString& linkName)
{
    const QString name = GLOBAL_NAV + QLatin1Char(':') + linkName;
    if (m_tracker)
        m_tracker->track(GLOBAL_NAV, name, TRACK_GLOBAL_NAV_CLICK,
                         {{QStringLiteral("linkName"), name}});
}

void MenuPanel::raiseOnBus(const QString& eventClass, const QString& type, const QVariant& data)
{
    if (m_bus)
        m_bus->dispatch(Event(EventKey{eventClass, type}, data));
}

// ---- Search --------------------------------------------------------------------------------

bool MenuPanel::search(const QString& typed)
{
    // The cleaned copy is taken before the field is emptied, and it is what the event carries.
    // Blank text still empties the field and ends editing, but skips the keyboard step.
    const QString cleaned = Utils::trimSpaces(typed);
    if (!cleaned.isEmpty())
        removeSoftKeyboard();
    Q_EMIT searchFieldCleared();
    focusOut();
    if (cleaned.isEmpty())
        return false;
    raiseOnBus(GlobalEvents::CLASS, GlobalEvents::OPEN_SEARCH_FROM_MENU.type, cleaned);
    return true;
}

void MenuPanel::focusOut()
{
    Q_EMIT focusOutRequested();
}

void MenuPanel::removeSoftKeyboard()
{
    // Outside a window there is no stage to take the focus, but the input method is hidden all the
    // same.
    if (QQuickWindow* stage = window())
        stage->contentItem()->forceActiveFocus();
    QGuiApplication::inputMethod()->hide();
}

// ---- Structure and size --------------------------------------------------------------------

void MenuPanel::createMenuStructure()
{
    m_scale = StyleSheet::instance()->scaleFactor();
    m_structureBuilt = true;
    Q_EMIT structureChanged();
    onAppResize();
}

void MenuPanel::destroy()
{
    // The wiring is kept, so createMenuStructure and setDataProvider can fill the panel again
    // without another call to wire.
    m_rows.clear();
    m_selectedIndex = 0;
    m_oldSelectedIndex = -1;
    m_structureBuilt = false;
    m_showSearchBar = false;
    m_showLoginLink = false;
    Q_EMIT searchFieldCleared();
    Q_EMIT structureChanged();
    Q_EMIT dataProviderChanged();
    Q_EMIT selectionChanged();
}

void MenuPanel::onAppResize()
{
    // The width follows the parent item, with a constant in its place when there is none; the list
    // height below uses the application's height instead.
    const double stageWidth = parentItem() ? parentItem()->width() : AppConstants::APP_STAGE_WIDTH;
    m_panelWidth = qMax(0.0, stageWidth - PAGE_STRIP * m_scale);
    // The same room on a first build and on every resize, so the list never jumps.
    const double below = m_showSearchBar ? SEARCH_BAR_HEIGHT : NO_SEARCH_SPACE;
    const double lines = m_showSearchBar ? SEARCH_BAR_LINES : 0;
    // The separator lines are subtracted unscaled. For a height of 1000 at scale 2, the search bar
    // case leaves 1000 - (50 + 61) * 2 - 2 = 776, and the other 1000 - (50 + 40) * 2 = 820. A
    // window too small for the bars gives 0, not a negative height.
    m_listHeight =
        qMax(0.0, AppConstants::APP_HEIGHT() - (LOGO_BAR_HEIGHT + below) * m_scale - lines);
    Q_EMIT geometryChanged();
}
