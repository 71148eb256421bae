#pragma once

#include "assetsources/AssetSource.h"

#include <QHash>

class VCPKGProcess;

// The mirrors the user keeps: read from the settings (their tokens from the
// secret store), saved back, and handed to the runner for every later command
// that downloads.
namespace AssetSourceSetup {
AssetSourceList saved();
// What the saved list gives the tool, tokens from the store; problem: why a token
// could not be read (that mirror then goes without it).
PassedAssetSources savedArgument(QString *problem = nullptr);
// The same for any list (the saved one with the original sites blocked, say).
PassedAssetSources argumentFor(const AssetSourceList &list, QString *problem = nullptr);
// X_VCPKG_ASSET_SOURCES as the program's environment has it: what the tool uses
// while nothing is saved here.
QString inheritedValue();
// What stands in the way of keeping the list (a script that cannot run); empty: none.
QString listProblem(const AssetSourceList &list);
// tokens: the new token of a mirror by its id (an empty one takes it away); mirrors
// not named keep what is stored. The tokens are stored first: when the store cannot
// take them nothing is kept and error says why. Then the runner gets the list.
bool save(VCPKGProcess *runner, const AssetSourceList &list, const QHash<QString, QString> &tokens,
          QString *error);
} // namespace AssetSourceSetup
