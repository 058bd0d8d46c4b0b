#include "platform/application_name.h"

QString ApplicationName() {
    return QStringLiteral("Quillfen");
}
