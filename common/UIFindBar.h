#pragma once

#include <QTextDocument>
#include <QWidget>
#include <functional>

class QLineEdit;
class QLabel;
class QPlainTextEdit;
class QTextEdit;

// A find field under a text view: Enter and F3 go to the next match,
// Shift+F3 (or Shift+Enter) to the previous one, both wrapping at the ends;
// Escape closes it. Ctrl+F on the view (or its page) opens it.
class UIFindBar : public QWidget
{
    Q_OBJECT
public:
    explicit UIFindBar(QPlainTextEdit *view, QWidget *parent = nullptr);
    explicit UIFindBar(QTextEdit *view, QWidget *parent = nullptr);
    // Any other view, by what finding needs of it.
    struct Searchable
    {
        std::function<bool(const QString &, bool backward)> find;
        std::function<void(bool start)> moveToEnd;
        std::function<QString()> selection;
    };
    UIFindBar(QWidget *view, Searchable searchable, QWidget *parent = nullptr);

    // Shows the field with the view's selection (or the last text) in it.
    void open();
    // The next (or previous) match of the field's text; false when there is none.
    bool findNext(bool backward = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename View> void attach(View *textView);
    void setup(QWidget *view);

    QLineEdit *lineEdit_find = nullptr;
    QLabel *label_found = nullptr;
    QWidget *view = nullptr;
    Searchable searchable;
};
