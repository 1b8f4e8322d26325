#pragma once

#include "brochure/shelf/utils/MultimediaRules.h"
#include "core/context/PresentationModel.h"
#include "core/model/RecordListModel.h"
#include "core/time/Scheduler.h"

#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class IViewedBrochure;
class LanguageModel;

// The model of the brochure's extras panel: every multimedia item of every spread of the
// selected brochure, spread by spread, with the type filter when more than one type is
// present. The rows show shared copies of the brochure's items (a video's thumbnail address is
// set on the copy); favourite flags reach the brochure through its owner's updateSpreadByObject.
// The content is built by a delay of its own from open(), bound to this model: a panel released
// first never builds.
class BrochureExtrasPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListModel* items READ items CONSTANT)
    Q_PROPERTY(QVariantList filterEntries READ filterEntries NOTIFY built)
    Q_PROPERTY(int filterIndex READ filterIndex NOTIFY filterChanged)
    Q_PROPERTY(bool isBuilt READ isBuilt NOTIFY built)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool filterShown READ filterShown NOTIFY built)
    Q_PROPERTY(bool listShown READ listShown NOTIFY built)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY built)
    Q_PROPERTY(QVariantMap rowPresets READ rowPresets NOTIFY built)
    Q_PROPERTY(QVariantMap viewDataObj READ viewDataObj NOTIFY built)
    Q_PROPERTY(int supportBrochureShare READ supportBrochureShare CONSTANT)
    Q_PROPERTY(int hideEmailShare READ hideEmailShare CONSTANT)
public:
    static constexpr int BUILD_DELAY_MS = 1200;

    explicit BrochureExtrasPM(QObject* parent = nullptr);

    void wire(Context& context) override;

    RecordListModel* items() const { return m_shown; }
    QVariantList filterEntries() const { return m_entries; }
    int filterIndex() const { return m_filterIndex; }
    bool isBuilt() const { return m_built; }
    bool isOpen() const { return m_open; }
    bool filterShown() const { return m_built && MultimediaRules::hasMixedTypes(m_all); }
    bool listShown() const { return m_built && !m_all.isEmpty(); }
    bool emptyShown() const { return m_built && m_all.isEmpty(); }
    QVariantMap rowPresets() const;
    QVariantMap viewDataObj() const;
    int supportBrochureShare() const;
    int hideEmailShare() const;

    // Marks the panel open and starts the delay that builds its content; once only.
    Q_INVOKABLE void open();
    // The drop-down's pick: the list shows the entry's type ("All": every item).
    Q_INVOKABLE void selectFilter(int index);
    // The panel is released: the pending build is dropped with the items and the filter.
    Q_INVOKABLE void release();
    Q_INVOKABLE QString text(const QString& key) const;

    // The brochure's items in spread order, each a fresh shared copy; a video's thumbnail
    // is the packaged one in demonstration mode.
    static QList<MultimediaRules::Media> brochureItems(const BrochureVO* brochure,
                                                       bool demonstration);

Q_SIGNALS:
    void built();
    void filterChanged();
    void openChanged();

private:
    void build();

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    IViewedBrochure* m_brochures = nullptr;
    RecordListModel* m_shown = nullptr;
    QList<MultimediaRules::Media> m_all;
    QVariantList m_entries;
    int m_filterIndex = 0;
    bool m_open = false;
    bool m_released = false;
    bool m_built = false;
    Scheduler::Handle m_buildTimer = 0;
};
