#pragma once

#include <QString>

// The name a label's text gives its field, what a screen reader says and a
// message calls it: "&Loan amount:" -> "Loan amount".
QString NameFromLabel(const QString& labelText);
