#include "app/application_info.h"

#include <QCoreApplication>

#include "quillfen_version.h"

QString ApplicationVersion() {
    return QStringLiteral(QUILLFEN_VERSION);
}

QString ApplicationDescription() {
    return QCoreApplication::translate("ApplicationInfo",
                                       "Works out the repayments of a loan or a home mortgage.");
}

// As the AppStream metainfo declares it (LicenseRef-proprietary).
QString ApplicationLicence() {
    return QCoreApplication::translate("ApplicationInfo", "proprietary, all rights reserved");
}
