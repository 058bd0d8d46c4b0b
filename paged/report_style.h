#pragma once

#include <QString>

// The style rules of a report's <style> elements, as a standards browser
// applies them: the comment markers that hide a rule from old browsers are
// dropped (Qt's style-sheet parser would otherwise ignore the rule).
QString StyleRulesOf(const QString& html);
