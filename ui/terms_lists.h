#pragma once

#include <string>

class QComboBox;

// The drop-down lists of a loan's terms, on the pages and in the planner.

// Puts the currency names into the list and selects the default one.
void FillCurrencyList(QComboBox* list);

// Puts the periodicity names into the list, in the order of their values.
void FillPeriodicityList(QComboBox* list);

// The text of the selected entry of a list, as 8-bit text.
std::string SelectedEntryText(const QComboBox* list);
