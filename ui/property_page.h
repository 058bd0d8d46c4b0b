#pragma once

#include <QWidget>

#include "platform/dialog_template.h"
#include "platform/field_exchange.h"

// One tab of the main window's sheet: a page built from its dialog template,
// with its controls at their template places and in template tab order. A
// page moves values between its controls and its members in DoDataExchange.
class CPropertyPage : public QWidget {
    Q_OBJECT

public:
    explicit CPropertyPage(const DialogTemplate& dialogTemplate);

    // Builds the page's controls inside parent and initialises them
    // (OnInitDialog). Returns false when the template cannot be built.
    bool Create(QWidget* parent);
    bool IsCreated() const { return m_bCreated; }

    // The tab label: the template's caption, its mnemonic marked with '&'.
    QString Caption() const;
    // The first field or list of the template, where typing starts; null
    // before the page is created.
    QWidget* FirstInput() const;

    // The size the page's controls need: their bounds in the template, grown
    // where the style needs more room than its dialog units give
    // (control_fit.h), within the style's standard margins.
    QSize NeededSize() const { return m_sizeNeeded; }
    // Spreads the page's controls, in proportion, to fill size (the sheet's
    // pages share one size); NeededSize is then at least size.
    void FillSize(const QSize& size);
    // How much larger than its template the style made the page.
    QSize GrowthForStyle() const;

    // Exchanges every member with its control; reading stops at the first
    // bad field and returns false.
    bool UpdateData(bool bSaveAndValidate = true);
    // Reads every field as UpdateData does, but quietly (no message, no
    // change of focus): the control of the first field that cannot be read,
    // or null when all were read.
    QWidget* FirstUnreadableField();

protected:
    virtual void DoDataExchange(FieldExchange& dx) = 0;
    // Fills lists and writes the members into the controls. Returns true.
    virtual bool OnInitDialog();
    // Makes the controls the standard builder does not know (the banner).
    virtual QWidget* CreateCustomControl(const ControlTemplate& control, QWidget* parent);

private:
    const DialogTemplate& m_template;
    bool m_bCreated = false;
    QSize m_sizeNeeded;
};
