#pragma once

#include <QString>

// What the application says about itself in --help, --version and its About box.

// "1.1.0": the one version set in the build.
QString ApplicationVersion();
// One line on what the application does.
QString ApplicationDescription();
// The licence the application is distributed under.
QString ApplicationLicence();
