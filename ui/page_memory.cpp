#include "ui/page_memory.h"

#include "platform/control_id.h"
#include "res/page_templates.h"
#include "ui/property_page.h"

namespace {

// The pages' inputs and their names in the settings; a page has some of them.
constexpr struct {
    int id;
    const char* name;
} kPageInputs[] = {
    {IDC_SALE_PRICE, "salePrice"},
    {IDC_PERCENT_DOWN, "percentDown"},
    {IDC_LOAN_AMOUNT, "loanAmount"},
    {IDC_YEARS, "years"},
    {IDC_RATE, "rate"},
    {IDC_PERIODICITY, "periodicity"},
    {IDC_CURRENCY, "currency"},
    {IDC_SHOW_AMORTIZATION, "showAmortization"},
};

std::vector<NamedInput> PageInputs(const CPropertyPage& page) {
    std::vector<NamedInput> inputs;
    for (const auto& input : kPageInputs) {
        if (QWidget* control = FindControl(&page, input.id)) {
            inputs.push_back({QString::fromLatin1(input.name), control});
        }
    }
    return inputs;
}

} // namespace

PageMemory::PageMemory(CPropertyPage& page, const QString& group)
    : m_page(page),
      m_inputs(group, PageInputs(page), [&page] { return page.FirstUnreadableField(); }) {}

void PageMemory::Restore() {
    m_inputs.Restore();
}

void PageMemory::Store() const {
    m_inputs.Store();
}

void PageMemory::Reset() {
    m_inputs.ShowDefaults();
    m_inputs.Forget();
    // The page's members follow its fields again, as after an exchange.
    m_page.FirstUnreadableField();
}
