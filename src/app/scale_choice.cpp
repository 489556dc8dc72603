#include "scale_choice.h"

#include "platform/display_metrics.h"

#include <iterator>

namespace {

const int steps[] = {100, 120, 125, 140, 150, 160, 175, 180, 200, 225, 250, 300, 350, 400, 450, 500};
const int stepCount = int(std::size(steps));

// Half way to the next step. The last step is compared with 375, so a measured scaling of 475 %
// or more finds no step and falls back to 100 %.
int threshold(int step)
{
    if (step + 1 < stepCount)
        return steps[step] + (steps[step + 1] - steps[step]) / 2;
    return steps[step] + (steps[step] / 2 - steps[step]) / 2;
}

} // namespace

QString ScaleChoice::factorText() const
{
    return QString::number(factor, 'g', 6);
}

QString ScaleChoice::roundingPolicy() const
{
    return passThrough ? QStringLiteral("PassThrough") : QStringLiteral("Floor");
}

ScaleChoice ScaleChoice::choose(qreal scalingPercent, int displayHeight, int referenceHeight)
{
    int step = 0;
    for (int candidate = 0; candidate < stepCount; ++candidate) {
        if (threshold(candidate) > scalingPercent) {
            step = candidate;
            break;
        }
    }
    ScaleChoice choice;
    int looked = steps[step];
    for (int round = 0; round < 5; ++round) {
        looked = steps[step];
        // From 200 % on, the platform scales by whole factors; ours stays as it was.
        if (looked < 200)
            choice.factor = looked / 100.0;
        if (looked <= 100 || referenceHeight * choice.factor <= 0.8 * displayHeight || step == 0)
            break;
        --step;
    }
    choice.passThrough = looked >= 200;
    return choice;
}

void ScaleChoice::applyToEnvironment(const DisplayMetrics& display, int referenceHeight)
{
    ScaleChoice choice;
    // A display that cannot be measured leaves the factor to Qt; the rounding is still ours.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") && display.isValid()) {
        choice = choose(display.scalingPercent(), display.mode.height(), referenceHeight);
        qputenv("QT_SCALE_FACTOR", choice.factorText().toUtf8());
    }
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR_ROUNDING_POLICY"))
        qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", choice.roundingPolicy().toUtf8());
}
