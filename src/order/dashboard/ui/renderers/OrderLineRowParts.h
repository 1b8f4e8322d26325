#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

// What one saved order line row shows, worked out by OrderLineRowRule whenever the row is given
// a line or its settings. The row's labels read these properties, so that laying out hundreds
// of rows runs no script per row. A value that holds no line keeps the parts of the last line.
// While QML builds the row, the parts are worked out on the first read after line and settings
// are given, and announced as changed at completion only when a label read them too early: a
// row that declares this object after its labels (so its bindings are evaluated first) has its
// labels' bindings evaluated once.
// QML: OrderLineRowParts { line: row.lineData; settings: row.settings }
class OrderLineRowParts : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariant line READ line WRITE setLine NOTIFY lineChanged)
    Q_PROPERTY(QVariantMap settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QString lineText READ lineText NOTIFY changed)
    Q_PROPERTY(QString campaignText READ campaignText NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString customerText READ customerText NOTIFY changed)
    Q_PROPERTY(QString quantityText READ quantityText NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(QUrl indicatorSource READ indicatorSource NOTIFY changed)
    Q_PROPERTY(bool personalUseShown READ personalUseShown NOTIFY changed)
    Q_PROPERTY(QString personalUseText READ personalUseText NOTIFY changed)
    Q_PROPERTY(QString priceLabels READ priceLabels NOTIFY changed)
    Q_PROPERTY(QString priceAmounts READ priceAmounts NOTIFY changed)
    Q_PROPERTY(QString validationText READ validationText NOTIFY changed)
    Q_PROPERTY(bool invalidShown READ invalidShown NOTIFY changed)
    Q_PROPERTY(bool editShown READ editShown NOTIFY changed)
    Q_PROPERTY(bool removeShown READ removeShown NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY changed)
    Q_PROPERTY(QString pageText READ pageText NOTIFY changed)
public:
    explicit OrderLineRowParts(QObject* parent = nullptr);

    QVariant line() const { return m_line; }
    void setLine(const QVariant& line);
    QVariantMap settings() const { return m_settings; }
    void setSettings(const QVariantMap& settings);

    QString lineText() const { return text("lineText"); }
    QString campaignText() const { return text("campaignText"); }
    QString description() const { return text("description"); }
    QString customerText() const { return text("customerText"); }
    // The caption and the quantity, as the row shows them.
    QString quantityText() const;
    QString statusText() const { return text("statusText"); }
    QString statusColor() const;
    QUrl indicatorSource() const { return fresh().indicator; }
    bool personalUseShown() const { return flag("personalUseShown"); }
    QString personalUseText() const { return fresh().personalUseText; }
    QString priceLabels() const { return text("priceLabels"); }
    QString priceAmounts() const { return text("priceAmounts"); }
    QString validationText() const { return text("validationText"); }
    bool invalidShown() const { return flag("invalidShown"); }
    bool editShown() const { return flag("editShown"); }
    bool removeShown() const { return flag("removeShown"); }
    bool enabled() const { return fresh().row.value(QStringLiteral("enabled"), true).toBool(); }
    QString imageSource() const { return text("imageSource"); }
    QString pageText() const { return text("pageText"); }

    void classBegin() override { m_building = true; }
    void componentComplete() override;

Q_SIGNALS:
    void lineChanged();
    void settingsChanged();
    void changed();

private:
    struct Parts {
        QVariantMap row;
        QUrl indicator;
        QString personalUseText;
    };

    void inputChanged();
    void refill();
    // The parts for the current line and settings, worked out now if they were given since.
    const Parts& fresh() const;
    bool fill() const;
    QString text(const char* key) const { return fresh().row.value(QLatin1String(key)).toString(); }
    bool flag(const char* key) const { return fresh().row.value(QLatin1String(key)).toBool(); }

    QVariant m_line;
    QVariantMap m_settings;
    // A cache of what line and settings give, filled by the first read after they change.
    mutable Parts m_parts;
    mutable bool m_stale = false;
    // While building: whether the parts were read, and whether line or settings changed after.
    mutable bool m_read = false;
    bool m_readersOutdated = false;
    bool m_building = false;
};
