#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The rules of the two discount meters, apart from their look: which parts the level meter
// shows, its fill, marks and arrow; the percentage scale of the dynamic meter with its gaps,
// fill and arrow; and the texts with their placeholders. The discount object's members may
// arrive as numbers or texts; a member that is not a number counts as absent and a negative
// one as 0, and no division or label index depends on a value the service sent unchecked.
class DiscountMeterGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    // Bars are inset this far from both sides of the meter.
    static constexpr double BAR_INSET = 15;
    static constexpr int SCALE_STEP = 5;
    // The limits come from market settings unchecked: the scale never has more labels than
    // this, nor more than its width can draw at MIN_LABEL_WIDTH each.
    static constexpr int MAX_SCALE_LABELS = 100;
    static constexpr double MIN_LABEL_WIDTH = 20;

    // The level meter's values once its data is set.
    struct Levels {
        bool hasData = false;
        double maxOrderTotal = 0;
        double currentOrderTotal = 0;
        int levelsShown = 2;
    };
    // Where the level meter's parts go at a layout pass, in the meter's own coordinates for
    // the arrow and from the bar's left end for the rest.
    struct LevelLayout {
        bool showFill = false;
        double fillWidth = 0;
        bool fullyFilled = false;
        bool showArrow = false;
        double arrowX = 0;
        bool showNextAward = false;
        bool showCurrentMark = false;
        double currentMarkX = 0;
        bool showLevel1Mark = false;
        double level1MarkRight = 0;
        bool showLevel2Mark = false;
        double level2MarkRight = 0;
        bool showQualifying = false;
    };
    struct ScaleLayout {
        double gap = 0;
        double fillWidth = 0;
        bool fullyFilled = false;
        bool showArrow = false;
        double arrowX = 0;
    };
    struct Texts {
        QString nextAward;
        QString qualifying;
    };
    struct Widths {
        double bar = 0;
        double currentMark = 0;
        double arrow = 0;
    };

    using QObject::QObject;

    // A member as a number; absent for a missing member or one that is not a number, 0 for
    // a negative one.
    static std::optional<double> member(const QVariant& data, const QString& name);
    // An object with members, not null, a number or a list.
    static bool hasData(const QVariant& data);

    static Levels levels(const QVariant& data);
    static LevelLayout levelLayout(const QVariant& data, const Levels& levels,
                                   const Widths& widths);

    // L, L + 5, ... up to U, each followed by "%", at most maxCount of them; none when U is
    // below L.
    static QStringList scaleLabels(int lower, int upper, int maxCount = MAX_SCALE_LABELS);
    // How many labels a scale of contentWidth draws: at least one, at most MAX_SCALE_LABELS.
    static int drawableLabels(double contentWidth);
    // The scale of contentWidth: its labels as scaleLabels(lower, upper,
    // drawableLabels(contentWidth)) gives them; a scale cut short ends at its last label.
    static ScaleLayout scaleLayout(const QVariant& data, int lower, int upper, double contentWidth,
                                   const QList<double>& labelWidths);

    // The next-award and qualifying lines; a line one of whose values is absent has no text.
    static Texts texts(const QVariant& data, const QString& nextSalesTarget,
                       const QString& qualifyingTotal);

    // For the meters' QML: the same rules as maps of their fields.
    Q_INVOKABLE QVariantMap levelMeter(const QVariant& data, double barWidth,
                                       double currentMarkWidth, double arrowWidth) const;
    Q_INVOKABLE QStringList scale(int lower, int upper, double contentWidth) const;
    Q_INVOKABLE QVariantMap scaleMeter(const QVariant& data, int lower, int upper,
                                       double contentWidth, const QVariantList& labelWidths) const;
    Q_INVOKABLE QVariantMap meterTexts(const QVariant& data, const QString& nextSalesTarget,
                                       const QString& qualifyingTotal) const;
};
