#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>
#include <QWidget>

#include "calc/loan_terms.h"

class QComboBox;
class QFormLayout;
class QLineEdit;

// The terms of the loan in the planner, editable: the fields of the page the
// planner was opened from (loan or mortgage), with their labels, read with the
// same rules and messages. Reading is quiet: the window shows the message.
class PlannerTermsPanel : public QWidget {
    Q_OBJECT

public:
    PlannerTermsPanel(const LoanTerms& terms, QWidget* parent = nullptr);

    // What a reading found: the terms, or the field that failed and why.
    struct Reading {
        std::optional<LoanTerms> terms;
        QWidget* failedField = nullptr;
        QString message;
    };
    Reading Read() const;

    LoanKind Kind() const { return m_kind; }
    // The amount (a mortgage's sale price): the first field, where typing starts.
    QWidget* FirstField() const;

    // Put a value into a field as typing it would (an edit follows): the
    // amount (a mortgage's sale price), the years, the annual rate, each as
    // the shortest text that reads back as the value.
    void SetAmount(double amount);
    void SetYears(std::int32_t years);
    void SetRate(double annualRate);

signals:
    // Any field changed.
    void Edited();

private:
    void SetField(int id, const std::string& text);
    QLineEdit* AddNumberField(QFormLayout* form, const QString& label, int id, const char* name);
    QComboBox* AddList(QFormLayout* form, const QString& label, int id, const char* name);

    LoanKind m_kind;
    LoanTerms m_initial; // the terms as opened: what a field holds before it is read
    QComboBox* m_periodicity = nullptr;
    QComboBox* m_currency = nullptr;
};
