#include "app/application_info.h"

#include "quillfen_version.h"

QString ApplicationVersion() {
    return QStringLiteral(QUILLFEN_VERSION);
}

QString ApplicationDescription() {
    return QStringLiteral("Works out the repayments of a loan or a home mortgage.");
}

// As the AppStream metainfo declares it (LicenseRef-proprietary).
QString ApplicationLicence() {
    return QStringLiteral("proprietary, all rights reserved");
}
