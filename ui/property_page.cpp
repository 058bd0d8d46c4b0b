#include "ui/property_page.h"

#include <QStyle>

#include "platform/control_fit.h"
#include "platform/control_id.h"
#include "platform/dialog_builder.h"
#include "platform/dialog_units.h"
#include "res/page_templates.h"
#include "ui/banner.h"

CPropertyPage::CPropertyPage(const DialogTemplate& dialogTemplate) : m_template(dialogTemplate) {
    // A page is a dialog of its own: it paints the window colour its controls stand on.
    setAutoFillBackground(true);
}

bool CPropertyPage::Create(QWidget* parent) {
    setParent(parent);
    const bool built = BuildControlsFromTemplate(
        this, m_template, [this](const ControlTemplate& control, QWidget* controlParent) {
            return control.kind == ControlClass::Custom
                       ? CreateCustomControl(control, controlParent)
                       : nullptr;
        });
    if (!built) {
        return false;
    }
    m_bCreated = true;
    const bool initialised = OnInitDialog();
    // Now that the lists are filled and the link is bound, every control has
    // its final contents to be measured by.
    FillSize(QSize());
    return initialised;
}

void CPropertyPage::FillSize(const QSize& size) {
    // The page fills the sheet's page area: its content keeps the style's
    // standard margins from the area's edges.
    const QMargins margins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                           style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                           style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                           style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
    m_sizeNeeded = FitControlsToStyle(this, m_template, margins, size);
}

QSize CPropertyPage::GrowthForStyle() const {
    const DialogUnits units(font());
    const QSize plain(units.ToPixelsX(m_template.units.width()),
                      units.ToPixelsY(m_template.units.height()));
    return (m_sizeNeeded - plain).expandedTo(QSize(0, 0));
}

QString CPropertyPage::Caption() const {
    return QString::fromUtf8(m_template.caption.data(),
                             static_cast<qsizetype>(m_template.caption.size()));
}

QWidget* CPropertyPage::FirstInput() const {
    for (const ControlTemplate& control : m_template.controls) {
        if (control.kind == ControlClass::Edit || control.kind == ControlClass::ComboBox) {
            return FindControl(this, control.id);
        }
    }
    return nullptr;
}

bool CPropertyPage::UpdateData(bool bSaveAndValidate) {
    FieldExchange dx(this, bSaveAndValidate ? FieldExchange::FromFields : FieldExchange::ToFields);
    DoDataExchange(dx);
    return !dx.Failed();
}

QWidget* CPropertyPage::FirstUnreadableField() {
    FieldExchange dx(this, FieldExchange::FromFields, FieldExchange::Report::Quiet);
    DoDataExchange(dx);
    return dx.Failed() ? FindControl(this, dx.FailedField()) : nullptr;
}

bool CPropertyPage::OnInitDialog() {
    UpdateData(false);
    return true;
}

QWidget* CPropertyPage::CreateCustomControl(const ControlTemplate& control, QWidget* parent) {
    if (control.customClass != kBannerControlClass) {
        return nullptr;
    }
    // Drawn from its scalable picture over the template's place.
    return new CBanner(parent);
}

// The class's meta-object code, compiled with this file.
#include "moc_property_page.cpp"
