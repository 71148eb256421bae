#pragma once

#include <QStringView>

// The order of port versions as a user reads them: dotted numbers by their
// numbers (6.6.5 before 6.11.1), dates as dates, then any other text; a port
// version ("#2") after its version. Negative, zero or positive, as compare().
int compareVersions(QStringView left, QStringView right);
