#pragma once

#include <string>

class QComboBox;
class QPushButton;
class QWidget;
class CHyperLink;

// Control work both input pages do alike.

// Puts the currency names into the list and selects the default one.
void FillCurrencyList(QComboBox* list);

// Puts the periodicity names into the list, in the order of their values.
void FillPeriodicityList(QComboBox* list);

// The text of the selected entry of a list, as 8-bit text.
std::string SelectedEntryText(const QComboBox* list);

// Binds the link control to the push button that stands at control id in page.
void BindLink(CHyperLink& link, QWidget* page, int id);

// The page's "Calculate" button (control IDOK).
QPushButton* CalculateButton(QWidget* page);
