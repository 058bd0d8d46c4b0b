#pragma once

#include "calc/loan_terms.h"

class DealComparisonWindow;

// What the deal window remembers between runs, in the user's settings: its
// loan, with the loan of the page it was opened from; the overpayments; the
// current deal; the deals; its geometry. Inputs are found by their object
// names, so a named input added to a panel is remembered without being
// listed here.
//
// Opened from a page whose loan is the one it was last opened from, the
// window shows its own loan as it was when it closed; opened from any other,
// the page's. The rest comes back whatever the page. A stored value the
// window cannot read is dropped and that input keeps what it had; stored
// deals that cannot all be read (or are no table of deals) are dropped
// together, and the example deals stay.

// Restores what the window remembers into window, opened from pageTerms, and
// stores it again when window closes. For the window's constructor, once its
// inputs are built and before its first computation.
void RememberDealWindow(DealComparisonWindow* window, const LoanTerms& pageTerms);

// Forgets the window's stored inputs; its geometry stays.
void ForgetDealWindowInputs();
