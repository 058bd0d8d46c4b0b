#include "platform/dialog.h"

CDialog::CDialog(QWidget* pParent) : QDialog(pParent) {}

int CDialog::DoModal() {
    if (!Prepare()) {
        return kNotOpened;
    }
    return exec();
}

void CDialog::OpenWithoutWaiting() {
    if (Prepare()) {
        show();
    }
}

bool CDialog::Prepare() {
    if (!PrepareWindow()) {
        return false;
    }
    if (!m_bInitialised) {
        // Set first, so that an opening started from within OnInitDialog
        // does not fill the window a second time.
        m_bInitialised = true;
        OnInitDialog();
    }
    return true;
}

bool CDialog::PrepareWindow() {
    return true;
}

void CDialog::OnInitDialog() {}

// The class's meta-object code, compiled with this file.
#include "moc_dialog.cpp"
