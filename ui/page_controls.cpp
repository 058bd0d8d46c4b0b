#include "ui/page_controls.h"

#include <QComboBox>
#include <QPushButton>

#include "calc/loan_terms.h"
#include "platform/control_id.h"
#include "platform/standard_ids.h"
#include "ui/hyperlink.h"

void FillCurrencyList(QComboBox* list) {
    for (std::string_view name : kCurrencyNames) {
        list->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    list->setCurrentIndex(0);
}

void FillPeriodicityList(QComboBox* list) {
    for (int i = 0; i < kPayPeriodicityCount; ++i) {
        list->addItem(QString::fromStdString(PeriodicityName(static_cast<PayPeriodicity>(i))));
    }
}

std::string SelectedEntryText(const QComboBox* list) {
    const int index = list->currentIndex();
    return index < 0 ? std::string() : list->itemText(index).toLatin1().toStdString();
}

void BindLink(CHyperLink& link, QWidget* page, int id) { link.BindTo(FindControl(page, id)); }

QPushButton* CalculateButton(QWidget* page) {
    return qobject_cast<QPushButton*>(FindControl(page, IDOK));
}
