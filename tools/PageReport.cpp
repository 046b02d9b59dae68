/*
 * Turns the verdict on a traced page into one warning line, or into nothing when the page is
 * neither nearly blank nor mostly black. The advised choice is spelled as the command-line option
 * that selects it.
 */
#include "PageReport.h"

#include <cstdio>

namespace edgewise {

namespace {

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A Loading choice with value 2 becomes "--loading 2". The value is ignored for presets, and a
// preset without its own case reads as "drawing", so a new preset needs a case here.
std::string OptionFor(const PageChoice& choice) {
    switch (choice.kind) {
    case PageChoice::Kind::Loading:
        return "--loading " + std::to_string(choice.value);
    case PageChoice::Kind::Converting:
        return "--converting " + std::to_string(choice.value);
    default:
        switch (choice.preset) {
        case Preset::Photo:
            return "--preset photo";
        case Preset::CleanPhoto:
            return "--preset clean-photo";
        default:
            return "--preset drawing";
        }
    }
}

} // namespace

std::optional<std::string> PageReportLine(const PairPage& page) {
    const std::string share = " (" + OneDecimal(page.verdict.blackPercent()) + " % black)";
    std::string problem;
    switch (page.verdict.kind) {
    case PageKind::NearlyBlank:
        problem = "This page is nearly blank" + share;
        break;
    case PageKind::MostlyBlack:
        problem = "This page is mostly black" + share;
        break;
    default:
        return std::nullopt;
    }
    // Advice may be absent, so this return must come before it is dereferenced below.
    if (!page.advice) {
        return problem +
               ", and no preset, way of loading or colour level gives this picture a page to colour.";
    }
    return problem + ": " + OptionFor(page.advice->choice) + " gives a page (" +
           OneDecimal(page.advice->verdict.blackPercent()) + " % black).";
}

} // namespace edgewise
