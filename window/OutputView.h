#pragma once

#include "runner/CommandResult.h"
#include "window/OutputText.h"

#include <QAbstractScrollArea>
#include <memory>

class QMenu;

// The output pane: the tool's output as plain text, standard error in a
// colour of its own, in a fixed-width font. Only the lines on screen are laid
// out, when they are drawn, so output lands as fast as the tool writes it,
// however long it grows; everything stays, in order. The view follows the end
// unless the user scrolled up, shown or not. Text selects with the mouse and
// copies; find moves the selection to a match; Ctrl and the wheel zoom.
class OutputView : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QString plainText READ toPlainText)
public:
    explicit OutputView(QWidget *parent = nullptr);
    ~OutputView() override;

    void append(OutputKind kind, const QString &text);
    // Empties the pane, its selection and its mark.
    void clear();

    const OutputText &text() const;
    QString toPlainText() const;
    // The font the text is drawn in: the widget's size, always a fixed-width family.
    QFont textFont() const;
    // The colour a character is drawn in.
    QColor foregroundAt(TextPosition at) const;

    TextRange selection() const;
    void setSelection(const TextRange &range);
    QString selectedText() const;
    void selectAll();
    void copy() const;
    // Selects the next (backward: the previous) match after (before) the
    // selection and shows it; false, the selection kept, when there is none.
    bool find(const QString &needle, bool backward = false);
    // An empty selection at the start or the end.
    void moveCursor(bool toStart);

    // A line drawn across the pane (a failure's cause); -1 for none.
    void markLine(int line);
    int markedLine() const;
    // Scrolls so that the line stands at the top, or only into view.
    void showLine(int line, bool atTop);

    // The place of a point in the viewport (beyond the text: the nearest),
    // and where a place is drawn in it.
    TextPosition positionAt(const QPoint &viewportPos) const;
    QRect positionRect(TextPosition at) const;
    QMenu *createStandardContextMenu();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The colour of standard error and closing lines: the palette's bright text
// brought toward its text colour, so that it reads on the dark base.
QColor errorTextColor(const QPalette &palette);
