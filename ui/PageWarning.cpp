/*
 * Turns the verdict on a finished page, and the choice found to give a better one, into translated
 * sentences. PageProblem words the trouble, ChoiceName words the remedy, and the two advice
 * functions join them into a status line.
 */
#include "PageWarning.h"

#include <QCoreApplication>

namespace edgewise {

namespace {

// Free functions have no tr of their own, so the translation context is named here.
QString Tr(const char* text) {
    return QCoreApplication::translate("PageWarning", text);
}

QString Percent(const PageVerdict& verdict) {
    return QString::number(verdict.blackPercent(), 'f', 1);
}

QString PresetName(Preset preset) {
    switch (preset) {
    case Preset::Photo:
        return Tr("the Photo preset");
    case Preset::CleanPhoto:
        return Tr("the Clean photo preset");
    default:
        return Tr("the Drawing preset");
    }
}

QString LoadingName(std::int32_t loading) {
    switch (loading) {
    case 0:
        return Tr("Cut");
    case 2:
        return Tr("Fit");
    case 3:
        return Tr("Fill");
    // Value 1 and any value without a case of its own read as "Stretch".
    default:
        return Tr("Stretch");
    }
}

QString LevelsName(std::int32_t levels) {
    switch (levels) {
    case 2:
        return Tr("Strong");
    case 3:
        return Tr("Middle");
    default:
        return Tr("Light");
    }
}

} // namespace

std::optional<QString> PageProblem(const PageVerdict& verdict) {
    switch (verdict.kind) {
    case PageKind::NearlyBlank:
        return Tr("This page is nearly blank (%1 % black)").arg(Percent(verdict));
    case PageKind::MostlyBlack:
        return Tr("This page is mostly black (%1 % black)").arg(Percent(verdict));
    default:
        return std::nullopt;
    }
}

QString ChoiceName(const PageChoice& choice) {
    switch (choice.kind) {
    case PageChoice::Kind::Loading:
        return Tr("%1 (under Loading Image)").arg(LoadingName(choice.value));
    case PageChoice::Kind::Converting:
        return Tr("%1 (under Converting)").arg(LevelsName(choice.value));
    default:
        return PresetName(choice.preset);
    }
}

// Meant for a verdict that PageProblem has words for; with another kind the text before the comma
// or colon is empty.
QString PageAdviceText(const PageVerdict& verdict, const std::optional<FoundChoice>& found) {
    const QString problem = PageProblem(verdict).value_or(QString());
    if (!found) {
        return Tr("%1, and no preset, way of loading or colour level under Options gives this picture a "
                  "page to colour.")
            .arg(problem);
    }
    // One arg call fills all three places in a single pass, so percent signs inside the inserted
    // texts are not taken for places. A Loading choice of 2 reads "...: Fit (under Loading Image)
    // under Options gives a page (6.2 % black)."
    return Tr("%1: %2 under Options gives a page (%3 % black).")
        .arg(problem, ChoiceName(found->choice), Percent(found->verdict));
}

QString PageAdvicePending(const PageVerdict& verdict) {
    return Tr("%1; trying the presets and ways of loading on this picture...")
        .arg(PageProblem(verdict).value_or(QString()));
}

} // namespace edgewise
