#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// One build log as plain text in the fixed-width font, its last MiB at
// most, scrolled to the first error line; with Find and "Open in editor".
class UILogViewer : public QDialog
{
    Q_OBJECT
public:
    // toolRoot: "Open in editor" hands the desktop only files under it. line (from 1): the
    // line to show selected instead of the first error.
    UILogViewer(const QString &path, const QString &toolRoot, QWidget *parent = nullptr, int line = 0);
    // A viewer of its own over parent, gone when closed.
    static UILogViewer *open(const QString &path, const QString &toolRoot, QWidget *parent, int line = 0);

    QString path() const { return logPath; }

private:
    QString logPath;
    QPlainTextEdit *plainTextEdit_log = nullptr;
    QLabel *label_note = nullptr;
};
