#pragma once

#include "imaging/PageVerdict.h"
#include "pipeline/PageAdvice.h"

#include <QString>
#include <optional>

namespace edgewise {

// The words for a finished page that is no page to colour: "This page is nearly blank (0.3 % black)"
// or "... mostly black ..."; nothing for a page that is fine. The result can still be added.
std::optional<QString> PageProblem(const PageVerdict& verdict);

// The choice under Options that gives a page, as the window names it: "the Drawing preset",
// "Fit (under Loading Image)", "Light (under Converting)".
QString ChoiceName(const PageChoice& choice);

// The whole status line once the choices have been tried: the problem and what gives a page, or
// that nothing tried did.
QString PageAdviceText(const PageVerdict& verdict, const std::optional<FoundChoice>& found);

// While the choices are being tried.
QString PageAdvicePending(const PageVerdict& verdict);

} // namespace edgewise
