#include "app/Look.h"

#include "app/FileHelpers.h"

#include <QApplication>
#include <QFileInfo>
#include <QToolTip>
#include <QWidget>

const char *const toolTipRule =
    "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }";

QPalette darkPalette()
{
    const QColor dark(QStringLiteral("#222222"));
    const QColor disabled(127, 127, 255);
    const QColor blue(42, 130, 218);
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::Window, dark);
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Base, QColor(QStringLiteral("#3E3E3E")));
    palette.setColor(QPalette::All, QPalette::AlternateBase, dark);
    palette.setColor(QPalette::All, QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::All, QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::All, QPalette::Text, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::All, QPalette::Button, dark);
    palette.setColor(QPalette::All, QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    palette.setColor(QPalette::All, QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::All, QPalette::Link, blue);
    palette.setColor(QPalette::All, QPalette::Highlight, blue);
    palette.setColor(QPalette::All, QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, disabled);
    return palette;
}

namespace {
// What Qt says of a sheet it cannot parse, caught while the sheet is first applied.
QStringList *parseWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void catchParseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (parseWarnings && message.contains(QLatin1String("Could not parse")))
        parseWarnings->append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

QString reloadStyleSheet()
{
    const QString path = QStringLiteral("style.qss");
    const QFileInfo info(path);
    QString userSheet;
    QString problem;
    if (info.exists() && !info.isFile()) {
        problem = QCoreApplication::translate("Look", "style.qss is not a regular file: it is not applied");
    } else if (info.size() > styleSheetLimit) {
        // Qt parses a sheet on the GUI thread, and a huge one freezes the window for seconds.
        problem = QCoreApplication::translate("Look", "style.qss is larger than %1 MiB: it is not applied")
                      .arg(styleSheetLimit / (1024 * 1024));
    } else {
        userSheet = readTextFile(path, 1);
    }
    // Tooltips in the rule's colours without any sheet: an application style sheet,
    // even the one rule, sends every widget through Qt's style-sheet style at start.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::All, QPalette::ToolTipBase, QColor(0x2a, 0x82, 0xda));
    tips.setColor(QPalette::All, QPalette::ToolTipText, Qt::white);
    QToolTip::setPalette(tips);
    if (userSheet.isEmpty()) {
        qApp->setStyleSheet(QString());
        return problem;
    }
    // Under a sheet of the user's, the built-in tooltip rule stays unless the sheet styles tooltips
    // itself: a sheet takes tooltips out of the palette's hands.
    const QString sheet = userSheet.contains(QLatin1String("QToolTip"))
                              ? userSheet
                              : QString::fromLatin1(toolTipRule) + QLatin1Char('\n') + userSheet;
    QStringList warnings;
    parseWarnings = &warnings;
    previousHandler = qInstallMessageHandler(catchParseWarnings);
    qApp->setStyleSheet(sheet);
    {
        QWidget probe; // the application's sheet is parsed when a widget is first polished
        probe.ensurePolished();
    }
    qInstallMessageHandler(previousHandler);
    parseWarnings = nullptr;
    if (problem.isEmpty() && !warnings.isEmpty())
        problem = QCoreApplication::translate("Look", "style.qss could not be parsed: Qt ignores it");
    return problem;
}
