/*
 * Registers one handler for the tool's results in the constructor, which parses the text of each
 * successful answer by its command type and emits it as a typed listing.
 */
#include "pages/ClassicSession.h"

#include "formats/InstalledListParser.h"
#include "formats/UpdateParser.h"
#include "runner/VCPKGProcess.h"

ClassicSession::ClassicSession(QObject *parent) : QObject(parent)
{
    VCPKGProcess::onResult(
        this, [this](CommandType type, const QStringList &text, const CommandStatus &status) {
            if (!status.succeeded())
                return;
            switch (type) {
            case List:
                emit installedRead({parseInstalledList(text), parseInstalledFeatures(text)});
                // Requested after installedRead is emitted, so directly connected receivers
                // already hold the new packages when their updates are announced.
                VCPKGProcess::instance()->request(Update, {});
                break;
            case Update:
                emit updatesRead(parseUpdateOutput(text));
                break;
            case Search:
                emit portsRead({text, scanSearchOutput(text)});
                break;
            case Help:
                emit tripletsRead({parseTripletHelp(text), !text.isEmpty()});
                break;
            default:
                break;
            }
        });
}
