/*
 * Fills combo boxes with currency and periodicity names and reads the selected entry back as
 * Latin-1 text.
 */
#include "ui/terms_lists.h"

#include <QComboBox>

#include "calc/loan_terms.h"
#include "calc/pay_periodicity.h"

void FillCurrencyList(QComboBox* list) {
    for (std::string_view name : kCurrencyNames) {
        list->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    list->setCurrentIndex(0);
}

void FillPeriodicityList(QComboBox* list) {
    // The position of each entry equals its PayPeriodicity value, from 0 up to
    // kPayPeriodicityCount minus one.
    for (int i = 0; i < kPayPeriodicityCount; ++i) {
        list->addItem(QString::fromStdString(PeriodicityName(static_cast<PayPeriodicity>(i))));
    }
}

std::string SelectedEntryText(const QComboBox* list) {
    const int index = list->currentIndex();
    // With no selection (index -1), the result is an empty string.
    return index < 0 ? std::string() : list->itemText(index).toLatin1().toStdString();
}
